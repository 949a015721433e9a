// Coins, prices and the restaurant-upgrade hooks of the running stage, and the writes of the
// stage save they cause.
#include <gtest/gtest.h>

#include "simulation/ActBehaviorManager.h"
#include "simulation/Actor.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "platform/engine/SavePoint.h"
#include "simulation/StageUpgradeManager.h"
#include "tests/stage/StageWorld.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

// Drives a loaded stage through its coin, price and upgrade calls, then checks the save object,
// the recording screens and the save file. A change marks the save dirty within the frame; a world
// step or a pause writes it and clears the mark, so the tests step before they expect a clean
// save. Seeded save files and replaced table rows go in before the stage is loaded, because
// loading reads them. The upgrade tests follow the same path from a bought upgrade to the
// buildings it opens.
class Coins : public StageWorld {
protected:
    std::filesystem::path SaveFile() const { return data.path() / "SaveData/1001_StageSaveData.json"; }
};

TEST_F(Coins, ChangesRoundUpAndAreWrittenOnceAtTheEndOfTheFrame) {
    ASSERT_TRUE(Load(1001));
    Save().SetCoin(BigDecimal(10), false);
    // The balance is kept whole: 10 + 0.3 = 10.3 is held as 11, not as 10.
    stage->IncreaseCoin(BigDecimal(0.3), false);
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(11));
    stage->IncreaseCoin(BigDecimal(5), false);
    EXPECT_TRUE(Save().IsDirty());
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "nothing is written inside the frame";
    world->Step();
    EXPECT_FALSE(Save().IsDirty());
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    // The file time from the first write is kept so that the later step can be shown to leave the
    // file alone.
    const auto written = std::filesystem::last_write_time(SaveFile());
    stage->IncreaseCoin(BigDecimal(0), false);
    EXPECT_FALSE(Save().IsDirty()) << "an unchanged balance writes nothing";
    world->Step();
    EXPECT_EQ(std::filesystem::last_write_time(SaveFile()), written);
    EXPECT_EQ(screens->mainRefreshes, 0) << "earnings refresh later";
}

TEST_F(Coins, FastForwardWritesAtMostOncePerWallWindowAndAlwaysAtPause) {
    ASSERT_TRUE(Load(1001));
    // The pacing clock is a local variable, so the test moves wall time by hand, apart from the
    // frames it steps. The lambda refers to this variable, which is why the pacing is reset before
    // the test returns.
    double wall = 100;
    engine::SavePoint::SetPacing({0.1, {}, [&] { return wall; }});
    stage->IncreaseCoin(BigDecimal(1), false);
    world->Step();
    EXPECT_FALSE(Save().IsDirty()) << "the first change is written at once";
    stage->IncreaseCoin(BigDecimal(1), false);
    // With a window of 0.1 s, 0.05 s after the first write is still inside it. The next 0.06 s
    // makes 0.11 s, so the step after that writes the waiting change.
    wall += 0.05;
    world->Step();
    EXPECT_TRUE(Save().IsDirty()) << "inside the window the write waits";
    wall += 0.06;
    world->Step();
    EXPECT_FALSE(Save().IsDirty());
    stage->IncreaseCoin(BigDecimal(1), false);
    // No wall time has passed since the last write, so a plain step would still hold this change
    // back. The pause does not wait for the window.
    world->NotifyPause(true);
    EXPECT_FALSE(Save().IsDirty()) << "a pause writes at once";
    engine::SavePoint::SetPacing({});
    // A second save object reads the file back, so the check covers what reached the disk and not
    // just the balance in memory. 103 is the three single coins on top of a starting balance of
    // 100.
    StageSaveData written("1001");
    written.Load();
    EXPECT_EQ(written._coin, BigDecimal(103));
}

TEST_F(Coins, SpendingRefreshesTheDisplaysEvenForNothing) {
    ASSERT_TRUE(Load(1001));
    // Spending nothing still refreshes all three displays once, unlike earning with the flag
    // false, which leaves the main display alone.
    stage->DecreaseCoin(BigDecimal(0));
    EXPECT_EQ(screens->mainRefreshes, 1);
    EXPECT_EQ(screens->buildingRefreshes, 1);
    EXPECT_EQ(screens->upgradeRefreshes, 1);
}

