#pragma once
#include "simulation/WayPoint.h"

// Marker kind CookingWait: where a cook waits for a busy cooking spot of that dish.
class WayPointCookingWait : public WayPoint {
public:
    template <class Self = WayPointCookingWait>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::CookingWait; }
    bool IsProducibleCooking(int cookID) const override { return LinkedGroupCooks(cookID); }
};
