#include "simulation/WayPointCookingChefSpawn.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointCookingChefSpawn, WayPoint);
