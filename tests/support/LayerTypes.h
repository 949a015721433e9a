#pragma once
// The component types of a layer together with those of the layers below it, for the test
// programs' RegisterTestTypes. Inline, so a program links only the libraries of the list it calls.
#include "content/ContentTypes.h"
#include "core/CoreTypes.h"
#include "online/OnlineTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/behavior/BehaviorTypes.h"
#include "platform/engine/EngineTypes.h"
#include "platform/gestures/GesturesTypes.h"
#include "platform/pathfinding/PathfindingTypes.h"
#include "platform/widgets/WidgetTypes.h"
#include "simulation/SimulationTypes.h"
#include "ui/UiTypes.h"

inline void RegisterCoreLayerTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterAudioTypes();
    widgets::RegisterWidgetTypes();
    RegisterCoreTypes();
}

inline void RegisterContentLayerTypes() {
    RegisterCoreLayerTypes();
    RegisterContentTypes();
}

inline void RegisterOnlineLayerTypes() {
    RegisterContentLayerTypes();
    RegisterOnlineTypes();
}

inline void RegisterSimulationLayerTypes() {
    RegisterOnlineLayerTypes();
    pathfinding::RegisterPathfindingTypes();
    gestures::RegisterGesturesTypes();
    behavior::RegisterBehaviorTypes();
    RegisterSimulationTypes();
}

inline void RegisterUiLayerTypes() {
    RegisterSimulationLayerTypes();
    RegisterUiTypes();
}
