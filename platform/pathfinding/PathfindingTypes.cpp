#include "platform/pathfinding/PathfindingTypes.h"

#include "platform/pathfinding/PathGrid.h"
#include "platform/engine/TypeRegistration.h"

namespace pathfinding {

void RegisterPathfindingTypes() {
    engine::TypeRegistry::Register<pathfinding::PathGrid, engine::Behaviour>("PathGrid");
}

}  // namespace pathfinding
