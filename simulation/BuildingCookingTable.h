#pragma once
#include "simulation/Building.h"

// A cooking table of a dish group; once open, its dish can be ordered.
class BuildingCookingTable : public Building {
public:
    static constexpr auto Fields() { return Building::Fields(); }

    BuildingType Type() const override { return BuildingType::CookingTable; }
    void SetState(BuildingState state, bool isSave) override;
};
