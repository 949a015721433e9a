/*
 * Adds the group's dish to the stage's orderable menu each time a table becomes Activate, on load
 * as well as after a tap.
 */
#include "simulation/BuildingCookingTable.h"

#include "simulation/ActBehaviorManager.h"
#include "simulation/BuildingGroup.h"
#include "simulation/Stage.h"

void BuildingCookingTable::SetState(BuildingState state, bool isSave) {
    Building::SetState(state, isSave);
    // A table without a group has no dish to add.
    if (state != BuildingState::Activate || !Group()) return;
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->ActBehaviorManager()) stage->ActBehaviorManager()->AddMenu(Group()->ProducibleCookingID());
}
