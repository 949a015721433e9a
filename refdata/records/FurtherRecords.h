/*
 * Declares one record per table, each from a macro list that pairs a type with a column name. Rows
 * are matched to these lists by position, so the order of COLUMN entries is part of the data
 * format, even for values nobody reads. The types decide what is accepted: a date-time column, as
 * in Notice or ShopProduct, rejects an empty field, whereas a text column takes it. Text cannot
 * contain ";" or "##", because rows and fields are split there before conversion; a semicolon in a
 * Notice body would push the columns after it out of place.
 */
#pragma once
// The tables that the loader accepts and registers under their keys but that no part of the
// game reads. A malformed value or a duplicate key in one of them fails the load like in any
// other table.
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table Accessory (unique).
#define CREF_ACCESSORY_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, AccessoryID) \
    COLUMN(std::uint8_t, AccessoryPart) \
    COLUMN(std::int32_t, AccessoryType) \
    COLUMN(std::int32_t, AccessoryIdx) \
    COLUMN(std::string, AccessoryName) \
    COLUMN(std::string, UIIcon_Acc) \
    COLUMN(std::string, ProfileAsset_Acc) \
    COLUMN(std::string, UIAsset_Acc) \
    COLUMN(std::string, IngameAsset_Acc) \
    COLUMN(std::int32_t, RequiredPieceID) \
    COLUMN(std::uint8_t, IsDisplay)
// Columns missing at the end of a row keep their zero values: "7;1;3;0;Hat" sets AccessoryID 7,
// AccessoryPart 1, AccessoryType 3, AccessoryIdx 0 and AccessoryName "Hat", and leaves the four
// asset texts empty and RequiredPieceID and IsDisplay at 0. IsDisplay is a std::uint8_t and not a
// bool, so a field of "2" is kept as 2 instead of being reduced to true; IsEquip in AccountDefault
// and IsActivate in Push work the same way. Changing such a column to bool would lose that
// distinction.
WHISK_REFERENCE_RECORD(CRefAccessory, CREF_ACCESSORY_COLUMNS)

// Table AccountDefault (unique).
#define CREF_ACCOUNT_DEFAULT_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::uint8_t, ItemType) \
    COLUMN(std::int32_t, ItemID) \
    COLUMN(std::int32_t, Amount) \
    COLUMN(std::uint8_t, IsEquip) \
    COLUMN(std::string, CversionMin)
WHISK_REFERENCE_RECORD(CRefAccountDefault, CREF_ACCOUNT_DEFAULT_COLUMNS)

// Table Ball (unique).
#define CREF_BALL_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, BallID) \
    COLUMN(std::uint8_t, Idx) \
    COLUMN(std::string, BallName) \
    COLUMN(std::string, UIAsset) \
    COLUMN(std::string, ProfileAsset) \
    COLUMN(std::string, IngameAsset) \
    COLUMN(std::uint8_t, IsDisplay) \
    COLUMN(std::int32_t, UnlockTypeID)
WHISK_REFERENCE_RECORD(CRefBall, CREF_BALL_COLUMNS)

// Table Booster (unique).
#define CREF_BOOSTER_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, BoosterID) \
    COLUMN(std::string, BoosterName) \
    COLUMN(std::int32_t, BoosterType) \
    COLUMN(std::string, BoosterDesc) \
    COLUMN(std::int32_t, Value1) \
    COLUMN(std::int32_t, Value2) \
    COLUMN(std::int32_t, Idx) \
    COLUMN(std::string, IconAssetID) \
    COLUMN(std::int32_t, Value3) \
    COLUMN(std::int32_t, UnlockTypeID)
WHISK_REFERENCE_RECORD(CRefBooster, CREF_BOOSTER_COLUMNS)

// Table Build (unique).
#define CREF_BUILD_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, BuildingID) \
    COLUMN(std::int32_t, BuildingType) \
    COLUMN(std::int32_t, BuildingGroup) \
    COLUMN(std::int32_t, CookbenchCost) \
    COLUMN(std::int32_t, Cooking) \
    COLUMN(std::int32_t, Level) \
    COLUMN(bool, IsShowDefault) \
    COLUMN(std::int32_t, UnlockType) \
    COLUMN(std::int32_t, UnlockCondition)
