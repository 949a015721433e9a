#pragma once
#include "simulation/WayPoint.h"

// Marker kind RestPlace: where tired staff rest.
class WayPointRestPlace : public WayPoint {
public:
    static constexpr auto Fields() { return WayPoint::Fields(); }

    WayPointType Type() const override { return WayPointType::RestPlace; }
};
