#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"
#include "simulation/Emotion.h"

namespace engine {
class GameObject;
}
class Actor;

// The speech-bubble overlay as the simulation sees it: one bubble per target object (a cat, a
// dish, a tip) and one box marker per boxed staff cat. The screens implement it and hand it out
// through StageScreens::SpeechBubbles() while the overlay exists; callers ask again each time
// rather than keeping it.
class SpeechPanel {
public:
    // An icon bubble.
    virtual void ShowSpeech(engine::GameObject& target, Emotion::eType type) = 0;
    // A price bubble.
    virtual void ShowSpeech(engine::GameObject& target, const ProjectQZR::Shared::BigDecimal& price, bool isTired, bool special) = 0;
    // A timer bubble: the icon of `type` and a progress time.
    virtual void ShowSpeech(engine::GameObject& target, bool isTired, Emotion::eType type, float time) = 0;
    // An order bubble: the count text, the dish icon name, the eating progress, the waiting time.
    virtual void ShowSpeech(engine::GameObject& target, const std::string& msg, const std::string& icon, float time,
                            float waitingTime) = 0;
    virtual void HideSpeech(engine::GameObject& target) = 0;
    // The stamina gauge of a staff cat's bubble.
    virtual void ShowGague(engine::GameObject& target, float per) = 0;
    virtual void HideGague(engine::GameObject& target) = 0;
    // The box marker over a staff cat still in its box.
    virtual void ShowPrepareCat(Actor& actor) = 0;
    virtual void HidePrepareCat(Actor& actor) = 0;

protected:
    ~SpeechPanel() = default;
};
