// Checks over the game's own design data, as packed by the build from data/tables/: the tables
// load, their cross references hold, every stage can be played through, and the tutorial can
// never be locked by the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "refdata/CFileCompressor.h"
#include "refdata/CReferenceManager.h"
#include "refdata/InvariantNumber.h"
#include "tests/refdata/ArchiveFixture.h"
#include "platform/engine/DataFolders.h"

using YARQ::Engine::Utility::CFileCompressor;
using namespace YARQ::ReferenceTable;

namespace {

constexpr int kCatMaster = 1, kCatChef = 2, kCatWaiter = 3, kCatCustomer = 4;
constexpr int kUpgradeCatSpawn = 1, kUpgradeCookingTime = 3, kUpgradeCookingPrice = 4;
constexpr int kRewardGem = 1;
constexpr int kCollectionTipRate = 1;
// The tutorial's level for the stage-completed popup, and its two free upgrades.
constexpr int kTutorialCompleteLevel = 25;
constexpr int kTutorialWaiterUpgrade = 100301, kTutorialTableUpgrade = 600408;

const std::filesystem::path kArchive = engine::DataFolders::Generated() / "resources/Data/table.bytes";
const std::filesystem::path kFallbackArchive = engine::DataFolders::Generated() / "resources/table.bytes";

// The layouts place building s0xxx in the s-th stage (StageID 1000 + s).
int StageOfBuilding(int buildingID) { return 1000 + buildingID / 10000; }

class AuthoredData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        manager = new CReferenceManager;
        ASSERT_TRUE(manager->Load(testing_refdata::ReadBytes(kArchive))) << manager->lastLoadError();
    }
    static void TearDownTestSuite() { delete manager; }

    static std::vector<const CRefStage*> Stages() {
        std::vector<const CRefStage*> out;
        for (const auto& [id, stage] : manager->GetRefStages()) out.push_back(stage.get());
        return out;
    }
    static std::vector<const CRefBuilding*> BuildingsOf(const CRefStage& stage) {
        std::vector<const CRefBuilding*> out;
        for (const auto& [id, building] : manager->GetRefBuildings())
            if (StageOfBuilding(id) == stage.StageID()) out.push_back(building.get());
        return out;
    }
    static std::set<int> GroupsOf(const CRefStage& stage) {
        std::set<int> groups;
        for (const CRefBuilding* building : BuildingsOf(stage))
            if (building->Group() != -1) groups.insert(building->Group());
        return groups;
    }
    static int MaxLevelOf(int groupID) {
        const CRefBuildingGroup* group = manager->FindRefBuildingGroup(groupID);
        auto* bands = group ? manager->FindRefBuildingGroupLevel(group->Level()) : nullptr;
        int max = 0;
        if (bands)
            for (const auto& band : *bands) max = std::max(max, band->EndLevel());
        return max;
    }
    // The stage's upgrades by set, each set in SetSequence order.
    static std::map<int, std::vector<const CRefRestUpgradeGroup*>> UpgradeSetsOf(const CRefStage& stage) {
        std::map<int, std::vector<const CRefRestUpgradeGroup*>> sets;
        for (const auto& [id, row] : manager->GetRefRestUpgradeGroups())
            if (row->Group() == stage.RestUpgradeGroup()) sets[row->Set()].push_back(row.get());
        for (auto& [set, rows] : sets)
            std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->SetSequence() < b->SetSequence(); });
        return sets;
    }
    // The first-stage upgrade row whose effect is restUpgradeID, with its place in its set.
    static std::pair<const CRefRestUpgradeGroup*, std::size_t> FindUpgrade(const CRefStage& stage, int restUpgradeID) {
        for (const auto& [set, rows] : UpgradeSetsOf(stage))
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i]->RestUpgrade() == restUpgradeID) return {rows[i], i};
        return {nullptr, 0};
    }

    static inline CReferenceManager* manager = nullptr;
};

}  // namespace

TEST_F(AuthoredData, BothBuiltInArchivesHoldTheSameTables) {
    CFileCompressor::TableTexts tables, fallback;
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(kArchive.string(), tables));
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(kFallbackArchive.string(), fallback));
    EXPECT_EQ(tables, fallback);
    EXPECT_GE(tables.size(), 12u);
}

