#include "core/flow/PhaseReady.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(PhaseReady, engine::Behaviour);
