#include "simulation/WayPointTip.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointTip, WayPoint);
