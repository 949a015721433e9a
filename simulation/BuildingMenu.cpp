#include "simulation/BuildingMenu.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(BuildingMenu, Building);
