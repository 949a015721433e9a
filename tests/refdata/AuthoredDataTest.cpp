// Checks over the game's own design data, as packed by the build from data/tables/: the tables
// load, their cross references hold, every stage can be played through, and the tutorial can
// never be locked by the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "refdata/CFileCompressor.h"
#include "refdata/CReferenceManager.h"
#include "refdata/InvariantNumber.h"
#include "tests/refdata/ArchiveFixture.h"
#include "platform/engine/DataFolders.h"
#include "platform/engine/Json.h"

using YARQ::Engine::Utility::CFileCompressor;
using namespace YARQ::ReferenceTable;

namespace {

// Compared with CatType() of the cat rows; the waiter's number is also expected in
// ConditionValue2() of the upgrade that hires one.
constexpr int kCatMaster = 1, kCatChef = 2, kCatWaiter = 3, kCatCustomer = 4;
// Values of an upgrade effect's ConditionType(). They decide how its other columns are read: for
// the two cooking kinds ConditionValue2() is a dish ID, for a cat spawn it is a cat type.
constexpr int kUpgradeCatSpawn = 1, kUpgradeCookingTime = 3, kUpgradeCookingPrice = 4;
constexpr int kRewardGem = 1;
constexpr int kCollectionTipRate = 1, kCollectionTipValue = 5;
// The tutorial's level for the stage-completed popup, and its two free upgrades.
constexpr int kTutorialCompleteLevel = 25;
// These are effect IDs, matched against RestUpgrade() of the offered rows and not against the
// rows' own IDs.
constexpr int kTutorialWaiterUpgrade = 100301, kTutorialTableUpgrade = 600408;

// The tables under test come from this archive; the fallback is only compared with it.
const std::filesystem::path kArchive = engine::DataFolders::Generated() / "resources/Data/table.bytes";
const std::filesystem::path kFallbackArchive = engine::DataFolders::Generated() / "resources/table.bytes";

// The layouts place building s0xxx in the s-th stage (StageID 1000 + s).
int StageOfBuilding(int buildingID) { return 1000 + buildingID / 10000; }

// Loads the tables once for the suite and offers helpers that join them by stage, group and
// upgrade set. The pointers the helpers return belong to the manager, so they are valid only until
// the suite is torn down.
class AuthoredData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        manager = new CReferenceManager;
        ASSERT_TRUE(manager->Load(testing_refdata::ReadBytes(kArchive))) << manager->lastLoadError();
    }
    static void TearDownTestSuite() { delete manager; }

    // Keeps the order of GetRefStages(). The tutorial test depends on it, taking the first two
    // entries as the first and second stage.
    static std::vector<const CRefStage*> Stages() {
        std::vector<const CRefStage*> out;
        for (const auto& [id, stage] : manager->GetRefStages()) out.push_back(stage.get());
        return out;
    }
    // No stage column is read here; the stage is worked out from the building ID. Building 20304
    // gives 20304 / 10000 = 2 and so belongs to stage 1002.
    static std::vector<const CRefBuilding*> BuildingsOf(const CRefStage& stage) {
        std::vector<const CRefBuilding*> out;
        for (const auto& [id, building] : manager->GetRefBuildings())
            if (StageOfBuilding(id) == stage.StageID()) out.push_back(building.get());
        return out;
    }
    // A group of -1 marks a building that belongs to no dish, such as the order table looked for
    // in tutorial step 21. The set leaves one entry per group however many tables share it.
    static std::set<int> GroupsOf(const CRefStage& stage) {
        std::set<int> groups;
        for (const CRefBuilding* building : BuildingsOf(stage))
            if (building->Group() != -1) groups.insert(building->Group());
        return groups;
    }
    // Goes from the group to its level ID and from there to the bands, then takes the highest end.
    // Bands 1 to 10 and 11 to 25 give 25. A missing group or missing bands give 0, which callers
    // can treat as "no levels" without a separate check.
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
        // The sort is stable, so rows with the same SetSequence keep the order they had in the
        // table and places do not vary between runs.
        for (auto& [set, rows] : sets)
            std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->SetSequence() < b->SetSequence(); });
        return sets;
    }
    // The first-stage upgrade row whose effect is restUpgradeID, with its place in its set.
    static std::pair<const CRefRestUpgradeGroup*, std::size_t> FindUpgrade(const CRefStage& stage, int restUpgradeID) {
        // Places count from 0 within the sorted set. When nothing matches, the place is 0 as well,
        // so callers have to test the row pointer before they trust the place.
        for (const auto& [set, rows] : UpgradeSetsOf(stage))
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i]->RestUpgrade() == restUpgradeID) return {rows[i], i};
        return {nullptr, 0};
    }

    // The buildings of a stage's layout template by ID: their component type and whether they
    // carry a "Prepare" box.
    struct LayoutBuilding {
        std::string type;
        bool box = false;
    };
    using Layout = std::map<int, LayoutBuilding>;
    static Layout LayoutOf(const CRefStage& stage) {
        std::ifstream in(engine::DataFolders::BuiltIn() / "resources/Stage" / (stage.BuildingAssetID() + ".json"));
        // The parse is told not to throw. A missing or broken file therefore yields something that
        // is not an object, and the function returns an empty layout; the tutorial rows then
        // report their buildings as absent.
        const engine::Json tree = engine::Json::parse(in, nullptr, false);
        Layout layout;
        if (!tree.is_object()) return layout;
        for (const engine::Json& child : tree.value("children", engine::Json::array())) {
            const std::string name = child.value("name", "");
            if (name.rfind("Building_", 0) != 0) continue;
            LayoutBuilding building;
            // Each component overwrites the type, so the last one listed decides it.
            for (const engine::Json& c : child.value("components", engine::Json::array())) building.type = c.value("type", "");
            for (const engine::Json& part : child.value("children", engine::Json::array()))
                building.box |= part.value("name", "") == "Prepare";
            // "Building_" has 9 characters, so the rest of the name is the ID: "Building_10203" is
            // stored under 10203, the key shared with the building table.
            layout[std::stoi(name.substr(9))] = building;
        }
        return layout;
    }

    static inline CReferenceManager* manager = nullptr;
};

}  // namespace

