/*
 * Registers the ready phase and runs the first-entry hook when PhaseCount is 1.
 */
#include "core/flow/PhaseReady.h"

#include "core/flow/ReadyHooks.h"
#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(PhaseReady, engine::Behaviour);

void PhaseReady::OnEnter() {
    if (PhaseCount() == 1) ReadyHooks::FirstEntry();
}
