#include "simulation/WayPointGuestEnter.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointGuestEnter, WayPoint);
