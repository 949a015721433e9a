#pragma once
#include "simulation/WayPoint.h"

// Marker kind GuestEnter: where new customers are placed.
class WayPointGuestEnter : public WayPoint {
public:
    template <class Self = WayPointGuestEnter>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::GuestEnter; }
};
