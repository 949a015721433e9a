#include "simulation/WayPointCooking.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointCooking, WayPoint);