// Both files are unpacked and compared by content, so they may differ in packing but not in
// tables. The lower bound on the count keeps two equally empty archives from passing.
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
        // Adds the stage ID to each failure message in this pass, since most checks below do not
        // name the stage.
        SCOPED_TRACE(stage->StageID());
        const CRefCat* chef = manager->FindRefCat(stage->ChefID());
        const CRefCat* waiter = manager->FindRefCat(stage->AlbaID());
        // Fatal on purpose, because the next lines read through both pointers.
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
        // Starting at the largest int lets the first group's cost replace it; the assertion above
        // guarantees at least one group.
        int maxTotal = 0, cheapestOpening = INT32_MAX;
        for (int groupID : groups) {
            const CRefBuildingGroup* group = manager->FindRefBuildingGroup(groupID);
            ASSERT_NE(group, nullptr) << "group " << groupID;
            EXPECT_NE(manager->FindRefCooking(group->Cooking()), nullptr) << "group " << groupID;
            EXPECT_GT(MaxLevelOf(groupID), 0) << "group " << groupID;
            maxTotal += MaxLevelOf(groupID);
            cheapestOpening = std::min(cheapestOpening, group->ActiveCost());
            bool hasTable = false;
            // One building of the group with Order 1 or more is enough. The tutorial rows select
            // their tables by the same column.
            for (const CRefBuilding* building : BuildingsOf(*stage))
                hasTable |= building->Group() == groupID && building->Order() >= 1;
            EXPECT_TRUE(hasTable) << "group " << groupID << " has no cooking table";
        }
        // The clear level is compared with the sum over all dishes: dishes ending at 25 and 50
        // allow a clear level of up to 75. Anything higher could not be reached.
        EXPECT_LE(stage->ClearTotalLevel(), maxTotal);
        EXPECT_LE(cheapestOpening, stage->StartCoinAmount()) << "no dish can be opened with the start coins";

        // Filled from every upgrade of the stage before the buildings are looked at, because a
        // building may be unlocked by any of the sets.
        std::set<int> indexes;
        for (const auto& [set, rows] : UpgradeSetsOf(*stage))
            for (const CRefRestUpgradeGroup* row : rows) {
                indexes.insert(row->Index());
                const CRefRestUpgrade* effect = manager->FindRefRestUpgrade(row->RestUpgrade());
                ASSERT_NE(effect, nullptr) << "upgrade " << row->ID();
                // Only these two kinds name a dish in ConditionValue2(). Looking up a dish for
                // another kind would fail on sound data, as a cat spawn keeps a cat type there.
                if (effect->ConditionType() == kUpgradeCookingTime || effect->ConditionType() == kUpgradeCookingPrice) {
                    EXPECT_NE(manager->FindRefCooking(effect->ConditionValue2()), nullptr) << "upgrade " << row->ID();
                }
            }
        for (const CRefBuilding* building : BuildingsOf(*stage)) {
            // Zero means open from the start. Any other value refers to the Index() of an upgrade
            // row, not to its ID(), and the upgrade must be offered in the same stage or the
            // building would stay locked.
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
        // Sorted first, so the order of rows in the table does not matter to the check.
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->StartLevel() < b->StartLevel(); });
        int next = 1;
        for (const CRefBuildingGroupLevel* band : sorted) {
            // next is the only start allowed. After a band 1 to 10 it is 11: a band starting at 10
            // would overlap and one starting at 12 would leave level 11 without a band, and both
            // fail here.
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
    // Chefs and waiters are left out because the stage test already looks up one of each for every
    // stage.
    EXPECT_TRUE(catTypes.contains(kCatMaster) && catTypes.contains(kCatCustomer));
    for (const auto& [id, item] : manager->GetRefCollections()) {
        // insert reports false for a value already present, which reveals a second item of the
        // same kind. Together with the set comparison below, this means exactly one item for each
        // of the nine kinds.
        EXPECT_TRUE(collectionTypes.insert(item->ConditionType()).second) << "two items of kind " << int(item->ConditionType());
        EXPECT_GT(item->MaxLevel(), 0);
    }
    // Every bonus kind has its item: a missing tip-size or boost item would make tips and
    // boosted payments worth nothing.
    EXPECT_EQ(collectionTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int weather : {1, 2, 3}) {
        bool found = false;
        // One row is enough for a weather to count, and further rows of the same weather are
        // allowed.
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
        // The null test comes first, so a missing key is reported by name and the loop carries on
        // to the next one. Any whole number passes, zero included.
        EXPECT_TRUE(row && ParseInvariantWhole(row->Value(), value)) << key;
    }
    for (const char* key : decimalKeys) {
        const CRefCommonConfig* row = manager->FindRefCommonConfig(key);
        float value = 0;
        // Unlike the whole numbers, these must also be above zero; a speed of 0 would parse but is
        // refused.
        EXPECT_TRUE(row && ParseInvariantDecimal(row->Value(), value) && value > 0) << key;
    }
    // Text keys only have to exist. Their content is not looked at, so an empty value passes.
    for (const char* key : textKeys) EXPECT_NE(manager->FindRefCommonConfig(key), nullptr) << key;
    EXPECT_EQ(manager->FindRefCommonConfig("EnableServerlessMode")->Value(), "1");
    // Reads through the overload that takes a second argument. That argument is 0, so a result of
    // 5 cannot simply be the argument handed back.
    EXPECT_EQ(manager->FindRefCommonConfig(std::string("MaxHeart"), 0), 5);
}

