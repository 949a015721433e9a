/*
 * Stores the phase in the shared instance, then triggers the bus with it.
 */
#include "core/events/PhaseEvent.h"

#include "core/events/TZEventManager.h"

PhaseEvent PhaseEvent::e;

void PhaseEvent::Trigger(int32_t phase) {
    e.Phase = phase;
    TZEventManager::TriggerEvent<PhaseEvent>(e);
}