TEST_F(AuthoredData, EveryStageIsPlayableAndItsReferencesHold) {
    ASSERT_GE(Stages().size(), 3u);
    for (const CRefStage* stage : Stages()) {
        SCOPED_TRACE(stage->StageID());
        const CRefCat* chef = manager->FindRefCat(stage->ChefID());
        const CRefCat* waiter = manager->FindRefCat(stage->AlbaID());
        ASSERT_TRUE(chef && waiter);
        EXPECT_EQ(chef->CatType(), kCatChef);
        EXPECT_EQ(waiter->CatType(), kCatWaiter);
        EXPECT_NE(manager->FindRefStageClearReward(stage->ClearReward()), nullptr);
        EXPECT_LE(1, stage->OrderMin());
        EXPECT_LE(stage->OrderMin(), stage->OrderMax());
        EXPECT_GT(stage->GuestIntervalTimeSec(), 0);
        EXPECT_GT(stage->Stamina_default(), 0);

        std::set<int> groups = GroupsOf(*stage);
        ASSERT_FALSE(groups.empty());
        int maxTotal = 0, cheapestOpening = INT32_MAX;
        for (int groupID : groups) {
            const CRefBuildingGroup* group = manager->FindRefBuildingGroup(groupID);
            ASSERT_NE(group, nullptr) << "group " << groupID;
            EXPECT_NE(manager->FindRefCooking(group->Cooking()), nullptr) << "group " << groupID;
            EXPECT_GT(MaxLevelOf(groupID), 0) << "group " << groupID;
            maxTotal += MaxLevelOf(groupID);
            cheapestOpening = std::min(cheapestOpening, group->ActiveCost());
            bool hasTable = false;
            for (const CRefBuilding* building : BuildingsOf(*stage))
                hasTable |= building->Group() == groupID && building->Order() >= 1;
            EXPECT_TRUE(hasTable) << "group " << groupID << " has no cooking table";
        }
        EXPECT_LE(stage->ClearTotalLevel(), maxTotal);
        EXPECT_LE(cheapestOpening, stage->StartCoinAmount()) << "no dish can be opened with the start coins";

        std::set<int> indexes;
        for (const auto& [set, rows] : UpgradeSetsOf(*stage))
            for (const CRefRestUpgradeGroup* row : rows) {
                indexes.insert(row->Index());
                const CRefRestUpgrade* effect = manager->FindRefRestUpgrade(row->RestUpgrade());
                ASSERT_NE(effect, nullptr) << "upgrade " << row->ID();
                if (effect->ConditionType() == kUpgradeCookingTime || effect->ConditionType() == kUpgradeCookingPrice) {
                    EXPECT_NE(manager->FindRefCooking(effect->ConditionValue2()), nullptr) << "upgrade " << row->ID();
                }
            }
        for (const CRefBuilding* building : BuildingsOf(*stage)) {
            if (building->UnlockCondition() != 0) {
                EXPECT_TRUE(indexes.contains(building->UnlockCondition())) << "building " << building->BuildingID();
            }
        }
    }
}

TEST_F(AuthoredData, LevelBandsFollowEachOtherWithoutGaps) {
    for (const auto& [levelID, bands] : manager->GetRefBuildingGroupLevels()) {
        std::vector<const CRefBuildingGroupLevel*> sorted;
        for (const auto& band : bands) sorted.push_back(band.get());
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->StartLevel() < b->StartLevel(); });
        int next = 1;
        for (const CRefBuildingGroupLevel* band : sorted) {
            EXPECT_EQ(band->StartLevel(), next) << "LevelID " << levelID;
            EXPECT_GE(band->EndLevel(), band->StartLevel()) << "LevelID " << levelID;
            EXPECT_GT(band->RevenueMultiple(), 1000000) << "LevelID " << levelID;
            EXPECT_GT(band->CostMultiple(), 1000000) << "LevelID " << levelID;
            next = band->EndLevel() + 1;
        }
    }
}

TEST_F(AuthoredData, CatsAndCollectionCoverEveryKind) {
    std::set<int> catTypes, collectionTypes;
    for (const auto& [id, cat] : manager->GetRefCats()) catTypes.insert(cat->CatType());
    EXPECT_TRUE(catTypes.contains(kCatMaster) && catTypes.contains(kCatCustomer));
    for (const auto& [id, item] : manager->GetRefCollections()) {
        EXPECT_TRUE(collectionTypes.insert(item->ConditionType()).second) << "two items of kind " << int(item->ConditionType());
        EXPECT_GT(item->MaxLevel(), 0);
    }
    // Every bonus kind has its item: a missing tip-size or boost item would make tips and
    // boosted payments worth nothing.
    EXPECT_EQ(collectionTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int weather : {1, 2, 3}) {
        bool found = false;
        for (const auto& [id, row] : manager->GetRefWeathers()) found |= row->Weather() == weather;
        EXPECT_TRUE(found) << "weather " << weather;
    }
}

