#pragma once
#include "simulation/WayPoint.h"

// Marker kind MasterSpawn: where the master is placed.
class WayPointCookingMasterSpawn : public WayPoint {
public:
    static constexpr auto Fields() { return WayPoint::Fields(); }

    WayPointType Type() const override { return WayPointType::MasterSpawn; }
};
