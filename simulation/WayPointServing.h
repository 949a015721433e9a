#pragma once
#include "simulation/WayPoint.h"

// Marker kind None: filed under None; no behaviour asks for it.
class WayPointServing : public WayPoint {
public:
    template <class Self = WayPointServing>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

};
