/*
 * Stores the name in the shared instance before triggering the bus with it.
 */
#include "core/events/SampleEvent.h"

#include "core/events/TZEventManager.h"

SampleEvent SampleEvent::e;

void SampleEvent::Trigger(const std::string& newName) {
    e.EventName = newName;
    TZEventManager::TriggerEvent<SampleEvent>(e);
}
