#pragma once
#include "simulation/WayPoint.h"

// Marker kind EmployeeSpawn: fallback spawn point of staff.
class WayPointEmployeeSpawn : public WayPoint {
public:
    static constexpr auto Fields() { return WayPoint::Fields(); }

    WayPointType Type() const override { return WayPointType::EmployeeSpawn; }
};
