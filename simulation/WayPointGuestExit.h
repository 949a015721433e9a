#pragma once
#include "simulation/WayPoint.h"

// Marker kind GuestExit: where customers leave; usable even while claimed or hidden.
class WayPointGuestExit : public WayPoint {
public:
    static constexpr auto Fields() { return WayPoint::Fields(); }

    WayPointType Type() const override { return WayPointType::GuestExit; }
    bool IsUseAble() const override { return true; }
};
