#include "platform/engine/TypeRegistry.h"
#include "tests/uiframework/FrameworkFixture.h"

WHISK_COMPONENT(RecordingPanel, UIPopupPanel);
