#pragma once
#include "simulation/WayPoint.h"

// Marker kind Tip: the table-side spot of a seat's group where the served dish and the tip are put.
class WayPointTip : public WayPoint {
public:
    int groupIndex = 0;

    template <class Self = WayPointTip>
    static constexpr auto Fields() {
        return engine::FieldList(WayPoint::Fields<Self>(), engine::F("groupIndex", &Self::groupIndex));
    }

    WayPointType Type() const override { return WayPointType::Tip; }
    int GroupIndex() const override { return groupIndex; }
    bool IsSameGroup(int index) const override { return index == groupIndex; }
};
