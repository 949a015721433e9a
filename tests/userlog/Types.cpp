/*
 * Registers the engine, audio, widget, core, content and online types for the test program, one
 * call for each group.
 */
#include "support/TestMain.h"

#include "platform/engine/EngineTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/widgets/WidgetTypes.h"
#include "core/CoreTypes.h"
#include "content/ContentTypes.h"
#include "online/OnlineTypes.h"

void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterAudioTypes();
    widgets::RegisterWidgetTypes();
    RegisterCoreTypes();
    RegisterContentTypes();
    RegisterOnlineTypes();
}
