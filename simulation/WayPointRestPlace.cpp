#include "simulation/WayPointRestPlace.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WayPointRestPlace, WayPoint);
