#pragma once
#include "simulation/WayPoint.h"

// Marker kind GuestEnter: where new customers are placed.
class WayPointGuestEnter : public WayPoint {
public:
    static constexpr auto Fields() { return WayPoint::Fields(); }

    WayPointType Type() const override { return WayPointType::GuestEnter; }
};
