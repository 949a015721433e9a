#pragma once
#include "simulation/WayPoint.h"

// Marker kind OrderWait: a place to wait in line when no seat is free.
class WayPointOrderWait : public WayPoint {
public:
    template <class Self = WayPointOrderWait>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::OrderWait; }
};
