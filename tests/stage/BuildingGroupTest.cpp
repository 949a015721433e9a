// The level model of a dish group: the worked example of activation and level-ups as a golden
// table, cooking times, and the opening of cooking tables in batches.
#include <gtest/gtest.h>

#include "online/services/AccountManager.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "tests/stage/StageWorld.h"

namespace stage_test {
namespace {

using namespace YARQ::ReferenceTable;

// Stage 1001's first group cooks dish 101 with level bands 1; the example's numbers replace
// the dish, the group and the bands.
class GroupExample : public StageWorld {
protected:
    // The tables are replaced before Load, so the stage is built from the example's rows. The
    // million coins keep money from being the limit in the level-up test.
    void SetUp() override {
        StageWorld::SetUp();
        SetTable<CRefCooking>({"101;Cooking_Name_101;Cook;30000;10;100;1;1;0", "102;Cooking_Name_102;Cook;40000;25;60;1;1;0"},
                              &CReferenceManager::RegistRefCooking);
        SetTable<CRefBuildingGroupLevel>({"1;0;0;1;9;1100000;1150000;0;0;0;;0;0;",
                                          "1;0;1;10;24;1080000;1200000;5;1;2000000;;2;0;",
                                          "2;0;0;1;30;1100000;1150000;0;0;0;;0;0;"},
                                         &CReferenceManager::RegistRefBuildingGroupLevel);
        ASSERT_TRUE(Load(1001));
        Save().SetCoin(BigDecimal(1000000), false);
    }
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
};

// The level-ups here run while the first table is still a closed box: activation alone is enough
// to allow them.
TEST_F(GroupExample, ActivationAndLevelUpsFollowTheWorkedExample) {
    BuildingGroup& group = Group(1);
    EXPECT_EQ(group.CurrentLevel(), 0);
    // At level 0 the cost and price already read as they will at level 1. Activation itself
    // charges a separate 50 coins, so the first level-up still costs 100.
    EXPECT_EQ(group.CurrentLevelUpCost(), BigDecimal(100));
    EXPECT_EQ(group.CurrentCookingSellPrice(), BigDecimal(10));
    ASSERT_TRUE(group.TryBuildingGroupActive());
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(1000000 - 50));
    EXPECT_EQ(group.CurrentLevel(), 1);
    EXPECT_EQ(group.CurrentLevelUpCost(), BigDecimal(100));
    EXPECT_EQ(group.CurrentCookingSellPrice(), BigDecimal(10));
    // Read after the activation and before the first level-up, so the difference checked below
    // comes from level-ups alone.
    const int64_t gemsBefore = AccountManager::Instance().Cash();

    struct Row { int level; int paid; int cost; int price; };
    // Costs grow by 1.15 and are rounded up at each level, not once at the end: 115 x 1.15 =
    // 132.25 gives 133, and so on to 311 at level 9. Level 10 belongs to the second band: 311 x
    // 1.2 = 373.2 gives 374. The price there takes the band's doubling as well: 29 x 1.08 x 2 =
    // 62.64 gives 63.
    const Row golden[] = {{2, 100, 115, 12}, {3, 115, 133, 14}, {9, -1, 311, 29}, {10, 311, 374, 63}};
    // Climbs unmeasured to one level below the row, then measures a single level-up. For the row
    // of level 9 that means going from 3 to 8 first.
    for (const Row& row : golden) {
        while (group.CurrentLevel() < row.level - 1) ASSERT_TRUE(group.TryBuildGroupLevelUp());
        const BigDecimal before = stage->CurrentCoin();
        ASSERT_TRUE(group.TryBuildGroupLevelUp());
        EXPECT_EQ(group.CurrentLevel(), row.level);
        // A paid value of -1 marks a row whose payment is not compared.
        if (row.paid >= 0) {
            EXPECT_EQ(before - stage->CurrentCoin(), BigDecimal(row.paid)) << row.level;
        }
        EXPECT_EQ(group.CurrentLevelUpCost(), BigDecimal(row.cost)) << row.level;
        EXPECT_EQ(group.CurrentCookingSellPrice(), BigDecimal(row.price)) << row.level;
    }
    // The five gems are paid once, on reaching the band that starts at level 10.
    EXPECT_EQ(AccountManager::Instance().Cash(), gemsBefore + 5);
    EXPECT_EQ(group.CookingTableBuildings()[1]->State(), BuildingState::Prepare) << "the band's bonus opens the next table";

