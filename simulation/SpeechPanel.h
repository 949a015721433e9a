#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "simulation/Emotion.h"

class Actor;

// What a caller that speaks for one object frame after frame keeps for it: the bubble the
// overlay gave that object, written by the overlay and checked by it on each call, so that the
// overlay finds the bubble without a look-up. It reads as none once the bubble has gone or
// follows another object; the caller never reads it.
struct SpeechSlot {
    engine::Ref<engine::Component> bubble;
};

// The object a call of the overlay is about (a cat, a dish, a tip), with the slot its caller
// keeps for it, when it keeps one.
struct SpeechTarget {
    SpeechTarget(engine::GameObject& object) : object(object) {}
    SpeechTarget(engine::GameObject& object, SpeechSlot& held) : object(object), held(&held) {}

    engine::GameObject& object;
    SpeechSlot* held = nullptr;
};

// The speech-bubble overlay as the simulation sees it: one bubble per target object (a cat, a
// dish, a tip) and one box marker per boxed staff cat. The screens implement it and hand it out
// through StageScreens::SpeechBubbles() while the overlay exists; callers ask again at each
// frame rather than keeping it.
class SpeechPanel {
public:
    // An icon bubble.
    virtual void ShowSpeech(SpeechTarget target, Emotion::eType type) = 0;
    // A price bubble.
    virtual void ShowSpeech(SpeechTarget target, const ProjectQZR::Shared::BigDecimal& price, bool isTired, bool special) = 0;
    // A timer bubble: the icon of `type` and a progress time.
    virtual void ShowSpeech(SpeechTarget target, bool isTired, Emotion::eType type, float time) = 0;
    // An order bubble: the count text, the dish icon name, the eating progress, the waiting time.
    virtual void ShowSpeech(SpeechTarget target, const std::string& msg, const std::string& icon, float time,
                            float waitingTime) = 0;
    virtual void HideSpeech(SpeechTarget target) = 0;
    // The stamina gauge of a staff cat's bubble.
    virtual void ShowGague(SpeechTarget target, float per) = 0;
    virtual void HideGague(SpeechTarget target) = 0;
    // The box marker over a staff cat still in its box.
    virtual void ShowPrepareCat(Actor& actor) = 0;
    virtual void HidePrepareCat(Actor& actor) = 0;

protected:
    ~SpeechPanel() = default;
};
