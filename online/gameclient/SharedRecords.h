/*
 * Declares plain value types, each record with a Fields() list that pairs its members with their
 * wire keys, so generic code can walk a record without knowing its type. Adding a member therefore
 * takes two edits, the declaration and the list entry. Records nest by value, and std::optional
 * needs a complete type, so a record must be defined above the one that holds it: CItem comes
 * before CMailInfo, and CLoginInfo before CSynchronizationData. Numbers start at 0, flags at false
 * and enums at None, which means an unfilled member cannot be told from one sent with that value
 * unless it is an optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/EStoreType.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/FieldsFwd.h"

// The data records the game's protocols carry, shared with the game server. Field names are
// wire keys; a record-typed field that may be absent is a std::optional.
namespace API::Shared {

using engine::F;
using engine::FieldList;

// All is a value of its own and not a match for the others: a test for PlayerGlobal is false when
// the type is All, so code that handles one board has to consider 3 as well.
enum class ERankingType : int32_t { None = 0, PlayerGlobal = 1, PlayerLocal = 2, All = 3 };
enum class EPlayerRankingState : int32_t { None = 0, Running = 1, Finished = 2, PlayToJoin = 3 };
// Running and RunningToEnd are separate values, so a comparison with Running alone does not match
// a season in state 4.
enum class ERankingSeasonState : int32_t {
    None = 0, Initialize = 1, Ready = 2, Running = 3, RunningToEnd = 4, End = 5, Quiescence = 6,
};
enum class ERankingRepeatType : int32_t { None = 0, RestartRepeat = 1, WeekRepeat = 2 };
// Max takes the number right after Chest. A further item type cannot use 4 as its own number
// unless Max moves up.
enum class EItemType : int32_t { None = 0, Gold = 1, Normal = 2, Chest = 3, Max = 4 };
enum class EChestType : int32_t { None = 0, Normal = 1, Silver = 2, Gold = 3, Platinum = 4 };
enum class EMailType : int32_t { None = 0, System = 1 };
enum class EMessageType : int32_t { None = 0, Normal = 1, System = 2 };
enum class EPlatformType : int32_t { None = 0, Facebook = 1, Apple = 2 };
enum class EPlayResultType : int32_t { None = 0, Clear = 1, Fail = 2, PlayExit = 3 };
// The numbers are written out because they are what both sides share; reordering the names is
// harmless, but renumbering one changes its meaning on the other side.
enum class EBanReason : int32_t {
    None = 0, Abuser = 1, HackUse = 2, BadManner = 3, InappropriateProfileImage = 4, InappropriateNickName = 5,
    AccountDealing = 6, Refund = 7, AbnormalAccountCreationIP = 8,
};

// The game server's answer codes; a code without a name travels as its number.
enum class EErrorCode : int32_t {
    // The underlying type is fixed as int32_t, so an unlisted number such as 10011 is still a
    // valid value of the enum and survives a cast both ways. A switch over the codes therefore
    // needs a path for values without a name. Failures lie on both sides of zero, so test against
    // SUCCESS and not for a negative number.
    INVALID = -300,
    UNKNOWN = -200,
    DATABASE_ERROR = -100,
    SUCCESS = 0,
    COMMON_NOT_MATCH_SESSION_TOKEN = 3,
    COMMON_ABUSING_USER = 4,
    COMMON_ADS_VIEWING_FAILED = 5,
    COMMON_BANNED_PLAYER = 6,
    COMMON_ERROR_PLAYER_GDPR = 7,
    NOT_EXIST_USER = 1001,
    FAIL_CREATE_BUILD_VERSION = 1002,
    REGISTRATION_FAIL = 1004,
    SWITCHACCOUNT_EXIST_LINKED_ACCOUNT = 1005,
    NOT_EXIST_PLATFORMID = 1006,
    SWITCHACCOUNT_ALREADY_LINKED_ACCOUNT = 1007,
    INVENTORY_UPDATE_FAIL = 2001,
    LACKOF_GOLD = 2401,
    MAIL_NOT_EXIST = 3501,
    MAIL_ALREADY_EXPIRE = 3502,
    GAMEPASS_LOCKED_PROGRESS = 5001,
    GAMEPASS_ALREADY_REWARDED_PROGRESS = 5002,
    RANKING_NOT_EXIST_RANKING_SEASON = 10001,
    RANKING_NOT_EXIST_RANKING_PLAYER_RECORDINFO = 10002,
    RANKING_NOT_JOIN_LASTSEASON = 10003,
    RANKING_ALREADY_REWARD_RECV = 10004,
    RANKING_NOT_USER_RANKING_REWARD_INFO = 10005,
    RANKING_STATE_COLLECTING = 10006,
    RANKING_ABUSER_REQUEST = 10007,
    RANKING_SERVER_ACCESS_ERROR = 10008,
    RANKING_APPLY_REWARD_FAIL = 10009,
    RANKING_SEARCH_RECORD_FAIL = 10010,
};

// The code's name ("SUCCESS"), or its number when it has none.
std::string ToString(EErrorCode code);

// Travels inside CSynchronizationData as its optional Login part. PID and AccessKey correspond by
// name and type to those in CLoginAck.
struct CLoginInfo {
    int64_t PID = 0;
    std::string AccessKey;
    EStoreType StoreType = EStoreType::None;
    std::string BuildVersion;
    std::string PushID;
    std::string LanguageGame;
    std::string LanguageDevice;
    int64_t SynchronizationID = 0;
    std::string DeviceName;
    std::string OsVersion;
    // Optional so that no answer stays distinct from false. Check that a value is present before
    // reading it; the optional converts to true even when it holds false.
    std::optional<bool> IsUnder16;
    template <class T = CLoginInfo>
    static constexpr auto Fields() {
        return FieldList(F("PID", &T::PID), F("AccessKey", &T::AccessKey), F("StoreType", &T::StoreType),
                         F("BuildVersion", &T::BuildVersion), F("PushID", &T::PushID),
                         F("LanguageGame", &T::LanguageGame), F("LanguageDevice", &T::LanguageDevice),
                         F("SynchronizationID", &T::SynchronizationID), F("DeviceName", &T::DeviceName),
                         F("OsVersion", &T::OsVersion), F("IsUnder16", &T::IsUnder16));
    }
};

struct CApplyMail {
    int64_t MailID = 0;
    template <class Self = CApplyMail>
    static constexpr auto Fields() { return FieldList(F("MailID", &Self::MailID)); }
};

// ItemAmount is 64 bits wide here but 32 bits in CRewardInfo. An amount of 3000000000 fits this
// record and exceeds the other's limit of 2147483647, so copying in that direction needs a range
// check.
struct CItem {
    EItemType ItemType = EItemType::None;
    int32_t ItemID = 0;
    int64_t ItemAmount = 0;
    template <class Self = CItem>
    static constexpr auto Fields() {
        return FieldList(F("ItemType", &Self::ItemType), F("ItemID", &Self::ItemID),
                         F("ItemAmount", &Self::ItemAmount));
    }
};

struct CMailInfo {
    int64_t MailID = 0;
    EMailType MailType = EMailType::None;
    std::string SenderNickName;
    // The item type appears here and again inside ItemInfo. Nothing in the record keeps the two
    // equal, so code that builds a mail must set both.
    EItemType ItemType = EItemType::None;
    std::optional<CItem> ItemInfo;
    // A plain number that does not count down by itself. Whoever keeps the record has to subtract
    // the time since it arrived: 90 received 30 seconds ago leaves 60.
    int32_t RemainSecond = 0;
    std::string Message;
    template <class T = CMailInfo>
    static constexpr auto Fields() {
        return FieldList(F("MailID", &T::MailID), F("MailType", &T::MailType), F("SenderNickName", &T::SenderNickName),
                         F("ItemType", &T::ItemType), F("ItemInfo", &T::ItemInfo), F("RemainSecond", &T::RemainSecond),
                         F("Message", &T::Message));
    }
};

struct CPlayerRankingInfo {
    int32_t Level = 0;
    template <class Self = CPlayerRankingInfo>
    static constexpr auto Fields() { return FieldList(F("Level", &Self::Level)); }
};

struct CRankingRecordInfo {
    // Optional like RankingReward below, so a row can carry a rank and score without player
    // details; check each one separately.
    std::optional<CPlayerRankingInfo> PlayerRankingRecord;
    int32_t Rank = 0;
    int64_t ID = 0;
    std::string Name;
    std::string CountryCode;
    int64_t Score = 0;
    std::optional<CItem> RankingReward;
    template <class T = CRankingRecordInfo>
    static constexpr auto Fields() {
        return FieldList(F("PlayerRankingRecord", &T::PlayerRankingRecord), F("Rank", &T::Rank), F("ID", &T::ID),
                         F("Name", &T::Name), F("CountryCode", &T::CountryCode), F("Score", &T::Score),
                         F("RankingReward", &T::RankingReward));
    }
};

struct CRankingInfo {
    ERankingType RankingType = ERankingType::None;
    EPlayerRankingState RankingPlayerState = EPlayerRankingState::None;
    std::optional<CRankingRecordInfo> MyRankingRecordInfo;
    // The wire key repeats this spelling letter for letter, so correcting only one side would make
    // it a different key.
    std::optional<CRankingRecordInfo> OppnentRankRecrodInfo;
    template <class T = CRankingInfo>
    static constexpr auto Fields() {
        return FieldList(F("RankingType", &T::RankingType), F("RankingPlayerState", &T::RankingPlayerState),
                         F("MyRankingRecordInfo", &T::MyRankingRecordInfo),
                         F("OppnentRankRecrodInfo", &T::OppnentRankRecrodInfo));
    }
};

struct CRankingRewardInfo {
    ERankingType RankingType = ERankingType::None;
    int32_t Rank = 0;
    // Each row can carry its own RankingReward, so rewards are found through the rows and not in a
    // field of this record.
    std::vector<CRankingRecordInfo> RankingRecordInfos;
    template <class T = CRankingRewardInfo>
    static constexpr auto Fields() {
        return FieldList(F("RankingType", &T::RankingType), F("Rank", &T::Rank),
                         F("RankingRecordInfos", &T::RankingRecordInfos));
    }
};

struct CRankingSeasonInfo {
    ERankingType RankingType = ERankingType::None;
    int32_t SeasonNum = 0;
    // A relative time beside the absolute EndTime. This one is a snapshot that grows stale while
    // the record is held, whereas EndTime stays valid.
    int32_t SeasonRemainTime = 0;
    engine::DateTime EndTime;
    ERankingSeasonState State = ERankingSeasonState::None;
    int32_t EntryLevel = 0;
    template <class T = CRankingSeasonInfo>
    static constexpr auto Fields() {
        return FieldList(F("RankingType", &T::RankingType), F("SeasonNum", &T::SeasonNum),
                         F("SeasonRemainTime", &T::SeasonRemainTime), F("EndTime", &T::EndTime), F("State", &T::State),
                         F("EntryLevel", &T::EntryLevel));
    }
};

struct CPlayerInfo {
    int32_t Level = 0;
    int64_t Gold = 0;
    // Held by value, so copying a player copies the whole list; pass the record by reference where
    // no copy is wanted.
    std::vector<CItem> Inventory;
    std::string NickName;
    template <class T = CPlayerInfo>
    static constexpr auto Fields() {
        return FieldList(F("Level", &T::Level), F("Gold", &T::Gold), F("Inventory", &T::Inventory),
                         F("NickName", &T::NickName));
    }
};

// Not a subtype of CPlayerInfo, although NickName, Level and Gold match. It has no inventory and
// adds Silver and LastLogoutTime, so converting between the two means copying field by field.
struct CExtraPlayerInfo {
    std::string NickName;
    int32_t Level = 0;
    int64_t Silver = 0;
    int64_t Gold = 0;
    engine::DateTime LastLogoutTime;
    template <class T = CExtraPlayerInfo>
    static constexpr auto Fields() {
        return FieldList(F("NickName", &T::NickName), F("Level", &T::Level), F("Silver", &T::Silver),
                         F("Gold", &T::Gold), F("LastLogoutTime", &T::LastLogoutTime));
    }
};

// The shared part of CPlayIn and CPlayResult. A field added here reaches both, because each of
// them appends this list to its own.
struct CBasePlayInfo {
    int64_t PlayRoomKey = 0;
    int32_t StageID = 0;
    template <class Self = CBasePlayInfo>
    static constexpr auto Fields() {
        return FieldList(F("PlayRoomKey", &Self::PlayRoomKey), F("StageID", &Self::StageID));
    }
};

// A derived record lists its own fields first, then the inherited ones.
struct CPlayIn : CBasePlayInfo {
    // The resulting order is RePlayCount, PlayRoomKey, StageID. This record's Fields() hides the
    // inherited one, so without the explicit call to the base the last two would be left out. Self
    // is passed on so that the base list is built for the derived record.
    int32_t RePlayCount = 0;
    template <class Self = CPlayIn>
    static constexpr auto Fields() { return FieldList(F("RePlayCount", &Self::RePlayCount), CBasePlayInfo::Fields<Self>()); }
};

struct CPlayResult : CBasePlayInfo {
    // Listed ahead of PlayRoomKey and StageID, in the same way as RePlayCount in CPlayIn.
    EPlayResultType PlayResultType = EPlayResultType::None;
    template <class Self = CPlayResult>
    static constexpr auto Fields() {
        return FieldList(F("PlayResultType", &Self::PlayResultType), CBasePlayInfo::Fields<Self>());
    }
};

// Bundles a time with up to four optional parts. The type allows none, one or several of them at
// once, so a reader must check each part and not stop at the first. The key utcNowTime begins with
// a small letter, unlike the others.
struct CSynchronizationData {
    engine::DateTime utcNowTime;
    std::optional<CLoginInfo> Login;
    std::optional<CPlayIn> PlayIn;
    std::optional<CPlayResult> PlayResult;
    std::optional<CApplyMail> ApplyMail;
    template <class T = CSynchronizationData>
    static constexpr auto Fields() {
        return FieldList(F("utcNowTime", &T::utcNowTime), F("Login", &T::Login), F("PlayIn", &T::PlayIn),
                         F("PlayResult", &T::PlayResult), F("ApplyMail", &T::ApplyMail));
    }
};

struct CGameInviteInfo {
    int64_t FriendPID = 0;
    std::string InviteToken;
    std::string FriendNickName;
    template <class T = CGameInviteInfo>
    static constexpr auto Fields() {
        return FieldList(F("FriendPID", &T::FriendPID), F("InviteToken", &T::InviteToken),
                         F("FriendNickName", &T::FriendNickName));
    }
};

struct CBannedInfo {
    EBanReason BanReason = EBanReason::None;
    std::string Description;
    engine::DateTime BannedTime;
    // Absent means that no end time was given, which is not the same as a ban that has run out.
    // Test for a value before comparing it with the current time.
    std::optional<engine::DateTime> ExpirationTime;
    template <class T = CBannedInfo>
    static constexpr auto Fields() {
        return FieldList(F("BanReason", &T::BanReason), F("Description", &T::Description),
                         F("BannedTime", &T::BannedTime), F("ExpirationTime", &T::ExpirationTime));
    }
};

struct CRewardInfo {
    EItemType ItemType = EItemType::None;
    int32_t ItemID = 0;
    int32_t ItemAmount = 0;
    // A reward can contain further rewards, to any depth. A vector may be declared with the still
    // incomplete CRewardInfo, which an optional could not. An empty list ends the nesting, so code
    // that totals a package has to recurse until it meets one.
    std::vector<CRewardInfo> PackageRewardInfos;
    template <class T = CRewardInfo>
    static constexpr auto Fields() {
        return FieldList(F("ItemType", &T::ItemType), F("ItemID", &T::ItemID), F("ItemAmount", &T::ItemAmount),
                         F("PackageRewardInfos", &T::PackageRewardInfos));
    }
};

struct CGamePassInfo {
    int32_t ProgressID = 0;
    // The free and premium rewards are independent: either, both or neither may be present for one
    // ProgressID.
    std::optional<CRewardInfo> FreeRewardInfo;
    std::optional<CRewardInfo> PremiumRewardInfo;
    template <class T = CGamePassInfo>
    static constexpr auto Fields() {
        return FieldList(F("ProgressID", &T::ProgressID), F("FreeRewardInfo", &T::FreeRewardInfo),
                         F("PremiumRewardInfo", &T::PremiumRewardInfo));
    }
};

struct CGBCookieKey {
    std::string SyncID;
    // The member and its wire key share this spelling, and a reader looking for another one would
    // not find the field.
    std::string SessiongToken;
    template <class Self = CGBCookieKey>
    static constexpr auto Fields() {
        return FieldList(F("SyncID", &Self::SyncID), F("SessiongToken", &Self::SessiongToken));
    }
};

// The key names of the resource server's JSON, as a record of twenty texts that nothing fills.
struct CJsonKey {
    std::string ErrorCode;
    std::string MSG;
    std::string BuildVersion;
    std::string StoreType;
    std::string ResourceVersion;
    std::string RefsFileName;
    std::string AvFileName;
    std::string LocalFileName;
    std::string BaseAssetURL;
    std::string ServerGroupType;
    std::string ServerURL;
    std::string ServerIP;
    std::string ServerPort;
    std::string ThresholdUserCnt;
    std::string EnableDomain;
    std::string ConnectInfos;
    std::string UserCnt;
    std::string MarketURL;
    std::string RecommendUpdate;
    std::string RemainMaintenanceSec;
    template <class T = CJsonKey>
    static constexpr auto Fields() {
        // All twenty members are listed. Their types are all std::string, so swapping two member
        // pointers would still compile and put texts under the wrong keys.
        return FieldList(F("ErrorCode", &T::ErrorCode), F("MSG", &T::MSG), F("BuildVersion", &T::BuildVersion),
                         F("StoreType", &T::StoreType), F("ResourceVersion", &T::ResourceVersion),
                         F("RefsFileName", &T::RefsFileName), F("AvFileName", &T::AvFileName),
                         F("LocalFileName", &T::LocalFileName), F("BaseAssetURL", &T::BaseAssetURL),
                         F("ServerGroupType", &T::ServerGroupType), F("ServerURL", &T::ServerURL),
                         F("ServerIP", &T::ServerIP), F("ServerPort", &T::ServerPort),
                         F("ThresholdUserCnt", &T::ThresholdUserCnt), F("EnableDomain", &T::EnableDomain),
                         F("ConnectInfos", &T::ConnectInfos), F("UserCnt", &T::UserCnt), F("MarketURL", &T::MarketURL),
                         F("RecommendUpdate", &T::RecommendUpdate), F("RemainMaintenanceSec", &T::RemainMaintenanceSec));
    }
};

}  // namespace API::Shared
