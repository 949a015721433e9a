/*
 * Opens a bought chair straight to Activate, so the inherited SetState skips its tutorial branch.
 */
#include "simulation/BuildingOrderChair.h"

void BuildingOrderChair::ProcessStageUpgrade() {
    if (IsUpgradeDone()) SetState(BuildingState::Activate, true);
}
