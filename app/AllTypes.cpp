/*
 * Runs the registration function of each library in one fixed sequence: the platform libraries
 * first, then core, content, online, simulation, ui and flow.
 */
#include "app/AllTypes.h"

#include "content/ContentTypes.h"
#include "core/CoreTypes.h"
#include "flow/FlowTypes.h"
#include "online/OnlineTypes.h"
#include "simulation/SimulationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/behavior/BehaviorTypes.h"
#include "platform/engine/EngineTypes.h"
#include "platform/gestures/GesturesTypes.h"
#include "platform/pathfinding/PathfindingTypes.h"
#include "platform/widgets/WidgetTypes.h"
#include "ui/UiTypes.h"

// A library joins by its header above and its call here; component types left out stay
// unregistered.
void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterAudioTypes();
    widgets::RegisterWidgetTypes();
    pathfinding::RegisterPathfindingTypes();
    gestures::RegisterGesturesTypes();
    behavior::RegisterBehaviorTypes();
    RegisterCoreTypes();
    RegisterContentTypes();
    RegisterOnlineTypes();
    RegisterSimulationTypes();
    RegisterUiTypes();
    RegisterFlowTypes();
}