WHISK_REFERENCE_RECORD(CRefBuild, CREF_BUILD_COLUMNS)

// Table Chapter (unique).
#define CREF_CHAPTER_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ChapterID) \
    COLUMN(std::string, ChapterName) \
    COLUMN(std::int32_t, LevelMin) \
    COLUMN(std::int32_t, LevelMax) \
    COLUMN(std::int32_t, UnlockStarValue) \
    COLUMN(std::string, ChapterAssetID)
WHISK_REFERENCE_RECORD(CRefChapter, CREF_CHAPTER_COLUMNS)

// Table Chest (unique).
#define CREF_CHEST_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ChestID) \
    COLUMN(std::int32_t, ChestType) \
    COLUMN(std::string, ChestName) \
    COLUMN(std::string, ChestAssetID) \
    COLUMN(std::int32_t, ProbCombID)
WHISK_REFERENCE_RECORD(CRefChest, CREF_CHEST_COLUMNS)

// Table Coin (unique).
#define CREF_COIN_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, FloorMin) \
    COLUMN(std::int32_t, FloorMax) \
    COLUMN(std::uint8_t, CoinPoint)
WHISK_REFERENCE_RECORD(CRefCoin, CREF_COIN_COLUMNS)

// Table Combo (unique).
#define CREF_COMBO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ComboID) \
    COLUMN(std::int32_t, ComboMin) \
    COLUMN(std::int32_t, ComboMax) \
    COLUMN(std::uint8_t, ScoreMultiple)
WHISK_REFERENCE_RECORD(CRefCombo, CREF_COMBO_COLUMNS)

// Table CrossPromotion (grouped).
#define CREF_CROSS_PROMOTION_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, PopUpID) \
    COLUMN(std::string, InstallationKey) \
    COLUMN(std::string, CrossPromoMsg)
WHISK_REFERENCE_RECORD(CRefCrossPromotion, CREF_CROSS_PROMOTION_COLUMNS)

// Table DetoxType (unique).
#define CREF_DETOX_TYPE_COLUMNS(COLUMN) \
    COLUMN(std::uint8_t, DetoxType) \
    COLUMN(std::int32_t, jumsu)
WHISK_REFERENCE_RECORD(CRefDetoxType, CREF_DETOX_TYPE_COLUMNS)

// Table Dot (unique).
#define CREF_DOT_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, DotID) \
    COLUMN(std::int32_t, ClearDotPos) \
    COLUMN(std::int32_t, DefaultDot) \
    COLUMN(bool, IsFixed) \
    COLUMN(std::int32_t, LineConnect1) \
    COLUMN(std::int32_t, LineConnect2) \
    COLUMN(std::int32_t, LineConnect3) \
    COLUMN(std::int32_t, LineConnect4) \
    COLUMN(std::int32_t, Level)
WHISK_REFERENCE_RECORD(CRefDot, CREF_DOT_COLUMNS)

// Table DotPos (unique).
#define CREF_DOT_POS_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, PosID) \
    COLUMN(std::int32_t, PosX) \
    COLUMN(std::int32_t, PosY)
WHISK_REFERENCE_RECORD(CRefDotPos, CREF_DOT_POS_COLUMNS)

// Table DownloadList (unique).
#define CREF_DOWNLOAD_LIST_COLUMNS(COLUMN) \
    COLUMN(std::string, ID) \
    COLUMN(std::string, StageData) \
    COLUMN(std::string, ChampionData)
WHISK_REFERENCE_RECORD(CRefDownloadList, CREF_DOWNLOAD_LIST_COLUMNS)

// Table FloorSet (unique).
#define CREF_FLOOR_SET_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, LevelID) \
    COLUMN(std::int32_t, FloorMin) \
    COLUMN(std::int32_t, FloorMax) \
    COLUMN(std::int32_t, FloorTurnAngleMin) \
    COLUMN(std::int32_t, FloorTurnAngleMax) \
    COLUMN(std::int32_t, Weight)
WHISK_REFERENCE_RECORD(CRefFloorSet, CREF_FLOOR_SET_COLUMNS)

