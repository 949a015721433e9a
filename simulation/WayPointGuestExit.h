#pragma once
#include "simulation/WayPoint.h"

// Marker kind GuestExit: where customers leave; usable even while claimed or hidden.
class WayPointGuestExit : public WayPoint {
public:
    template <class Self = WayPointGuestExit>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::GuestExit; }
    bool IsUseAble() const override { return true; }
};
