/*
 * Registers PhaseChangeStage with the engine's type registry, naming engine::Behaviour as base.
 */
#include "core/flow/PhaseChangeStage.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(PhaseChangeStage, engine::Behaviour);
