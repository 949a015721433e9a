/*
 * Opens a bought rest place, through Prepare when it has a PrepareObject, otherwise directly.
 */
#include "simulation/BuildingRestPlace.h"

#include "platform/engine/Collider.h"

void BuildingRestPlace::ProcessStageUpgrade() {
    if (!IsUpgradeDone()) return;
    SetState(PrepareObject() ? BuildingState::Prepare : BuildingState::Activate, true);
}

void BuildingRestPlace::SetState(BuildingState state, bool isSave) {
    // Only Activate turns the colliders off; in Prepare they must still catch the tap that opens
    // the box.
    if (state == BuildingState::Activate)
        for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
    Building::SetState(state, isSave);
}
