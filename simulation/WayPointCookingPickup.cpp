#include "simulation/WayPointCookingPickup.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointCookingPickup, WayPoint);
