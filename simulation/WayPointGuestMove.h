#pragma once
#include "simulation/WayPoint.h"

// Marker kind GuestMove: the point customers walk to after entering; usable even while claimed or hidden.
class WayPointGuestMove : public WayPoint {
public:
    template <class Self = WayPointGuestMove>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::GuestMove; }
    bool IsUseAble() const override { return true; }
};
