/*
 * Registers PathGrid and AIPath with the engine's type registry, each under its own class name and
 * each alongside engine::Behaviour.
 */
#include "platform/pathfinding/PathfindingTypes.h"

#include "platform/engine/TypeRegistration.h"
#include "platform/pathfinding/AIPath.h"
#include "platform/pathfinding/PathGrid.h"

namespace pathfinding {

void RegisterPathfindingTypes() {
    engine::TypeRegistry::Register<pathfinding::PathGrid, engine::Behaviour>("PathGrid");
    engine::TypeRegistry::Register<pathfinding::AIPath, engine::Behaviour>("AIPath");
}

}  // namespace pathfinding
