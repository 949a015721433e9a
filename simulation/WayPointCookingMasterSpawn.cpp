#include "simulation/WayPointCookingMasterSpawn.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointCookingMasterSpawn, WayPoint);
