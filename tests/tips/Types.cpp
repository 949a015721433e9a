/*
 * Gives the test program one function that registers the engine, platform and game types, so that
 * scenes and templates written as JSON can name their components by type.
 */
#include "support/TestMain.h"

#include "content/ContentTypes.h"
#include "core/CoreTypes.h"
#include "online/OnlineTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/behavior/BehaviorTypes.h"
#include "platform/engine/EngineTypes.h"
#include "platform/pathfinding/PathfindingTypes.h"
#include "platform/widgets/WidgetTypes.h"
#include "simulation/SimulationTypes.h"

void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterAudioTypes();
    widgets::RegisterWidgetTypes();
    pathfinding::RegisterPathfindingTypes();
    behavior::RegisterBehaviorTypes();
    RegisterCoreTypes();
    RegisterContentTypes();
    RegisterOnlineTypes();
    RegisterSimulationTypes();
}