// Table GamePass (unique).
#define CREF_GAME_PASS_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, Level) \
    COLUMN(std::uint8_t, FreeItemType) \
    COLUMN(std::int32_t, FreeItemID) \
    COLUMN(std::int32_t, FreeItemAmount) \
    COLUMN(std::uint8_t, PremiumItemType) \
    COLUMN(std::int32_t, PremiumItemID) \
    COLUMN(std::int32_t, PremiumItemAmount) \
    COLUMN(std::int32_t, PremiumPassID) \
    COLUMN(std::string, PremiumPassTitle) \
    COLUMN(std::string, PremiumPassDesc) \
    COLUMN(std::string, FreeItemAsset) \
    COLUMN(std::string, PremiumItemAsset)
WHISK_REFERENCE_RECORD(CRefGamePass, CREF_GAME_PASS_COLUMNS)

// Table GamePassLevel (unique).
#define CREF_GAME_PASS_LEVEL_COLUMNS(COLUMN) \
    COLUMN(std::int16_t, ID) \
    COLUMN(std::int32_t, NeedLevel) \
    COLUMN(std::int32_t, NeedLevelSum) \
    COLUMN(std::string, LevelAssetID)
WHISK_REFERENCE_RECORD(CRefGamePassLevel, CREF_GAME_PASS_LEVEL_COLUMNS)

// Table GemScore (grouped).
#define CREF_GEM_SCORE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, GemScoreID) \
    COLUMN(std::uint8_t, Order) \
    COLUMN(std::int32_t, Jewel)
WHISK_REFERENCE_RECORD(CRefGemScore, CREF_GEM_SCORE_COLUMNS)

// Table GimmickGuide (unique).
#define CREF_GIMMICK_GUIDE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::string, GimmickName) \
    COLUMN(std::string, GimmickDesc) \
    COLUMN(std::string, GimmickImageAssetID) \
    COLUMN(std::int32_t, StageID) \
    COLUMN(std::string, GimmickType) \
    COLUMN(std::int32_t, ZoomInValue)
WHISK_REFERENCE_RECORD(CRefGimmickGuide, CREF_GIMMICK_GUIDE_COLUMNS)

// Table Item (unique).
#define CREF_ITEM_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ItemID) \
    COLUMN(std::int32_t, ItemType) \
    COLUMN(std::int32_t, Value) \
    COLUMN(std::string, IconAssetID) \
    COLUMN(std::string, ItemAssetID) \
    COLUMN(std::int32_t, EffectTimeSec)
WHISK_REFERENCE_RECORD(CRefItem, CREF_ITEM_COLUMNS)

// Table ItemProb (grouped).
#define CREF_ITEM_PROB_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ItemProbID) \
    COLUMN(std::uint8_t, ItemType) \
    COLUMN(std::int32_t, ItemID) \
    COLUMN(std::int32_t, ItemAmount) \
    COLUMN(std::int32_t, Prob)
WHISK_REFERENCE_RECORD(CRefItemProb, CREF_ITEM_PROB_COLUMNS)

// Table ItemSet (unique).
#define CREF_ITEM_SET_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, ItemSet) \
    COLUMN(std::int32_t, Item) \
    COLUMN(std::int32_t, Weight)
WHISK_REFERENCE_RECORD(CRefItemSet, CREF_ITEM_SET_COLUMNS)

// Table Jewel (unique).
#define CREF_JEWEL_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, Jewel) \
    COLUMN(std::int32_t, JewelPoints) \
    COLUMN(std::int32_t, SizeType)
WHISK_REFERENCE_RECORD(CRefJewel, CREF_JEWEL_COLUMNS)

// Table JewelScore (grouped).
#define CREF_JEWEL_SCORE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, JewelScoreID) \
    COLUMN(std::uint8_t, Order) \
    COLUMN(std::int32_t, Jewel)
WHISK_REFERENCE_RECORD(CRefJewelScore, CREF_JEWEL_SCORE_COLUMNS)

// Table Level (unique).
#define CREF_LEVEL_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, LevelID) \
    COLUMN(std::string, BGAssetID)
WHISK_REFERENCE_RECORD(CRefLevel, CREF_LEVEL_COLUMNS)

// Table LoadingTip (unique).
#define CREF_LOADING_TIP_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::string, LoadingTipName) \
    COLUMN(std::string, AssetID) \
    COLUMN(std::int32_t, Chance)
WHISK_REFERENCE_RECORD(CRefLoadingTip, CREF_LOADING_TIP_COLUMNS)

