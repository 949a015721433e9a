#include "simulation/BuildingOrderChair.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(BuildingOrderChair, BuildingOrderTable);

void BuildingOrderChair::ProcessStageUpgrade() {
    if (IsUpgradeDone()) SetState(BuildingState::Activate, true);
}
