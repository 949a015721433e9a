#pragma once
#include "simulation/WayPoint.h"

// Marker kind MasterSpawn: where the master is placed.
class WayPointCookingMasterSpawn : public WayPoint {
public:
    template <class Self = WayPointCookingMasterSpawn>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::MasterSpawn; }
};
