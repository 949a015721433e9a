#include "simulation/WayPointOrderWait.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointOrderWait, WayPoint);