TEST_F(Coins, IncomePerMinuteOfOpenTables) {
    data.Write("SaveData/1001_StageSaveData.json", R"({"_buildingStates": {"10102": 2, "10103": 2}})");
    ASSERT_TRUE(Load(1001));
    // Dish 101: price 10, 3 s -> 20 per minute and table, two tables.
    EXPECT_EQ(stage->GetAllMenuPricePreMin(), BigDecimal(400));
    // The income is 10 coins x 20 dishes a minute x 2 tables = 400, while the price of the dish
    // itself stays 10 however many tables serve it.
    EXPECT_EQ(stage->GetMenuPrice(101), BigDecimal(10));
    // A dish id without a price answers 0 and does not fail.
    EXPECT_EQ(stage->GetMenuPrice(999), BigDecimal(0));
    // Both tables serve the same dish, so it counts once.
    EXPECT_EQ(stage->GetActiveMenuCount(), 1);
}

TEST_F(Coins, CustomerUpgradeShortensTheIntervalAndIsWritten) {
    ASSERT_TRUE(Load(1001));
    // GuestIntervalTimeSec 60000: a cut of 0.2 takes 1.2 s off the saved 6 s.
    stage->ProcessCustomerSapwnUpgrade(0.2f, 3);
    EXPECT_FLOAT_EQ(stage->CustomerSpawnInterval(), 4.8f);
    EXPECT_EQ(stage->ReserveCustomerSpawnCount(), 3);
    // The count passed in is added to the start count: 3 before the upgrade, 6 after it.
    EXPECT_EQ(stage->StartCustomerCount(), 6);
    EXPECT_TRUE(Save().IsDirty());
    world->Step();
    // Ten more cuts of 1.2 s would take 4.8 s far below zero. The fourth one already reaches the
    // floor of 1 s, and the rest stay there.
    for (int i = 0; i < 10; ++i) stage->ProcessCustomerSapwnUpgrade(0.2f, 0);
    EXPECT_FLOAT_EQ(stage->CustomerSpawnInterval(), 1.0f);
    world->Step();
    // The interval cannot move any more, so the start count going from 6 to 8 is the one change
    // left that can mark the save dirty.
    stage->ProcessCustomerSapwnUpgrade(0.2f, 2);
    EXPECT_FLOAT_EQ(stage->CustomerSpawnInterval(), 1.0f);
    EXPECT_EQ(stage->StartCustomerCount(), 8);
    EXPECT_TRUE(Save().IsDirty()) << "a raised start count at the 1 s floor is written";
    stage->ProcessCustomerSapwnUpgrade(0.2f, 0);
    // This step writes the raised count, so a dirty mark after the next call could come from that
    // call alone.
    world->Step();
    stage->ProcessCustomerSapwnUpgrade(0.2f, 0);
    EXPECT_FALSE(Save().IsDirty()) << "nothing changed, nothing written";
}

TEST_F(Coins, StaffAndSpeedHooks) {
    ASSERT_TRUE(Load(1001));
    // New staff are appended to the list, so everything from this index on was spawned by the
    // test.
    const size_t staffBefore = stage->ActBehaviorManager()->serveres.size();
    stage->SpawnActor(CatType::Chef, 2);
    stage->SpawnActor(CatType::Master, 1);
    std::vector<CatType> spawned;
    const auto& staff = stage->ActBehaviorManager()->serveres;
    for (size_t i = staffBefore; i < staff.size(); ++i) spawned.push_back(staff[i]->GetComponent<Actor>()->catType);
    EXPECT_EQ(spawned, (std::vector<CatType>{CatType::Chef, CatType::Chef, CatType::Master}));
    EXPECT_EQ(Save().GetServerCount(CatType::Chef), 2);
    // Spawning a master adds a cat to the stage but leaves its saved count at 0, while the two
    // chefs are counted.
    EXPECT_EQ(Save().GetServerCount(CatType::Master), 0);
    stage->ProcessSpeedUpgrade(CatType::Waiter, 1.2f);
    stage->ProcessSpeedUpgrade(CatType::Waiter, 1.5f);
    // Speed upgrades multiply: 1.2 and then 1.5 give 1.8, not the last value. Other staff types
    // keep their factor of 1.
    EXPECT_FLOAT_EQ(stage->GetSpeed(CatType::Waiter), 1.2f * 1.5f);
    EXPECT_FLOAT_EQ(stage->GetSpeed(CatType::Chef), 1.0f);
    stage->AddTotalCookingSellPriceMultiple(1.5f);
    EXPECT_FLOAT_EQ(stage->CurrentTotalCookingSellPriceMultiple(), 1.5f);
    // The multiplier reaches the group's price: 10 x 1.5 = 15.
    EXPECT_EQ(Group(1).CalcCookingSellPrice(), BigDecimal(15));
}

