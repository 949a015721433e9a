#pragma once
#include "simulation/BuildingOrderTable.h"

// A chair of an order table: opens directly, without a box, once its upgrade is bought.
class BuildingOrderChair : public BuildingOrderTable {
public:
    template <class Self = BuildingOrderChair>
    static constexpr auto Fields() { return Building::Fields<Self>(); }

    BuildingType Type() const override { return BuildingType::OrderChair; }
    void ProcessStageUpgrade() override;
};
