/*
 * Advances a tween's linear factor each frame, then clamps it, eases it and passes it to the
 * subclass's OnUpdate. The stored factor stays uneased, so direction can turn midway without a
 * jump.
 */
#include "platform/widgets/Tweener.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace widgets {

void Tweener::SetOnFinished(engine::OwnedFunction<void()> handler) {
    onFinished.clear();
    AddOnFinished(std::move(handler));
}

void Tweener::AddOnFinished(engine::OwnedFunction<void()> handler) {
    if (handler) onFinished.push_back(std::move(handler));
}

// Keeps factor_ and started_, so a tween already begun continues from where it stands without a
// new delay; ResetToBeginning starts it afresh.
void Tweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    started_ = false;
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void Tweener::Toggle() { forward_ = !forward_; }

void Tweener::Sample(float factor, bool isFinished) { OnUpdate(Eased(engine::Mathf::Clamp01(factor)), isFinished); }

float Tweener::Eased(float t) const {
    switch (method) {
        case Method::Linear: return t;
        case Method::EaseIn: return 1.0f - std::cos(t * engine::Mathf::PI * 0.5f);
        case Method::EaseOut: return std::sin(t * engine::Mathf::PI * 0.5f);
        case Method::EaseInOut: return 0.5f - 0.5f * std::cos(t * engine::Mathf::PI);
    }
    return t;
}

void Tweener::Update() {
    const double now = ignoreTimeScale ? engine::Time::unscaledTimeAsDouble() : engine::Time::timeAsDouble();
    const float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The first step only fixes the start time, so the delay counts from this frame and the factor
    // doesn't move yet.
    if (!started_) {
        started_ = true;
        startTime_ = now + delay;
        return;
    }
    if (now < startTime_) return;
    const float rate = duration > 0 ? 1.0f / duration : 1e6f;
    factor_ += (forward_ ? rate : -rate) * delta;

    if (style == Style::Loop) {
        // Wrapping keeps the overshoot: 1.3 becomes 0.3, and in reverse -0.3 becomes 0.7.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        else if (factor_ < 0.0f) factor_ += std::ceil(-factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // Reflects the overshoot: 1.2 becomes 0.8, now heading down.
            factor_ = 2.0f - factor_;
            forward_ = false;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            forward_ = true;
        }
    }
    if (style == Style::Once && (factor_ >= 1.0f || factor_ <= 0.0f)) {
        factor_ = engine::Mathf::Clamp01(factor_);
        Sample(factor_, true);
        // Disabling comes before the handlers, so a handler that calls Play leaves the tween
        // enabled.
        SetEnabled(false);
        std::erase_if(onFinished, [](const auto& h) { return h.expired(); });
        const auto handlers = onFinished;  // a handler may change the list or play again
        for (const auto& h : handlers)
            if (h) h();
        return;
    }
    Sample(factor_, false);
}

}  // namespace widgets
