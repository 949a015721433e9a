#pragma once
#include "simulation/WayPoint.h"

// Marker kind ChefSpawn: where new chefs are placed, least used first.
class WayPointCookingChefSpawn : public WayPoint {
public:
    template <class Self = WayPointCookingChefSpawn>
    static constexpr auto Fields() { return WayPoint::Fields<Self>(); }

    WayPointType Type() const override { return WayPointType::ChefSpawn; }
    int SpawnCount() const { return _spawnCount; }
    void SetSpawnCount(int count) { _spawnCount = count; }

private:
    int _spawnCount = 0;
};
