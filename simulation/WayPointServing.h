#pragma once
#include "simulation/WayPoint.h"

// Marker kind None: filed under None; no behaviour asks for it.
class WayPointServing : public WayPoint {
public:
    static constexpr auto Fields() { return WayPoint::Fields(); }

};
