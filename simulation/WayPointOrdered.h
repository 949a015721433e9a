#pragma once
#include "simulation/WayPoint.h"

// Marker kind Ordered: where staff stand to take an order or hand over a dish at the table group of a seat.
class WayPointOrdered : public WayPoint {
public:
    int groupIndex = 0;

    template <class Self = WayPointOrdered>
    static constexpr auto Fields() {
        return engine::FieldList(WayPoint::Fields<Self>(), engine::F("groupIndex", &Self::groupIndex));
    }

    WayPointType Type() const override { return WayPointType::Ordered; }
    int GroupIndex() const override { return groupIndex; }
    bool IsSameGroup(int index) const override { return index == groupIndex; }
};