// Table MainAdReward (unique).
#define CREF_MAIN_AD_REWARD_COLUMNS(COLUMN) \
    COLUMN(std::uint8_t, ID) \
    COLUMN(std::int32_t, ItemType) \
    COLUMN(std::int32_t, ItemID) \
    COLUMN(std::int32_t, Amount)
WHISK_REFERENCE_RECORD(CRefMainAdReward, CREF_MAIN_AD_REWARD_COLUMNS)

// Table MysteryBox (unique).
#define CREF_MYSTERY_BOX_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::uint8_t, ItemBoxType) \
    COLUMN(std::int32_t, EffectValue1) \
    COLUMN(std::int32_t, EffectValue2) \
    COLUMN(std::int32_t, EffectTurn) \
    COLUMN(std::string, StageInfo) \
    COLUMN(std::int32_t, Probability)
WHISK_REFERENCE_RECORD(CRefMysteryBox, CREF_MYSTERY_BOX_COLUMNS)

// Table Notice (unique).
#define CREF_NOTICE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, Index) \
    COLUMN(bool, isActive) \
    COLUMN(engine::DateTime, StartTime) \
    COLUMN(engine::DateTime, EndTime) \
    COLUMN(std::string, BodyText) \
    COLUMN(std::int32_t, SurveyLinkType) \
    COLUMN(std::string, LinkURL) \
    COLUMN(std::int32_t, NRUImpressionOffsetDate) \
    COLUMN(std::int32_t, NotAgainDuration) \
    COLUMN(std::string, LinkText_01)
WHISK_REFERENCE_RECORD(CRefNotice, CREF_NOTICE_COLUMNS)

// Table PeriodicalEvent (unique).
#define CREF_PERIODICAL_EVENT_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, EventID) \
    COLUMN(std::string, EventName) \
    COLUMN(std::int32_t, EventType) \
    COLUMN(engine::DateTime, StartDate) \
    COLUMN(std::int32_t, Period) \
    COLUMN(std::int32_t, IsRepeat) \
    COLUMN(std::int32_t, RepeatCycleType) \
    COLUMN(std::int32_t, EntryLevel) \
    COLUMN(std::int32_t, MissionType) \
    COLUMN(std::int32_t, MissionCnt) \
    COLUMN(std::int32_t, RewardType) \
    COLUMN(std::int32_t, ItemID) \
    COLUMN(std::int32_t, Amount)
WHISK_REFERENCE_RECORD(CRefPeriodicalEvent, CREF_PERIODICAL_EVENT_COLUMNS)

// Table Piece (unique).
#define CREF_PIECE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, PieceID) \
    COLUMN(std::string, PieceName) \
    COLUMN(std::string, UIIcon_Piece) \
    COLUMN(std::int32_t, ChestID) \
    COLUMN(std::int32_t, RequiredAmount_Craft) \
    COLUMN(std::int32_t, CraftGoldCompensation)
WHISK_REFERENCE_RECORD(CRefPiece, CREF_PIECE_COLUMNS)

// Table Platform (unique).
#define CREF_PLATFORM_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, PlatformID) \
    COLUMN(std::int32_t, ActionBT) \
    COLUMN(std::int32_t, ActionT) \
    COLUMN(std::int32_t, BreakCount) \
    COLUMN(std::int32_t, ChangeType) \
    COLUMN(std::int32_t, ChangeTime) \
    COLUMN(std::int32_t, ChangePlatform) \
    COLUMN(std::string, PlatformData)
WHISK_REFERENCE_RECORD(CRefPlatform, CREF_PLATFORM_COLUMNS)

// Table PlatformGroup (unique).
#define CREF_PLATFORM_GROUP_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, Group) \
    COLUMN(std::int32_t, Size) \
    COLUMN(std::int32_t, StartAngle) \
    COLUMN(std::int32_t, MoveAngle) \
    COLUMN(std::int32_t, MoveTime)
WHISK_REFERENCE_RECORD(CRefPlatformGroup, CREF_PLATFORM_GROUP_COLUMNS)

// Table PlatformLevel (unique).
#define CREF_PLATFORM_LEVEL_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, Group) \
    COLUMN(std::int32_t, TurnAngleMin) \
    COLUMN(std::int32_t, TurnAngleMax) \
    COLUMN(std::int32_t, ItemSet) \
    COLUMN(std::int32_t, ItemAngle) \
    COLUMN(std::int32_t, Level)
