/*
 * Registers PhaseMain with the engine's type registry, naming engine::Behaviour as base.
 */
#include "core/flow/PhaseMain.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(PhaseMain, engine::Behaviour);
