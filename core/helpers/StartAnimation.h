#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Methods.h"

// Shows its object and replays the tweens beneath it; optionally repeats PlaySound a counted
// number of times. Its operations are bound by scene data.
class StartAnimation : public engine::Behaviour {
public:
    int backup = 3;
    int count = 0;
    float invokeTime = 1.0f;
    bool is_play = false;

    template <class Self = StartAnimation>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("backup", &Self::backup), engine::F("count", &Self::count),
                                 engine::F("invokeTime", &Self::invokeTime),
                                 engine::F("is_play", &Self::is_play));
    }
    static constexpr auto Methods() {
        return engine::MethodList(engine::M("PlaySound", &StartAnimation::PlaySound),
                                  engine::M("PlayOff", &StartAnimation::PlayOff), engine::M("Active", &StartAnimation::Active),
                                  engine::M("Rewind", &StartAnimation::Rewind));
    }

    // true: PlayOff; false: nothing.
    void SetHide(bool is_hide);
    void PlayOff();
    void Active();
    // Collects the alpha, position and scale tweens of the active objects beneath, shows the
    // object, then replays each tween from its start; with is_play, starts the counted calls.
    void Rewind();
    // While count is above 0: count down and call again after invokeTime seconds; at 0: -1.
    void PlaySound();
};
