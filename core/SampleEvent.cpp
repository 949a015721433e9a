/*
 * Raises the sample event by filling one shared instance and triggering the bus with it.
 */
#include "core/SampleEvent.h"

#include "core/TZEventManager.h"

SampleEvent SampleEvent::e;

void SampleEvent::Trigger(const std::string& newName) {
    e.EventName = newName;
    TZEventManager::TriggerEvent<SampleEvent>(e);
}
