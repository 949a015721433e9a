/*
 * Registers the engine's types first and then the widgets' for this test program.
 */
#include "support/TestMain.h"

#include "platform/engine/EngineTypes.h"
#include "platform/widgets/WidgetTypes.h"

void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    widgets::RegisterWidgetTypes();
}