TEST_F(AuthoredData, EveryCommonConfigurationKeyIsThereAndReadsAsItsKind) {
    const char* wholeKeys[] = {
        "WeatherChangeTimeSec", "TimezoneSec", "EntryIntervalTimeSec", "OrderTimeSec", "PerfectCookingRevenueMultiple",
        "TipDefaultMultiple", "CustomerEatingTimeSec", "ManagerPerfectCookingProb", "StaffPerfectCookingProb",
        "CustomerFastEatBonusRate", "AdBoostCoolTime", "AdsRevenueBoosterTimeMin", "AdsRevenueBoosterMaxTimeMin",
        "InstantRewardIntervalTimeSec", "InstantRewardOpenTimeSec", "InstantRewardGemRatio", "InstantRewardGemAmount",
        "InstantRewardCoinMultiple", "ExpectedRevenueMultiple", "OfflineRevenueMinTimeMin", "OfflineRevenumMaxTimeMin",
        "IsReGameEnable", "CheckAgeAgain", "OfflineAdsType", "BoosterAdsType", "InstantCoinAdsType",
        "InstantGemAdsType", "IsCheckInternet", "MaxHeart"};
    const char* decimalKeys[] = {"ManagerSpeed", "ChefSpeed", "AlbaSpeed", "CustomerSpeed", "GemExchangeRate"};
    const char* textKeys[] = {"EnableServerlessMode", "SurveyLinkURL", "GDPRCountryCodes", "PrivacyPolicyURL_KR",
                              "PrivacyPolicyURL_EN", "TermsofServiceURL_KR", "TermsofServiceURL_EN", "PrivacyNoticeURL",
                              "TargetAdsAgreeReceiveURL_KR", "TargetAdsAgreeReceiveURL_EN", "DevLogURL", "QALogURL",
                              "ReviewLogURL", "ReleaseLogURL", "LogThread"};
    for (const char* key : wholeKeys) {
        const CRefCommonConfig* row = manager->FindRefCommonConfig(key);
        std::int32_t value = 0;
        EXPECT_TRUE(row && ParseInvariantWhole(row->Value(), value)) << key;
    }
    for (const char* key : decimalKeys) {
        const CRefCommonConfig* row = manager->FindRefCommonConfig(key);
        float value = 0;
        EXPECT_TRUE(row && ParseInvariantDecimal(row->Value(), value) && value > 0) << key;
    }
    for (const char* key : textKeys) EXPECT_NE(manager->FindRefCommonConfig(key), nullptr) << key;
    EXPECT_EQ(manager->FindRefCommonConfig("EnableServerlessMode")->Value(), "1");
    EXPECT_EQ(manager->FindRefCommonConfig(std::string("MaxHeart"), 0), 5);
}

TEST_F(AuthoredData, TheTutorialCanAlwaysGoOn) {
    std::vector<const CRefStage*> stages = Stages();
    ASSERT_GE(stages.size(), 2u);
    const CRefStage& first = *stages[0];
    const CRefStage& second = *stages[1];

    // Opening the first dish (step 4) needs nothing but the start coins.
    bool affordable = false;
    for (int group : GroupsOf(first)) affordable |= manager->FindRefBuildingGroup(group)->ActiveCost() <= first.StartCoinAmount();
    EXPECT_TRUE(affordable);

    // The free tutorial upgrades are offered in the first stage (each among the first two of its
    // set): a waiter who waits in the box, and more customers with a second order table.
    auto [waiter, waiterPlace] = FindUpgrade(first, kTutorialWaiterUpgrade);
    ASSERT_NE(waiter, nullptr);
    EXPECT_LT(waiterPlace, 2u);
    const CRefRestUpgrade* hire = manager->FindRefRestUpgrade(kTutorialWaiterUpgrade);
    EXPECT_EQ(hire->ConditionType(), kUpgradeCatSpawn);
    EXPECT_EQ(hire->ConditionValue2(), kCatWaiter);
    EXPECT_GE(hire->ConditionValue1(), 1000000);
    auto [table, tablePlace] = FindUpgrade(first, kTutorialTableUpgrade);
    ASSERT_NE(table, nullptr);
    EXPECT_LT(tablePlace, 2u);
    bool opensTable = false;
    for (const CRefBuilding* building : BuildingsOf(first))
        opensTable |= building->Group() == -1 && building->UnlockCondition() == table->Index();
    EXPECT_TRUE(opensTable) << "upgrade " << kTutorialTableUpgrade << " opens no order table";

    // The level at which the tutorial opens the stage-completed popup completes the stage.
    EXPECT_LE(first.ClearTotalLevel(), kTutorialCompleteLevel);
    int highest = 0;
    for (int group : GroupsOf(first)) highest = std::max(highest, MaxLevelOf(group));
    EXPECT_GE(highest, kTutorialCompleteLevel);

    // The second stage has a cooking table of group 3 for the tutorial to point at.
    bool groupThreeTable = false;
    for (const CRefBuilding* building : BuildingsOf(second)) groupThreeTable |= building->Group() == 3 && building->Order() >= 1;
    EXPECT_TRUE(groupThreeTable);

    // Tips exist, and the first collection item is the tip chance, affordable with the gems of
    // completing the first stage.
    EXPECT_NE(manager->FindRefCommonConfig("TipDefaultMultiple"), nullptr);
    ASSERT_FALSE(manager->GetRefCollections().empty());
    const CRefCollection& firstItem = *manager->GetRefCollections().begin()->second;
    EXPECT_EQ(firstItem.ConditionType(), kCollectionTipRate);
    const CRefStageClearReward* reward = manager->FindRefStageClearReward(first.ClearReward());
    ASSERT_NE(reward, nullptr);
    int gems = 0;
    for (auto [type, amount] : {std::pair{reward->RewardType1(), reward->RewardAmount1()},
                                {reward->RewardType2(), reward->RewardAmount2()},
                                {reward->RewardType3(), reward->RewardAmount3()}})
        if (type == kRewardGem) gems += amount;
    EXPECT_GE(gems, firstItem.DefaultCost());
}
