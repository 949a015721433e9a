#pragma once
#include "simulation/Building.h"

// A rest place of the staff: opens with its upgrade (through a box when it has one); once open
// it no longer answers taps.
class BuildingRestPlace : public Building {
public:
    template <class Self = BuildingRestPlace>
    static constexpr auto Fields() { return Building::Fields<Self>(); }

    BuildingType Type() const override { return BuildingType::RestPlace; }
    void ProcessStageUpgrade() override;
    void SetState(BuildingState state, bool isSave) override;
};
