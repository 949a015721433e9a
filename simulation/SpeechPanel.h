#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "simulation/Emotion.h"

class Actor;

// The changes of one bubble of the overlay, counted: the bubble moves the count whenever what it
// shows may have changed, whether by a call that changed it or otherwise (a tap, a delayed hide,
// being hidden with the overlay, being given to another object, its end). Every move takes a
// number no bubble has had, so a number names both the bubble and the state it was in.
struct SpeechChanges {
    void Move() { count = ++last; }
    uint64_t count = ++last;

private:
    static inline uint64_t last = 0;
};

// What a caller that speaks for one object frame after frame keeps for it: the bubble the
// overlay gave that object, written by the overlay and checked by it on each call, so that the
// overlay finds the bubble without a look-up, and how each kind of call left that bubble, so
// that the caller can tell a repeated call that would change nothing. The bubble reads as none
// once it has gone or follows another object; the caller never reads it.
struct SpeechSlot {
    // The kinds of call told apart: what the bubble shows, and a staff cat's gauge.
    enum Call : uint8_t { Speech, Gauge, Calls };
    // The number left by a call that found no bubble (a hide, a gauge): until the object is
    // shown again nothing can give it one, so the same call again does nothing.
    static constexpr uint64_t NoBubble = UINT64_MAX;

    // The overlay is as the last call of this kind left it: that call made again, with the same
    // arguments, changes nothing.
    bool Unchanged(Call call) const { return after[call] != 0 && after[call] == (changes ? changes->count : NoBubble); }
    // Written by the overlay at the end of a call: the changes of the bubble it found, or none.
    void Settle(Call call, const std::shared_ptr<SpeechChanges>* found) {
        if (!found) {
            changes.reset();
            after[call] = NoBubble;
            return;
        }
        if (changes != *found) changes = *found;
        after[call] = changes->count;
    }
    // Written by the overlay when a call could not show its bubble.
    void Unsettle(Call call) { after[call] = 0; }

    engine::Ref<engine::Component> bubble;
    std::shared_ptr<const SpeechChanges> changes;
    uint64_t after[Calls] = {};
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
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    // The same number stored the same way (equal values may be written differently): a price
    // bubble writes the two out alike.
    static bool SameDigits(const BigDecimal& a, const BigDecimal& b) {
        return a.Exponent() == b.Exponent() && a.Mantissa().Coefficient() == b.Mantissa().Coefficient() &&
               a.Mantissa().Scale() == b.Mantissa().Scale() && a.IsNegative() == b.IsNegative();
    }

    // An order bubble hides the mood while its customer has waited less than this.
    static constexpr float CalmSeconds = 5;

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
