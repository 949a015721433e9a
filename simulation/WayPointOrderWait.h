#pragma once
#include "simulation/WayPoint.h"

// Marker kind OrderWait: a place to wait in line when no seat is free.
class WayPointOrderWait : public WayPoint {
public:
    static constexpr auto Fields() { return WayPoint::Fields(); }

    WayPointType Type() const override { return WayPointType::OrderWait; }
};
