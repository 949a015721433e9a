#pragma once
#include "simulation/WayPoint.h"

// Marker kind CookingPickup: a pick-up spot; no behaviour asks for it.
class WayPointCookingPickup : public WayPoint {
public:
    int groupIndex = 0;

    template <class Self = WayPointCookingPickup>
    static constexpr auto Fields() {
        return engine::FieldList(WayPoint::Fields<Self>(), engine::F("groupIndex", &Self::groupIndex));
    }

    WayPointType Type() const override { return WayPointType::CookingPickup; }
    int GroupIndex() const override { return groupIndex; }
};
