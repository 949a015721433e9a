#include "simulation/WayPointOrder.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointOrder, WayPoint);