    while (group.CurrentLevel() < 24) ASSERT_TRUE(group.TryBuildGroupLevelUp());
    // The maximum is the end of the group's last band. Coins are still plentiful here, so the
    // refusals below come from the level alone.
    EXPECT_EQ(group.MaxLevel(), 24);
    EXPECT_TRUE(group.IsMaxLevel());
    EXPECT_FALSE(group.IsAbleLevelUp());
    EXPECT_FALSE(group.TryBuildGroupLevelUp());
    EXPECT_EQ(group.CurrentLevel(), 24);
}

// Tests both sides of the activation price: 49 coins are refused, exactly 50 are accepted and
// leave 0. The last level-up fails for lack of coins, not because the box is closed.
TEST_F(GroupExample, TooFewCoinsChangeNothing) {
    BuildingGroup& group = Group(1);
    Save().SetCoin(BigDecimal(49), false);
    EXPECT_FALSE(group.IsAbleActive());
    EXPECT_FALSE(group.TryBuildingGroupActive());
    Save().SetCoin(BigDecimal(50), false);
    ASSERT_TRUE(group.TryBuildingGroupActive());
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(0));
    EXPECT_TRUE(group.IsActive()) << "a closed box counts as active";
    EXPECT_EQ(group.ActiveCount(), 0);
    EXPECT_FALSE(group.TryBuildGroupLevelUp());
}

// The dish time is in ten-thousandths of a second and is multiplied by both factors before
// rounding. 45000 x 0.8 x 0.9 gives 3.24 s, so 3.3. A value already on a tenth, such as 2.7, must
// not be pushed up to 2.8.
TEST_F(GroupExample, CookingTimeIsRoundedUpToATenth) {
    struct Case { int dishTime; float total; float group; float seconds; };
    const Case cases[] = {{30000, 1, 1, 3.0f}, {30000, 1, 0.9f, 2.7f}, {45000, 0.8f, 0.9f, 3.3f}, {30400, 1, 1, 3.1f},
                          {30399, 1, 1, 3.1f}};
    for (const Case& c : cases) {
        // The dish row is swapped while the stage stays loaded, so the group has to read its time
        // from the current table on each call.
        SetTable<CRefCooking>({"101;Cooking_Name_101;Cook;" + std::to_string(c.dishTime) + ";10;100;1;1;0"},
                              &CReferenceManager::RegistRefCooking);
        Save().SetTotalCookingTimeMultiple(c.total, false);
        Save().SetGroupCookingTimeMultiple(Group(1).ID(), c.group, false);
        EXPECT_NEAR(Group(1).CurrentCookingTime(), c.seconds, 1e-5) << c.dishTime << " x " << c.total << " x " << c.group;
    }
}

TEST_F(GroupExample, BandLookups) {
    BuildingGroup& group = Group(1);
    EXPECT_EQ(group.FindRefBuildingGroupLevel(5)->StartLevel(), 1);
    EXPECT_EQ(group.FindRefBuildingGroupLevel(10)->StartLevel(), 10);
    EXPECT_EQ(group.FindRefBuildingGroupLevel(99)->StartLevel(), 10) << "above every band: the last";
    // The next band is the one after the band holding the level. From the last band there is none,
    // and callers must expect null.
    EXPECT_EQ(group.FindNextRefBuildingGroupLevel(3)->StartLevel(), 10);
    EXPECT_EQ(group.FindNextRefBuildingGroupLevel(10), nullptr);
    EXPECT_EQ(group.MaxStarCount(), 0);
}

// Group 3 of stage 1002 with its three tables at Orders 1, 1 and 2.
class TableBatches : public StageWorld {};

TEST_F(TableBatches, OneCallOpensTheFirstClosedTableAndItsOrder) {
    // The rows are collected in full before SetTable runs, so the loop never walks a table that is
    // being replaced. Only the three Orders change; the other fields are written back as read.
    std::vector<std::string> rows;
    for (const auto& [id, row] : References().GetRefBuildings()) {
        int order = row->Order();
        if (id == 20102 || id == 20103) order = 1;
        if (id == 20104) order = 2;
        rows.push_back(std::to_string(id) + ";" + std::to_string(row->Group()) + ";" + std::to_string(order) + ";" +
                       std::to_string(row->UnlockCondition()));
    }
    SetTable<CRefBuilding>(rows, &CReferenceManager::RegistRefBuilding);
    ASSERT_TRUE(Load(1002));
    BuildingGroup& group = Group(3);
    const auto& tables = group.CookingTableBuildings();
    ASSERT_EQ(tables.size(), 3u);
    // Reads the states afresh on each call, in the order of the group's table list.
    auto states = [&] {
        std::vector<BuildingState> out;
        for (const auto& table : tables) out.push_back(table->State());
        return out;
    };
    using S = BuildingState;
    // The first call opens two tables because they share Order 1; the second opens the one at
    // Order 2. With nothing left closed, the third changes nothing and shows no further box, hence
    // three boxes in total.
    group.OpenNextCookingTable();
    EXPECT_EQ(states(), (std::vector<S>{S::Prepare, S::Prepare, S::Deactivate}));
    group.OpenNextCookingTable();
    EXPECT_EQ(states(), (std::vector<S>{S::Prepare, S::Prepare, S::Prepare}));
    group.OpenNextCookingTable();
    EXPECT_EQ(states(), (std::vector<S>{S::Prepare, S::Prepare, S::Prepare}));
    EXPECT_EQ(screens->shownBoxes, 3);
}

}  // namespace
}  // namespace stage_test