// One row per tutorial step whose event depends on the data: each answers what in the data
// would keep that step from ever happening ("" when nothing does).
TEST_F(AuthoredData, TheTutorialCanAlwaysGoOn) {
    std::vector<const CRefStage*> stages = Stages();
    // At least two stages are needed before the two references below can be formed.
    ASSERT_GE(stages.size(), 2u);
    const CRefStage& first = *stages[0];
    const CRefStage& second = *stages[1];
    const Layout firstLayout = LayoutOf(first);
    const Layout secondLayout = LayoutOf(second);

    // The first stage's cheapest dish: the one the tutorial opens.
    int firstDish = 0;
    // Zero stands for "none chosen yet". The comparison is strict and the set runs upwards, so of
    // two dishes with the same cost the lower group ID is kept.
    for (int group : GroupsOf(first))
        if (!firstDish || manager->FindRefBuildingGroup(group)->ActiveCost() < manager->FindRefBuildingGroup(firstDish)->ActiveCost())
            firstDish = group;
    ASSERT_NE(firstDish, 0);
    // One affordable dish is enough, so it stops at the first whose cost is not above the start
    // coins. A cost equal to the coins counts as affordable.
    const auto affordableDish = [](const CRefStage& stage) -> std::string {
        for (int group : GroupsOf(stage))
            if (manager->FindRefBuildingGroup(group)->ActiveCost() <= stage.StartCoinAmount()) return "";
        return "no dish of stage " + std::to_string(stage.StageID()) + " is affordable with its start coins";
    };
    // Looks only at the dish chosen above, so other dishes with higher levels do not help these
    // steps.
    const auto reachesLevel = [&](int level) -> std::string {
        return MaxLevelOf(firstDish) >= level ? "" : "the first dish ends below level " + std::to_string(level);
    };
    // The boxes the tutorial has the player tap: every building of the list has a "Prepare" box.
    const auto boxed = [](const Layout& layout, const std::vector<int>& ids, const char* what) -> std::string {
        // An empty list is a problem in its own right; otherwise the loop would have nothing to
        // check and the step would pass with no building to tap.
        if (ids.empty()) return std::string("no ") + what;
        for (int id : ids) {
            const auto found = layout.find(id);
            // A building that is in the table but not in the layout is reported in the same way as
            // one without a box.
            if (found == layout.end() || !found->second.box) return what + std::string(" ") + std::to_string(id) + " has no box";
        }
        return "";
    };
    // Both ends of the order range count. Callers pass 1 and 1 for the first batch alone, and 99
    // as the upper end when they want every later batch.
    const auto tablesOf = [](const CRefStage& stage, int group, int minOrder, int maxOrder) {
        std::vector<int> ids;
        for (const CRefBuilding* b : BuildingsOf(stage))
            if (b->Group() == group && b->Order() >= minOrder && b->Order() <= maxOrder) ids.push_back(b->BuildingID());
        return ids;
    };
    const auto offered = [&](int restUpgradeID) -> std::string {
        auto [row, place] = FindUpgrade(first, restUpgradeID);
        if (!row) return "upgrade " + std::to_string(restUpgradeID) + " is not offered in the first stage";
        // Places 0 and 1 pass. An upgrade that is third in its set has place 2 and is reported,
        // even though the stage does offer it.
        return place < 2 ? "" : "upgrade " + std::to_string(restUpgradeID) + " is not among the first two of its set";
    };
    const CRefRestUpgradeGroup* tableUpgrade = FindUpgrade(first, kTutorialTableUpgrade).first;
    // Step 21 reads this row's Index() through the pointer, so the test stops here if the row is
    // missing.
    ASSERT_NE(tableUpgrade, nullptr);
    // Has to come before the next line, which dereferences begin().
    ASSERT_FALSE(manager->GetRefCollections().empty());
    const CRefCollection& firstItem = *manager->GetRefCollections().begin()->second;

    // The check is kept as a function so that it runs in the final loop, where a failure can be
    // printed next to its step.
    struct Row {
        const char* step;
        std::function<std::string()> problem;
    };
    // The functions capture the locals above by reference and are called before the test returns,
    // so those locals are still alive. Where returns mix literals with built texts, the return
    // type is written out, since deduction needs the same type in every return.
    const std::vector<Row> rows = {
        {"0: the master takes orders at an order table open from the start",
         [&]() -> std::string {
             // Three things are needed together: the stage's serving flag, a master among the
             // cats, and one order table with no unlock condition. The first that is missing is
             // the one reported.
             if (!first.IsManagerServing()) return "the master does not serve";
             bool master = false;
             for (const auto& [id, cat] : manager->GetRefCats()) master |= cat->CatType() == kCatMaster;
             if (!master) return "no master cat";
             // The layout knows a building's component type and the table knows its unlock
             // condition, so the two are joined by ID.
             for (const auto& [id, building] : firstLayout)
                 if (building.type == "BuildingOrderTable" && manager->FindRefBuilding(id)->UnlockCondition() == 0) return "";
             return "no order table is open from the start";
         }},
        {"3: the menus are open and the menu icon exists",
         [&]() -> std::string {
             for (const auto& [id, building] : firstLayout)
                 if (building.type == "BuildingMenu" && manager->FindRefBuilding(id)->UnlockCondition() != 0)
                     return "menu " + std::to_string(id) + " is locked";
             return std::filesystem::exists(engine::DataFolders::BuiltIn() / "resources/Prefabs/MenuIcon.json")
                        ? ""
                        : "no Prefabs/MenuIcon";
         }},
        {"4: the first dish is affordable with the start coins", [&] { return affordableDish(first); }},
        {"5: the first table batch has boxes", [&] { return boxed(firstLayout, tablesOf(first, firstDish, 1, 1), "first-batch table"); }},
        {"7: the master cooks the first dish",
         [&]() -> std::string {
             return manager->FindRefCooking(manager->FindRefBuildingGroup(firstDish)->Cooking()) ? "" : "no dish row";
         }},
        {"11: level 6", [&] { return reachesLevel(6); }},
        {"13: the waiter upgrade is offered", [&] { return offered(kTutorialWaiterUpgrade); }},
        {"15: the waiter upgrade hires a staff cat",
         [&]() -> std::string {
             const CRefRestUpgrade* hire = manager->FindRefRestUpgrade(kTutorialWaiterUpgrade);
             // A missing row is tested first, then the effect's kind, and only then the cat type,
             // because ConditionValue2() has another meaning for other kinds.
             if (!hire || hire->ConditionType() != kUpgradeCatSpawn || hire->ConditionValue2() != kCatWaiter)
                 return "upgrade " + std::to_string(kTutorialWaiterUpgrade) + " hires no waiter";
             // ConditionValue1() is scaled so that 1000000 is one cat; 500000 would be half a cat
             // and is reported.
             return hire->ConditionValue1() >= 1000000 ? "" : "it hires less than one cat";
         }},
        {"16: level 10", [&] { return reachesLevel(10); }},
        {"17: level 13", [&] { return reachesLevel(13); }},
        {"19: the order-table upgrade is offered", [&] { return offered(kTutorialTableUpgrade); }},
        {"21: the order table it opens has a box",
         [&] {
             std::vector<int> ids;
             // Picks the buildings without a dish group whose unlock condition is this upgrade's
             // index. The layout then has to confirm that they are order tables; count() is asked
             // first because at() throws for an unknown ID.
             for (const CRefBuilding* b : BuildingsOf(first))
                 if (b->Group() == -1 && b->UnlockCondition() == tableUpgrade->Index() &&
                     firstLayout.count(b->BuildingID()) && firstLayout.at(b->BuildingID()).type == "BuildingOrderTable")
                     ids.push_back(b->BuildingID());
             return boxed(firstLayout, ids, "order table of the upgrade");
         }},
        {"22: level 25", [&] { return reachesLevel(kTutorialCompleteLevel); }},
        {"24, 25: the first stage is complete at level 25",
         [&]() -> std::string {
             // Level 25 must be enough to finish the stage, so a clear level of 25 passes and 26
             // does not.
             return first.ClearTotalLevel() <= kTutorialCompleteLevel ? "" : "its clear level is above 25";
         }},
        {"26: a second-stage dish is affordable and its group-3 tables have boxes",
         [&] {
             const std::string affordable = affordableDish(second);
             // The dish comes first: the boxes are checked only once affordableDish has found no
             // problem, and otherwise its text is returned.
             return affordable.empty() ? boxed(secondLayout, tablesOf(second, 3, 1, 99), "group-3 table") : affordable;
         }},
        {"28: a group-3 band opens a second batch of boxed tables",
         [&]() -> std::string {
             const CRefBuildingGroup* group = manager->FindRefBuildingGroup(3);
             auto* bands = group ? manager->FindRefBuildingGroupLevel(group->Level()) : nullptr;
             // Either of a band's two bonus columns may hold the value 2, and one such band
             // anywhere in the group is enough.
             bool opens = false;
             if (bands)
                 for (const auto& band : *bands) opens |= band->BonusType1() == 2 || band->BonusType2() == 2;
             if (!opens) return "no band of group 3 opens more tables";
             // Starting at order 2 leaves out the first batch. With only order 1 tables the list
             // is empty, which boxed reports as a problem.
             return boxed(secondLayout, tablesOf(second, 3, 2, 99), "second-batch group-3 table");
         }},
        {"30: the first collection item is the tip chance, affordable with the first stage's gems",
         [&]() -> std::string {
             if (firstItem.ConditionType() != kCollectionTipRate) return "the first item is not the tip chance";
             const CRefStageClearReward* reward = manager->FindRefStageClearReward(first.ClearReward());
             if (!reward) return "the first stage has no clear reward";
             // Adds up whichever of the three reward slots hold gems. Slots of (gem, 10), (another
             // type, 500) and (gem, 5) give 15, which buys an item costing 15 but not one costing
             // 16.
             int gems = 0;
             for (auto [type, amount] : {std::pair{reward->RewardType1(), reward->RewardAmount1()},
                                         {reward->RewardType2(), reward->RewardAmount2()},
                                         {reward->RewardType3(), reward->RewardAmount3()}})
                 if (type == kRewardGem) gems += amount;
             return gems >= firstItem.DefaultCost() ? "" : "the first stage's gems do not buy it";
         }},
        {"32: customers tip, and an item raises the tip",
         [&]() -> std::string {
             // The multiple must be configured and some item must be of the tip-value kind; here
             // that item may stand anywhere in the collection.
             if (!manager->FindRefCommonConfig("TipDefaultMultiple")) return "no \"TipDefaultMultiple\"";
             for (const auto& [id, item] : manager->GetRefCollections())
                 if (item->ConditionType() == kCollectionTipValue) return "";
             return "no tip-value item";
         }},
        {"34: the second stage's clear level is reachable",
         [&]() -> std::string {
             // Adds up the top levels of the second stage's dishes: 30 and 40 reach a clear level
             // of 70 but not 71.
             int total = 0;
             for (int group : GroupsOf(second)) total += MaxLevelOf(group);
             return total >= second.ClearTotalLevel() ? "" : "its dishes end below its clear level";
         }},
    };
    // A failed row does not stop the loop, so one run lists every blocked step along with the text
    // that explains it.
    for (const Row& row : rows) EXPECT_EQ(row.problem(), "") << row.step;
}
