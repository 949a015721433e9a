#include "simulation/WayPointGuestExit.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointGuestExit, WayPoint);
