#pragma once
#include <cstdint>

namespace engine {

// Every call the engine makes on a behaviour. World::Dispatch is the one place that makes
// them, so a test (or a trace) can record their order with World::SetLifecycleObserver.
enum class LifecycleEvent : uint8_t {
    Awake,
    OnEnable,
    Start,
    Update,
    LateUpdate,
    OnDisable,
    OnDestroy,
    OnApplicationPause,
    OnApplicationFocus,
    OnApplicationQuit,
};

const char* LifecycleEventName(LifecycleEvent event);

}  // namespace engine
