/*
 * Maps each lifecycle event to a fixed name; the results are string literals, so callers may keep
 * the pointer and must not free it.
 */
#include "platform/engine/LifecycleEvent.h"

namespace engine {

const char* LifecycleEventName(LifecycleEvent event) {
    switch (event) {
        case LifecycleEvent::Awake: return "Awake";
        case LifecycleEvent::OnEnable: return "OnEnable";
        case LifecycleEvent::Start: return "Start";
        case LifecycleEvent::Update: return "Update";
        case LifecycleEvent::LateUpdate: return "LateUpdate";
        case LifecycleEvent::OnDisable: return "OnDisable";
        case LifecycleEvent::OnDestroy: return "OnDestroy";
        case LifecycleEvent::OnApplicationPause: return "OnApplicationPause";
        case LifecycleEvent::OnApplicationFocus: return "OnApplicationFocus";
        case LifecycleEvent::OnApplicationQuit: return "OnApplicationQuit";
    }
    // Reached only by a value outside the enumerators. Without a default label, compilers can warn
    // when a new event lacks a case.
    return "?";
}

}  // namespace engine
