/*
 * Forwards listener registration to TZEventManager under the event type T, so a class listening to
 * several event types starts and stops each one separately.
 */
#pragma once
#include "platform/engine/Callback.h"
#include "core/events/TZEventManager.h"

// The listener-side forms of the event bus.
class EventRegister {
public:
    template <class T>
    using Delegate = Callback<void(T)>;

    template <class T>
    static void EventStartListening(TZEventListener<T>* caller) {
        TZEventManager::AddListener<T>(caller);
    }
    template <class T>
    static void EventStopListening(TZEventListener<T>* caller) {
        TZEventManager::RemoveListener<T>(caller);
    }
};