class Upgrades : public StageWorld {};

TEST_F(Upgrades, OffersAreTheFirstTwoNotBoughtOfEachSet) {
    // Set 1 of stage 1001 holds sequences 1 to 6 (rows 100101-100105, 100113).
    data.Write("SaveData/1001_StageSaveData.json", R"({"_stageUpgrades": {"100101": true, "100103": true}})");
    ASSERT_TRUE(Load(1001));
    const StageUpgradeGroupInfo& set = *stage->StageUpgradeManager()->StageUpgradeGroupInfos().Find(1);
    std::vector<int> offered;
    for (const StageUpgradeInfo* info : set.GetActiveStageUpgradeInfos()) offered.push_back(info->SortOrder());
    // Sequences 1 and 3 are bought, so the offers skip them and take 2 and 4, in order.
    EXPECT_EQ(offered, (std::vector<int>{2, 4}));
    EXPECT_EQ(set.GetCompleteStageUpgradeInfos().size(), 2u);
    EXPECT_EQ(set.FindStageUpgradeInfoByIndex(777), nullptr);
}

TEST_F(Upgrades, BuyingOpensTheLinkedBuildingsAndIsWritten) {
    ASSERT_TRUE(Load(1001));
    // Index 8 (row 100108) opens order table 10203 (a box) and its chair 10204 (directly).
    const StageUpgradeInfo* info = stage->StageUpgradeManager()->FindByIndex(8);
    ASSERT_TRUE(info);
    // A balance equal to the cost is enough to buy.
    Save().SetCoin(info->Cost(), false);
    EXPECT_TRUE(info->IsAbleUpgrade());
    // The lookup hands out a const pointer, hence the cast. Marking the upgrade as bought dirties
    // the save and ends its availability, but opening the buildings is left to ProcessUpgrade and
    // paying to DecreaseCoin.
    const_cast<StageUpgradeInfo*>(info)->SetUpgraded(true);
    EXPECT_TRUE(Save().IsDirty());
    EXPECT_FALSE(info->IsAbleUpgrade());
    stage->ProcessUpgrade();
    stage->DecreaseCoin(info->Cost());
    auto stateOf = [&](int id) {
        for (const auto& building : stage->Buildings())
            if (building->ID() == id) return building->State();
        // An id with no building on the stage also reads as Deactivate.
        return BuildingState::Deactivate;
    };
    EXPECT_EQ(stateOf(10203), BuildingState::Prepare);
    EXPECT_EQ(stateOf(10204), BuildingState::Activate);
    EXPECT_EQ(stateOf(10205), BuildingState::Deactivate);
    // Processing again must not push the box on from Prepare, so the call can be repeated after
    // each purchase.
    stage->ProcessUpgrade();
    EXPECT_EQ(stateOf(10203), BuildingState::Prepare) << "an open building does not change again";
}

TEST_F(Upgrades, UpgradeCostIsExactFromItsDecimalText) {
    using namespace YARQ::ReferenceTable;
    // The cost is the largest signed 64-bit value. A double has 53 bits of precision and would
    // round it up by one, so the text has to reach the decimal type without passing through
    // floating point.
    SetTable<CRefRestUpgradeGroup>({"100101;1;1;100301;1;1;9223372036854775807;T;D;I"},
                                   &CReferenceManager::RegistRefRestUpgradeGroup);
    ASSERT_TRUE(Load(1001));
    const StageUpgradeInfo* info = stage->StageUpgradeManager()->FindByIndex(1);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Cost(), BigDecimal("9223372036854775807"));
}

}  // namespace
}  // namespace stage_test
