#pragma once
#include "simulation/WayPoint.h"

// Marker kind WaiterSpawn: where new waiters are placed, least used first.
class WayPointCookingWaiterSpawn : public WayPoint {
public:
    template <class Self = WayPointCookingWaiterSpawn>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::WaiterSpawn; }
    int SpawnCount() const { return _spawnCount; }
    void SetSpawnCount(int count) { _spawnCount = count; }

private:
    int _spawnCount = 0;
};
