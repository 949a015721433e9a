/*
 * Gives the gesture tests their type registration, the engine's types before the gestures' own.
 */
#include "support/TestMain.h"

#include "platform/engine/EngineTypes.h"
#include "platform/gestures/GesturesTypes.h"

void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    gestures::RegisterGesturesTypes();
}
