#pragma once
#include "simulation/Building.h"

// An order table: closed until its restaurant upgrade is bought, then a box the player taps.
class BuildingOrderTable : public Building {
public:
    template <class Self = BuildingOrderTable>
    static constexpr auto Fields() { return Building::Fields<Self>(); }

    BuildingType Type() const override { return BuildingType::OrderTable; }
    void ProcessStageUpgrade() override;
    void SetState(BuildingState state, bool isSave) override;
};
