#include "simulation/WayPointPlacement.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointPlacement, WayPoint);
