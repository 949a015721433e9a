#pragma once
#include "simulation/WayPoint.h"

// Marker kind Order: a customer's seat; its group pairs it with the Ordered and Tip markers of its table.
class WayPointOrder : public WayPoint {
public:
    int groupIndex = 0;

    template <class Self = WayPointOrder>
    static constexpr auto Fields() {
        return engine::FieldList(WayPoint::Fields<Self>(), engine::F("groupIndex", &Self::groupIndex));
    }

    WayPointType Type() const override { return WayPointType::Order; }
    int GroupIndex() const override { return groupIndex; }
    bool IsSameGroup(int index) const override { return index == groupIndex; }
};
