#include "simulation/WayPointServing.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointServing, WayPoint);
