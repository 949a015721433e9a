/*
 * Registers types for the tests, engine types before behavior types.
 */
#include "support/TestMain.h"

#include "platform/behavior/BehaviorTypes.h"
#include "platform/engine/EngineTypes.h"

void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    behavior::RegisterBehaviorTypes();
}
