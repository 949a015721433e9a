#include "platform/pathfinding/PathGrid.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(pathfinding::PathGrid, engine::Behaviour);
