#include "simulation/WayPointEmployeeSpawn.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointEmployeeSpawn, WayPoint);