WHISK_REFERENCE_RECORD(CRefPlatformLevel, CREF_PLATFORM_LEVEL_COLUMNS)

// Table PlatformSize (unique).
#define CREF_PLATFORM_SIZE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, SizeID) \
    COLUMN(std::int32_t, Platform) \
    COLUMN(std::int32_t, AngleSize)
WHISK_REFERENCE_RECORD(CRefPlatformSize, CREF_PLATFORM_SIZE_COLUMNS)

// Table ProbComb (grouped).
#define CREF_PROB_COMB_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ProbCombID) \
    COLUMN(std::int32_t, ItemProbID) \
    COLUMN(std::uint8_t, Try) \
    COLUMN(std::uint8_t, Guaranteed)
WHISK_REFERENCE_RECORD(CRefProbComb, CREF_PROB_COMB_COLUMNS)

// Table Push (unique).
#define CREF_PUSH_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, PushID) \
    COLUMN(std::uint8_t, PushType) \
    COLUMN(std::uint8_t, IsActivate) \
    COLUMN(std::int32_t, PushTarget) \
    COLUMN(std::int32_t, PushConditionType) \
    COLUMN(std::int32_t, PushConditionValue) \
    COLUMN(std::string, PushLocalTime) \
    COLUMN(std::string, PushTitleKey) \
    COLUMN(std::string, PushMsgKey) \
    COLUMN(std::int32_t, PushPriortity)
WHISK_REFERENCE_RECORD(CRefPush, CREF_PUSH_COLUMNS)

// Table Ranking (unique).
#define CREF_RANKING_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, RankingID) \
    COLUMN(std::string, RankingName) \
    COLUMN(std::int32_t, RankingType) \
    COLUMN(std::int32_t, NumberofGroup) \
    COLUMN(engine::DateTime, StartDate) \
    COLUMN(std::int32_t, Period) \
    COLUMN(std::int32_t, IsRepeat) \
    COLUMN(std::int32_t, RepeatCycleType) \
    COLUMN(std::int32_t, MaxRankingRange)
WHISK_REFERENCE_RECORD(CRefRanking, CREF_RANKING_COLUMNS)

// Table RankingConfig (unique).
#define CREF_RANKING_CONFIG_COLUMNS(COLUMN) \
    COLUMN(std::string, ConfigKey) \
    COLUMN(std::string, ConfigValue)
WHISK_REFERENCE_RECORD(CRefRankingConfig, CREF_RANKING_CONFIG_COLUMNS)

// Table RankingEntryLevel (grouped).
#define CREF_RANKING_ENTRY_LEVEL_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, RankingType) \
    COLUMN(std::string, StartVersion) \
    COLUMN(std::string, EndVersion) \
    COLUMN(std::int32_t, EntryLevel)
WHISK_REFERENCE_RECORD(CRefRankingEntryLevel, CREF_RANKING_ENTRY_LEVEL_COLUMNS)

// Table RankingReward (unique).
#define CREF_RANKING_REWARD_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, RewardID) \
    COLUMN(std::int32_t, RankingType) \
    COLUMN(std::int32_t, MinRanking) \
    COLUMN(std::int32_t, MaxRanking) \
    COLUMN(std::int32_t, ItemType) \
    COLUMN(std::int32_t, ItemID) \
    COLUMN(std::int32_t, Amount)
WHISK_REFERENCE_RECORD(CRefRankingReward, CREF_RANKING_REWARD_COLUMNS)

// Table ShopCategory (unique).
#define CREF_SHOP_CATEGORY_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, CategoryID) \
    COLUMN(std::int32_t, Idx) \
    COLUMN(std::int32_t, Type) \
    COLUMN(std::string, CategoryName) \
    COLUMN(std::int32_t, CategoryUnlockLevel)
WHISK_REFERENCE_RECORD(CRefShopCategory, CREF_SHOP_CATEGORY_COLUMNS)

