#include "simulation/WayPointOrdered.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointOrdered, WayPoint);
