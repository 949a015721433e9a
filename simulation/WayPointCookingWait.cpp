#include "simulation/WayPointCookingWait.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointCookingWait, WayPoint);
