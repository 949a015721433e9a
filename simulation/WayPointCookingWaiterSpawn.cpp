#include "simulation/WayPointCookingWaiterSpawn.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointCookingWaiterSpawn, WayPoint);
