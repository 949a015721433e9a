// The built-in stage layouts: every stage loads without an error and carries what the actors
// and the buildings rely on.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/WayPoint.h"
#include "tests/stage/StageWorld.h"

namespace stage_test {
namespace {

// The test parameter is a stage ID, read by GetParam() in each TEST_P. StageWorld supplies Load
// and the loaded stage, log and data that the bodies use.
class AuthoredStage : public StageWorld, public ::testing::WithParamInterface<int> {};

// Looks at direct children only, and one child must meet all three conditions: the name, the layer
// and the collider. An "Obstacle" child on another layer does not count, and neither does one
// nested deeper.
bool HasObstacle(const Building& building) {
    const engine::Transform& root = building.transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::GameObject& child = root.GetChild(i)->gameObject();
        if (child.name() == "Obstacle" && child.layer() == engine::LayerMask::NameToLayer("Obstacle") &&
            child.GetComponent<widgets::BoxCollider>())
            return true;
    }
    return false;
}

TEST_P(AuthoredStage, LoadsCleanlyWithEveryMarkerTheActorsNeed) {
    const int stageID = GetParam();
    ASSERT_TRUE(Load(stageID));
    // EXPECT instead of ASSERT, so one run prints the text of each error the load logged, not just
    // the first.
    for (const auto& entry : log.entries())
        EXPECT_NE(entry.level, engine::Log::Level::Error) << entry.text;
    EXPECT_TRUE(stage->AstarPath());
    EXPECT_TRUE(stage->Background());
    for (WayPointType kind : {WayPointType::Cooking, WayPointType::CookingWait, WayPointType::Ordered,
                              WayPointType::EmployeeSpawn, WayPointType::Order, WayPointType::OrderWait,
                              WayPointType::GuestMove, WayPointType::GuestEnter, WayPointType::GuestExit,
                              WayPointType::CookingDropoff, WayPointType::Tip, WayPointType::MasterSpawn,
                              WayPointType::ChefSpawn, WayPointType::WaiterSpawn, WayPointType::RestPlace,
                              WayPointType::Placement})
        EXPECT_FALSE(stage->FindWayPoints(kind).empty()) << "kind " << static_cast<int>(kind);

    // Every seat's group has its Ordered and Tip markers, on the same order table.
    for (const auto& seat : stage->FindWayPoints(WayPointType::Order)) {
        // A marker pairs with the seat only if both the group and the linked table match. A Tip
        // marker of the right group on a neighbouring table therefore leaves the seat unpaired.
        // One match is enough, since the flag is or-ed over all points of the kind.
        for (WayPointType kind : {WayPointType::Ordered, WayPointType::Tip}) {
            bool paired = false;
            for (const auto& point : stage->FindWayPoints(kind))
                paired |= point->IsSameGroup(seat->GroupIndex()) && point->LinkedBuildingID() == seat->LinkedBuildingID();
            EXPECT_TRUE(paired) << "seat of group " << seat->GroupIndex();
        }
        // Must stop the test on a seat without a table, because the next line dereferences the
        // link.
        ASSERT_TRUE(seat->LinkedBuilding());
        EXPECT_EQ(seat->LinkedBuilding()->Type(), BuildingType::OrderTable);
    }
    // Every dish cooks somewhere, and its dropoff has a placement.
    for (const auto& [value, group] : stage->BuildingGroups()) {
        // The Cooking and CookingWait markers are looked up per table, among the table's own way
        // points. A second table of the group is not covered by the markers of the first. The set
        // ignores duplicates, so several markers of one kind are fine.
        for (const auto& table : group->CookingTableBuildings()) {
            std::set<WayPointType> kinds;
            for (const auto& point : table->WayPoints()) kinds.insert(point->Type());
            EXPECT_TRUE(kinds.count(WayPointType::Cooking) && kinds.count(WayPointType::CookingWait)) << table->ID();
        }
        // Here the group as a whole is checked, over the markers of the entire stage. The dropoff
        // must carry exactly this group's index, while the placement is asked through IsSameGroup.
        bool dropoff = false, placement = false;
        for (const auto& point : stage->FindWayPoints(WayPointType::CookingDropoff)) dropoff |= point->GroupIndex() == value;
        for (const auto& point : stage->FindWayPoints(WayPointType::Placement)) placement |= point->IsSameGroup(value);
        EXPECT_TRUE(dropoff && placement) << "group " << value;
    }
    // Boxes with their clips where a building opens from a box; obstacles everywhere.
    for (const auto& building : stage->Buildings()) {
        EXPECT_TRUE(HasObstacle(*building)) << building->ID();
        // Cooking and order tables need a box in any case, a rest place only when its unlock
        // condition is not 0. A rest place with condition 0, like the remaining types, gets no
        // check beyond the obstacle.
        const bool boxed = building->Type() == BuildingType::CookingTable || building->Type() == BuildingType::OrderTable ||
                           (building->Type() == BuildingType::RestPlace && building->UnlockCondition() != 0);
        if (!boxed) continue;
        // These three steps are ASSERTs because each result is dereferenced by a later line: the
        // box object, its Animation, then the two clips. A failure ends the test, so buildings
        // after the failing one go unchecked.
        ASSERT_TRUE(building->PrepareObject()) << building->ID();
        auto* box = building->PrepareObject()->GetComponent<engine::Animation>();
        ASSERT_TRUE(box) << building->ID();
        ASSERT_TRUE(box->GetClip(Building::BoxIdleClip) && box->GetClip(Building::BoxOpenClip)) << building->ID();
        // The idle clip repeats for as long as the box stays closed. The opening clip must run
        // once, since a looping clip has no end after which the building could open.
        EXPECT_TRUE(box->GetClip(Building::BoxIdleClip)->loop);
        EXPECT_FALSE(box->GetClip(Building::BoxOpenClip)->loop);
    }
}

// With every building open, every marker a cat walks to stands on a walkable node that the
// entrance reaches (tip markers lie on the tables: dishes and tips are put there, nobody walks
// there); the looks the cats ask for and the order counts are there.
TEST_P(AuthoredStage, EveryMarkerIsReachableAndTheCatsLooksAndOrdersExist) {
    const int stageID = GetParam();
    ASSERT_TRUE(Load(stageID));
    // The stage is loaded twice. The first load only supplies the building IDs, from which a save
    // file is written with state 2 for each one; the second load then starts from that save. IDs
    // 20102 and 20103 would give "20102": 2, "20103": 2, with the comma only between entries, as
    // JSON demands.
    std::string states;
    for (const auto& building : stage->Buildings())
        states += (states.empty() ? "" : ", ") + ("\"" + std::to_string(building->ID()) + "\": 2");
    data.Write("SaveData/" + std::to_string(stageID) + "_StageSaveData.json", "{\"_buildingStates\": {" + states + "}}");
    ASSERT_TRUE(Load(stageID));
    // Fetched again after the second load, and scanned before the first query, so that walkability
    // is judged with the buildings open.
    pathfinding::PathGrid* grid = stage->AstarPath();
    ASSERT_TRUE(grid);
    grid->Scan();
    const engine::Vector3 entrance = stage->GetEnterPos();
    // Kinds are visited by number, so a kind numbered above 17 needs a higher bound here. A kind
    // without markers passes silently in this loop; the test above is the one that looks for empty
    // kinds.
    for (int kind = 1; kind <= 17; ++kind)
        for (const auto& point : stage->FindWayPoints(static_cast<WayPointType>(kind))) {
            if (point->Type() == WayPointType::Tip) continue;
            const engine::Vector3 at = point->transform().position();
            // Two separate questions: a marker on a free node walled in by tables is walkable and
            // still fails the second check.
            EXPECT_TRUE(grid->IsWalkable(at)) << "stage " << stageID << " marker " << point->gameObject().name();
            EXPECT_TRUE(grid->IsReachable(entrance, at)) << "stage " << stageID << " marker " << point->gameObject().name();
        }
    const auto* row = stage->RefStageData();
    // The order range must start at 1 or more and may consist of a single value, since minimum and
    // maximum can be equal.
    EXPECT_LE(1, row->OrderMin());
    EXPECT_LE(row->OrderMin(), row->OrderMax());
    EXPECT_TRUE(References().FindRefCat(row->ChefID()));
    EXPECT_TRUE(References().FindRefCat(row->AlbaID()));
    // Looks through the whole cat table, not just this stage's cats, for at least one cat of each
    // type.
    bool master = false, customer = false;
    for (const auto& [id, cat] : References().GetRefCats()) {
        master |= cat->CatType() == static_cast<int>(CatType::Master);
        customer |= cat->CatType() == static_cast<int>(CatType::Customer);
    }
    EXPECT_TRUE(master && customer);
}

// Both TEST_P bodies run once per ID, six tests in all. A new built-in layout is covered once its
// ID is added here.
INSTANTIATE_TEST_SUITE_P(BuiltIn, AuthoredStage, ::testing::Values(1001, 1002, 1003));

// Opening a closed box: the animation plays, then the building opens and its dish can be
// ordered; the marker over the box goes.
class BoxOpening : public StageWorld {};

// Follows one table through its states. Activating the group puts the first cooking table in
// Prepare and shows its box. TryActive hides the box marker at once, but the state changes only
// when the animation has run. At 60 frames a second, the 60 frames below give it one second.
TEST_F(BoxOpening, ATappedBoxOpensAfterItsAnimation) {
    ASSERT_TRUE(Load(1001));
    BuildingGroup& group = Group(1);
    Save().SetCoin(ProjectQZR::Shared::BigDecimal(1000), false);
    ASSERT_TRUE(group.TryBuildingGroupActive());
    Building* table = group.CookingTableBuildings()[0].get();
    ASSERT_EQ(table->State(), BuildingState::Prepare);
    EXPECT_EQ(screens->shownBoxes, 1);
    table->TryActive();
    EXPECT_EQ(screens->hiddenBoxes, 1);
    world->Step();
    EXPECT_EQ(table->State(), BuildingState::Prepare) << "the box animation runs first";
    world->RunFrames(60);
    EXPECT_EQ(table->State(), BuildingState::Activate);
    EXPECT_EQ(stage->ActBehaviorManager()->MenuList(), std::vector<int>{101});
    // Counts opened tables only. While the box was still closed, this count was 0 although the
    // group already counted as active.
    EXPECT_EQ(group.ActiveCount(), 1);
    for (const auto& point : table->WayPoints()) EXPECT_TRUE(point->gameObject().activeSelf());
}

TEST_F(BoxOpening, TutorialStepsAroundTheBox) {
    struct Case { int step; int after; };
    // Step 26 has to stay last: the check after the loop continues in the world that this case
    // leaves behind. Each case loads the stage again, so its group starts closed.
    for (const Case& c : {Case{5, 7}, Case{20, 20}, Case{26, 26}}) {
        ASSERT_TRUE(Load(1001));
        TutorialManager::Instance().SetTutorialStep(c.step);
        Save().SetCoin(ProjectQZR::Shared::BigDecimal(1000), false);
        ASSERT_TRUE(Group(1).TryBuildingGroupActive());
        Building* table = Group(1).CookingTableBuildings()[0].get();
        table->TryActive();
        if (c.step == 26) {
            world->Step();
            EXPECT_EQ(table->State(), BuildingState::Activate) << "step 26 does not wait for the box";
        }
        world->RunFrames(60);
        EXPECT_EQ(table->State(), BuildingState::Activate) << c.step;
        EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), c.after) << c.step;
    }
    // Case 26 has run 61 frames by now, about 1.02 s, which is why the loop still saw step 26.
    // Another 100 frames bring it to about 2.7 s, past the 1.5 s delay.
    world->RunFrames(100);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 27) << "step 27 follows 1.5 s later";
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

class LevelUpEffects : public StageWorld {};

// Times follow from 60 frames a second: the second call comes at 0.15 s and is dropped, the third
// at 0.25 s and plays. The dropped call does not restart the gate, or the third, only 0.1 s after
// it, would be refused too.
TEST_F(LevelUpEffects, AtMostOnePerTwiceTheIntervalAndGoneWhenTheyEnd) {
    ASSERT_TRUE(Load(1001));
    Building* menu = Group(1).MenuBuilding();
    ASSERT_TRUE(menu);
    menu->PlayLevelUpFX();
    EXPECT_EQ(menu->LiveLevelUpEffectCount(), 1u);
    world->RunFrames(9);
    menu->PlayLevelUpFX();
    EXPECT_EQ(menu->LiveLevelUpEffectCount(), 1u) << "0.15 s later: still gated";
    world->RunFrames(6);
    menu->PlayLevelUpFX();
    EXPECT_EQ(menu->LiveLevelUpEffectCount(), 2u);
    // Two more seconds, enough for both clones to finish. The count drops without any further call
    // on the building.
    world->RunFrames(120);
    EXPECT_EQ(menu->LiveLevelUpEffectCount(), 0u) << "a clone goes once its particles stop";
}

}  // namespace
}  // namespace stage_test