// Table ShopProduct (unique).
#define CREF_SHOP_PRODUCT_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, CategoryID) \
    COLUMN(std::int32_t, Idx) \
    COLUMN(std::string, ProductName) \
    COLUMN(std::uint8_t, ItemType) \
    COLUMN(std::int32_t, ItemID) \
    COLUMN(std::int32_t, ItemAmount) \
    COLUMN(std::int32_t, OS) \
    COLUMN(std::string, ProductID) \
    COLUMN(std::int32_t, PriceType) \
    COLUMN(std::int32_t, Price) \
    COLUMN(std::int32_t, BonusRate) \
    COLUMN(std::int32_t, Tag) \
    COLUMN(engine::DateTime, StartDate) \
    COLUMN(engine::DateTime, EndDate) \
    COLUMN(std::string, BGAssetID) \
    COLUMN(std::string, IconAssetID) \
    COLUMN(std::int32_t, IsOutline) \
    COLUMN(std::string, OutlineRGB) \
    COLUMN(std::int32_t, DisplayLevel)
WHISK_REFERENCE_RECORD(CRefShopProduct, CREF_SHOP_PRODUCT_COLUMNS)

// Table Skin (unique).
#define CREF_SKIN_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, SkinID) \
    COLUMN(std::int32_t, SkillType1) \
    COLUMN(std::int32_t, SkillValue1) \
    COLUMN(std::string, SkillIconAssetID1) \
    COLUMN(std::int32_t, SkillType2) \
    COLUMN(std::int32_t, SkillValue2) \
    COLUMN(std::string, SkillIconAssetID2) \
    COLUMN(std::int32_t, SkillType3) \
    COLUMN(std::int32_t, SkillValue3) \
    COLUMN(std::string, SkillIconAssetID3) \
    COLUMN(std::int32_t, SalesType) \
    COLUMN(std::int32_t, Price) \
    COLUMN(std::int32_t, UnlockLevel) \
    COLUMN(std::string, SkinIconAssetID) \
    COLUMN(std::string, SkinAssetID)
WHISK_REFERENCE_RECORD(CRefSkin, CREF_SKIN_COLUMNS)

// Table StageIndex (unique).
#define CREF_STAGE_INDEX_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, Idx) \
    COLUMN(std::int32_t, StageID) \
    COLUMN(std::uint8_t, Replay)
WHISK_REFERENCE_RECORD(CRefStageIndex, CREF_STAGE_INDEX_COLUMNS)

// Table ThemeCollection (unique).
#define CREF_THEME_COLLECTION_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::string, ThemeName) \
    COLUMN(std::int32_t, Idx) \
    COLUMN(std::string, ThemeIconID) \
    COLUMN(std::string, ThemeAssetID) \
    COLUMN(std::int32_t, BannerColor) \
    COLUMN(std::uint8_t, IsDisplay) \
    COLUMN(std::int32_t, UnlockTypeID)
WHISK_REFERENCE_RECORD(CRefThemeCollection, CREF_THEME_COLLECTION_COLUMNS)

// Table Tutorial (unique).
#define CREF_TUTORIAL_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, LevelID) \
    COLUMN(std::int32_t, Step) \
    COLUMN(std::string, Show_Text) \
    COLUMN(bool, ClickAble) \
    COLUMN(std::int32_t, Click3dObject) \
    COLUMN(std::int32_t, Click2dObject) \
    COLUMN(std::int32_t, Showhand3dObject) \
    COLUMN(std::int32_t, Showhand2dObject) \
    COLUMN(std::int32_t, Offset_x) \
    COLUMN(std::int32_t, Offset_y) \
    COLUMN(std::int32_t, Offset_z) \
    COLUMN(std::int32_t, Step_next_type) \
    COLUMN(std::int32_t, Value) \
    COLUMN(std::int32_t, BG_type) \
    COLUMN(bool, Time_stop)
WHISK_REFERENCE_RECORD(CRefTutorial, CREF_TUTORIAL_COLUMNS)

// Table UnlockType (unique).
#define CREF_UNLOCK_TYPE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::uint8_t, UnlockType) \
    COLUMN(std::int32_t, Value)
WHISK_REFERENCE_RECORD(CRefUnlockType, CREF_UNLOCK_TYPE_COLUMNS)

// Table WayPoint (unique).
#define CREF_WAY_POINT_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, Stage) \
    COLUMN(std::int32_t, WayPointType)
WHISK_REFERENCE_RECORD(CRefWayPoint, CREF_WAY_POINT_COLUMNS)

}  // namespace YARQ::ReferenceTable
