// Loading a stage: what the stage owns afterwards, first values against a save, refusals and
// the repairs of a bad save.
#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/StageUpgradeManager.h"
#include "simulation/WayPoint.h"
#include "tests/stage/StageWorld.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

class StageLoad : public StageWorld {};

TEST_F(StageLoad, FirstStageReportsItsSummary) {
    ASSERT_TRUE(Load(1001));
    EXPECT_TRUE(stage->IsLoaded());
    // One string pins the whole starting state, so a change in the stage's data, such as its first
    // coins or number of buildings, shows up here as well as a change of format.
    EXPECT_EQ(stage->Summary(),
              "stage 1001 round 0: coins 100, 2 groups, levels 0/70, 14 buildings, 6 upgrades offered, income 0/min");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, stage->Summary()));
    EXPECT_TRUE(stage->ActBehaviorManager()->Playing);
    EXPECT_EQ(stage->StageReward().size(), 3u);
    EXPECT_EQ(stage->StageSaveData()->name(), "1001_StageSaveData");
    EXPECT_EQ(stage->GetDefaultMenu(), 101);
}

TEST_F(StageLoad, RoundPrefixesTheSave) {
    // The round is set before the load because the save's name is settled while loading. Round 0
    // adds no prefix, as the test above shows, while round 1 puts 1R before the stage number.
    engine::PlayerPrefs::SetInt("StageRound", 1);
    ASSERT_TRUE(Load(1001));
    EXPECT_EQ(stage->StageSaveData()->name(), "1R1001_StageSaveData");
}

TEST_F(StageLoad, FirstValuesLoseToTheSave) {
    // 4.5 with exponent 3 is 4500 and replaces the first 100 coins. Group 2 and the cooking time
    // multiple are left out on purpose, to show that missing entries keep their first values of 0
    // and 1.
    data.Write("SaveData/1001_StageSaveData.json", R"({
  "_coin": {"Mantissa": 4.5, "Exponent": 3},
  "_groupLevels": {"1": 7},
  "_totalCookingSellPriceMultiple": 1.5,
  "_buildingStates": {"10102": 2}
})");
    ASSERT_TRUE(Load(1001));
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(4500));
    EXPECT_EQ(Group(1).CurrentLevel(), 7);
    EXPECT_EQ(Group(2).CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(stage->CurrentTotalCookingSellPriceMultiple(), 1.5f);
    EXPECT_FLOAT_EQ(stage->CurrentTotalCookingTimeMultiple(), 1.0f);
    // State 2 for building 10102 is read back as an activated table. It also reaches the group's
    // active count and the menu list, though nothing is bought in this test.
    EXPECT_EQ(Group(1).CookingTableBuildings()[0]->State(), BuildingState::Activate);
    EXPECT_EQ(Group(1).ActiveCount(), 1);
    EXPECT_EQ(stage->ActBehaviorManager()->MenuList(), std::vector<int>{101});
}

TEST_F(StageLoad, BadSaveValuesAreRepairedWithAWarning) {
    // Each value breaks a different limit: level 99 is cut to the group's maximum, -3 is raised to
    // 0, the interval 0.25 is raised to 1 s, and the unknown state 7 falls back to deactivated.
    data.Write("SaveData/1001_StageSaveData.json", R"({
  "_groupLevels": {"1": 99, "2": -3},
  "_customerSpawnInterval": 0.25,
  "_buildingStates": {"10102": 7, "10201": 1}
})");
    ASSERT_TRUE(Load(1001));
    EXPECT_EQ(Group(1).CurrentLevel(), Group(1).MaxLevel());
    EXPECT_EQ(Group(2).CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(stage->CustomerSpawnInterval(), 1.0f);
    EXPECT_EQ(Group(1).CookingTableBuildings()[0]->State(), BuildingState::Deactivate);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "building 10102 has the state 7"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "a customer interval below 1 s"));
    // The file is readable JSON with bad values in it, so it is repaired value by value and not
    // set aside as a damaged file.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "SaveData/1001_StageSaveData.json.damaged"));
}

TEST_F(StageLoad, AnUnknownStageIsRefusedAndTheRunningOneKept) {
    ASSERT_TRUE(Load(1001));
    // The object's address is kept so that the end of the test can tell an untouched stage from
    // one torn down and built again.
    engine::GameObject* objects = engine::GameObject::Find("StageObjects");
    // An empty optional means the callback has not run, which a plain bool could not tell apart
    // from a reported failure.
    std::optional<bool> report;
    stage->LoadStage(4242, [&](bool ok) { report = ok; });
    // No frame is run in between, so a refusal has to be reported before LoadStage returns.
    ASSERT_TRUE(report.has_value());
    EXPECT_FALSE(*report);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "stage 4242 has no row"));
    EXPECT_TRUE(stage->IsLoaded());
    EXPECT_EQ(stage->RefStageData()->StageID(), 1001);
    EXPECT_EQ(engine::GameObject::Find("StageObjects"), objects);
}

