#include "simulation/WayPointCookingDropoff.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointCookingDropoff, WayPoint);
