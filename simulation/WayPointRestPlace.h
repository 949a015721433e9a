#pragma once
#include "simulation/WayPoint.h"

// Marker kind RestPlace: where tired staff rest.
class WayPointRestPlace : public WayPoint {
public:
    template <class Self = WayPointRestPlace>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::RestPlace; }
};
