#pragma once
#include "simulation/Building.h"

// A cooking table of a dish group; once open, its dish can be ordered.
class BuildingCookingTable : public Building {
public:
    template <class Self = BuildingCookingTable>
    static constexpr auto Fields() { return Building::Fields<Self>(); }

    BuildingType Type() const override { return BuildingType::CookingTable; }
    void SetState(BuildingState state, bool isSave) override;
};
