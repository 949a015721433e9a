/*
 * Registers the types the tests use: the engine, widget and pathfinding sets first, then Walker
 * with AIPath as its base.
 */
#include "support/TestMain.h"

#include "platform/engine/EngineTypes.h"
#include "platform/engine/TypeRegistration.h"
#include "platform/pathfinding/PathfindingTypes.h"
#include "platform/widgets/WidgetTypes.h"
#include "tests/pathfinding/Walker.h"

void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    widgets::RegisterWidgetTypes();
    pathfinding::RegisterPathfindingTypes();
    engine::TypeRegistry::Register<Walker, pathfinding::AIPath>("Walker");
}
