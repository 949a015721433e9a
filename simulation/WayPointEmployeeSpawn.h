#pragma once
#include "simulation/WayPoint.h"

// Marker kind EmployeeSpawn: fallback spawn point of staff.
class WayPointEmployeeSpawn : public WayPoint {
public:
    template <class Self = WayPointEmployeeSpawn>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::EmployeeSpawn; }
};
