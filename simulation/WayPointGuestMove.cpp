#include "simulation/WayPointGuestMove.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointGuestMove, WayPoint);
