#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/widgets/EnumCodec.h"

namespace widgets {

// Base of the tweens: moves a factor from 0 to 1 (forward) or 1 to 0 (reverse) over
// `duration` seconds after `delay`, and applies the eased factor to its object. A tween runs
// while it is enabled: enabling starts it, it starts counting in its first frame step, and a
// `Once` tween disables itself at its end and then calls its finished handlers. `Loop` starts
// over, `PingPong` turns round at each end. ignoreTimeScale counts real time.
class Tweener : public engine::Behaviour {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    enum class Direction { Reverse = -1, Forward = 1 };

    Style style = Style::Once;
    Method method = Method::Linear;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;

    // Called, in order, when a Once tween reaches its end.
    std::vector<engine::OwnedFunction<void()>> onFinished;

    template <class Self = Tweener>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("style", &Self::style), engine::F("method", &Self::method),
                                 engine::F("duration", &Self::duration), engine::F("delay", &Self::delay),
                                 engine::F("ignoreTimeScale", &Self::ignoreTimeScale),
                                 engine::F("tweenGroup", &Self::tweenGroup));
    }

    // Replaces the finished handlers by this one / adds one.
    void SetOnFinished(engine::OwnedFunction<void()> handler);
    void AddOnFinished(engine::OwnedFunction<void()> handler);

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the present direction (0 forward, 1 reverse), applied at once; the
    // next frame step starts counting again (after the delay).
    void ResetToBeginning();
    // Turns the direction round.
    void Toggle();
    // Applies the factor (0..1) now.
    void Sample(float factor, bool isFinished);

    float tweenFactor() const { return factor_; }
    Direction direction() const { return forward_ ? Direction::Forward : Direction::Reverse; }

    void Update() override;

protected:
    // Applies an eased factor to the object.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    float Eased(float t) const;

    float factor_ = 0.0f;
    bool forward_ = true;
    bool started_ = false;
    double startTime_ = 0;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Tweener::Style, "Once", "Loop", "PingPong");
WIDGETS_ENUM_CODEC(widgets::Tweener::Method, "Linear", "EaseIn", "EaseOut", "EaseInOut");
