/*
 * Implements RegisterTestTypes for this test program by registering the engine's types.
 */
#include "support/TestMain.h"

#include "platform/engine/EngineTypes.h"

void RegisterTestTypes() {
    engine::RegisterEngineTypes();
}