TEST_F(StageLoad, ALoadDuringALoadReplacesIt) {
    int reports = 0;
    stage->LoadStage(1001, [&](bool) { ++reports; });
    // One frame lets the first load get under way, so the second call meets a load in progress.
    world->Step();
    std::optional<bool> second;
    stage->LoadStage(1002, [&](bool ok) { second = ok; });
    world->RunUntil([&] { return second.has_value(); }, 30);
    // A few more frames give the replaced load time to report late. Its callback must not run at
    // all, neither with success nor with failure.
    world->RunFrames(5);
    EXPECT_EQ(reports, 0);
    ASSERT_TRUE(second.value_or(false));
    EXPECT_EQ(stage->RefStageData()->StageID(), 1002);
    // Stage 1001 has two groups and this one three, so groups left from the replaced load would
    // show in the count.
    EXPECT_EQ(stage->BuildingGroups().size(), 3u);
}

TEST_F(StageLoad, ReloadingMakesFreshObjectsAndKeepsMarkedChanges) {
    ASSERT_TRUE(Load(1001));
    // 100 first coins and 23 more make 123. Loading another stage and coming back can restore that
    // only through the save written when the first one is left.
    stage->IncreaseCoin(BigDecimal(23), false);
    ASSERT_TRUE(Load(1002));
    ASSERT_TRUE(Load(1001));
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(123)) << "a change of the stage left is written before it goes";
    // Stage objects are rebuilt at each load, but the Stage component itself stays the same single
    // one.
    EXPECT_EQ(engine::FindObjectsOfType<Stage>().size(), 1u);
}

TEST_F(StageLoad, IsLastStageCountsPositions) {
    struct Case { int stored; int index; bool last; };
    stage->StageIndexes = {1001, 1002, 1003};
    // The index counts from 1: 1002 is the second of three, and 1003 the third and last. A stored
    // number that is not in the list, such as 7, is answered with the list's size and counts as
    // last.
    for (const Case& c : {Case{1002, 2, false}, Case{1003, 3, true}, Case{7, 3, true}}) {
        engine::PlayerPrefs::SetInt("StageIndex", c.stored);
        int index = 0;
        EXPECT_EQ(stage->IsLastStage(index), c.last) << c.stored;
        EXPECT_EQ(index, c.index) << c.stored;
    }
    stage->StageIndexes.clear();
    // Starting at -1 proves that the call writes the index even for an empty list, where the
    // answer is 0 and last.
    int index = -1;
    EXPECT_TRUE(stage->IsLastStage(index));
    EXPECT_EQ(index, 0);
}

// A layout of the test's own in place of the built-in stage 1001.
class FixtureStage : public StageWorld {
protected:
    void SetUp() override {
        // The switch and both files are in place before the base set-up runs, so they are there
        // for whatever it prepares.
        useFixtureContent = true;
        // The seats stand in the order 2, 1, 3, two of them under an inactive parent and one with
        // a child of its own, so the order, the search of inactive branches and the hiding of
        // children can each be checked.
        content.Write("resources/Stage/Stage_1001.json", R"({"name": "Stage_1001", "children": [
  {"name": "Exit", "components": [{"type": "WayPointGuestExit"}]},
  {"name": "Area", "active": false, "children": [
    {"name": "Seat2", "components": [{"type": "WayPointOrder", "_linkedBuildingID": 10201, "groupIndex": 2}],
     "children": [{"name": "Gizmo"}]},
    {"name": "Seat1", "components": [{"type": "WayPointOrder", "_linkedBuildingID": 10201, "groupIndex": 1}]}
  ]},
  {"name": "Seat3", "components": [{"type": "WayPointOrder", "_linkedBuildingID": 10201, "groupIndex": 3}]},
  {"name": "Cook", "components": [{"type": "WayPointCooking", "_linkedBuildingID": 10112}]}
]})");
        // The second dish's buildings come before the first's to reveal any sorting by number.
        // Stray has an ID without a row, and Lonely is a cooking table whose ID belongs to no
        // group.
        content.Write("resources/Stage/Building_1001.json", R"({"name": "Building_1001", "children": [
  {"name": "Menu2", "components": [{"type": "BuildingMenu", "_buildingID": 10111}]},
  {"name": "Table2", "components": [{"type": "BuildingCookingTable", "_buildingID": 10112}]},
  {"name": "Menu1", "components": [{"type": "BuildingMenu", "_buildingID": 10101}]},
  {"name": "Table1", "components": [{"type": "BuildingCookingTable", "_buildingID": 10102}]},
  {"name": "Stray", "components": [{"type": "BuildingOrderTable", "_buildingID": 99999}]},
  {"name": "Lonely", "components": [{"type": "BuildingCookingTable", "_buildingID": 10201}]}
]})");
        StageWorld::SetUp();
    }
};

