#pragma once
// Moved to the engine layer so that platform components can raise comparable events.
#include "platform/engine/Callback.h"
