#pragma once
#include "simulation/WayPoint.h"

// Marker kind Placement: the serving-bar spot of a dropoff group where a dish is placed and picked up.
class WayPointPlacement : public WayPoint {
public:
    int groupIndex = 0;

    template <class Self = WayPointPlacement>
    static constexpr auto Fields() {
        return engine::FieldList(WayPoint::Fields<Self>(), engine::F("groupIndex", &Self::groupIndex));
    }

    WayPointType Type() const override { return WayPointType::Placement; }
    int GroupIndex() const override { return groupIndex; }
    bool IsSameGroup(int index) const override { return index == groupIndex; }
};