TEST_F(FixtureStage, MarkersAndGroupsFollowTheHierarchy) {
    ASSERT_TRUE(Load(1001));
    const auto& seats = stage->FindWayPoints(WayPointType::Order);
    ASSERT_EQ(seats.size(), 3u);
    // The markers keep the order of the hierarchy and are not sorted by their group index. The
    // first two also show that an inactive parent does not hide them from the search.
    EXPECT_EQ(seats[0]->GroupIndex(), 2);
    EXPECT_EQ(seats[1]->GroupIndex(), 1);
    EXPECT_EQ(seats[2]->GroupIndex(), 3);
    EXPECT_FALSE(engine::GameObject::Find("Gizmo")) << "a marker's children are hidden";
    EXPECT_TRUE(stage->FindWayPoints(WayPointType::Tip).empty());
    EXPECT_EQ(stage->GetTablePosCount(), 3);
    ASSERT_EQ(stage->BuildingGroups().size(), 2u);
    EXPECT_EQ(stage->BuildingGroups().begin()->first, 2) << "groups in the order their first building is met";
    // Six buildings are laid out, and the one without a row and the one without a group are
    // dropped with an error each, which leaves four.
    EXPECT_EQ(stage->Buildings().size(), 4u);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "building 99999 has no row"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "building 10201 is a cooking table without a group"));
    // The missing background is logged as an error, yet the load still succeeds.
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no StageBackground"));
    WayPoint* cook = stage->FindWayPoints(WayPointType::Cooking).front().get();
    // The marker is linked to table 10112, which belongs to the second dish, so it can cook 102
    // but not 101.
    EXPECT_TRUE(cook->IsProducibleCooking(102));
    EXPECT_FALSE(cook->IsProducibleCooking(101));
}

TEST_F(FixtureStage, AMissingKindAnswersTheStageRoot) {
    ASSERT_TRUE(Load(1001));
    // The fixture has an exit marker but none for entering, so the position falls back to the
    // stage root's and an error is logged.
    EXPECT_EQ(stage->GetEnterPos(), stage->StageObjectParent()->position());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no marker of kind"));
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

class SpawnCats : public StageWorld {};

TEST_F(SpawnCats, EachKindStartsAtItsMarkerAndStaffSpreadOverTheLeastUsed) {
    ASSERT_TRUE(Load(1001));
    auto positionOf = [&](WayPointType kind, size_t i) { return stage->FindWayPoints(kind)[i]->transform().position(); };
    auto spawn = [&](CatType type) {
        engine::GameObject* cat = engine::GameObject::Create("Cat");
        // A scale other than one makes the reset visible; a new object left at its default would
        // pass even if nothing were reset.
        cat->transform().SetLocalScale({2, 2, 2});
        stage->SpawnCat(cat, type);
        return cat;
    };
    engine::GameObject* master = spawn(CatType::Master);
    EXPECT_EQ(master->transform().position(), positionOf(WayPointType::MasterSpawn, 0));
    EXPECT_EQ(master->transform().parent(), stage->StageObjectParent());
    EXPECT_EQ(master->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(spawn(CatType::Customer)->transform().position(), positionOf(WayPointType::GuestEnter, 0));
    // Both chefs are spawned without moving or removing the first, so the choice has to rest on
    // how often each marker has been used.
    const engine::Vector3 first = spawn(CatType::Chef)->transform().position();
    const engine::Vector3 second = spawn(CatType::Chef)->transform().position();
    EXPECT_NE(first, second) << "the second chef takes the marker not used yet";
    engine::GameObject* none = spawn(CatType::None);
    EXPECT_EQ(none->transform().localScale(), (engine::Vector3{2, 2, 2})) << "other kinds are only parented";
    // There is nothing to compare afterwards: a null cat only has to be accepted without a crash.
    stage->SpawnCat(nullptr, CatType::Chef);
}

}  // namespace
}  // namespace stage_test
