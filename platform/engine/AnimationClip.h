#pragma once
#include <string>
#include <vector>

#include "platform/engine/FieldsFwd.h"

namespace engine {

// A named keyframe clip. Headless, a clip is its timing: a length, whether it loops, and
// events that call an operation by name on the animated object when playback passes them.
struct AnimationEvent {
    float time = 0;
    std::string function;
    template <class Self = AnimationEvent>
    static constexpr auto Fields() {
        return FieldList(F("time", &Self::time), F("function", &Self::function));
    }
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;

    explicit operator bool() const { return !name.empty(); }
    template <class Self = AnimationClip>
    static constexpr auto Fields() {
        return FieldList(F("name", &Self::name), F("length", &Self::length),
                         F("loop", &Self::loop), F("events", &Self::events));
    }
};

}  // namespace engine
