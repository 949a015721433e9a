/*
 * Runs interface effects over several frames: number counts, bar fills, position swaps and delayed
 * scroll view layout. The bar and slot effects share one path: read the start state, step t from 0
 * towards 1 once per frame, then write the exact end values, since the last step seldom lands on t
 * = 1. The routines take their parameters by value because they go on running after the call that
 * made them has returned. Callbacks come last, and an early exit skips them, except in LabelAnim.
 */
#include <algorithm>
#include <cmath>

#include "core/helpers/ExtensionFunction.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/TimeHelper.h"
#include "core/helpers/UIUtility.h"
#include "platform/engine/Mathf.h"
#include "platform/widgets/Panel.h"

using engine::Mathf;
using engine::NextFrame;
using engine::Ref;
using engine::WaitForSeconds;

namespace {

constexpr const char* kAmountFormat = "{0} / {1}";

// Progress per second for a duration; a duration of 0 or less is done after one step.
float SpeedOf(float time) { return time > 0 ? 1.0f / time : 1e30f; }

// Clamping t keeps the result from passing b: 10 to 20 gives 12.5 at t = 0.25 and 20 at t = 1.3.
float Interpolate(float a, float b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

// The share of an amount in its maximum; a maximum of 0 or less is a full bar.
float Share(int32_t amount, int32_t max) {
    // The casts avoid whole-number division: 3 of 4 is 0.75, not 0. The result is not capped, so
    // 70 of 50 gives 1.4 and the routines limit their targets to 1 themselves.
    return max > 0 ? static_cast<float>(amount) / static_cast<float>(max) : 1.0f;
}

void SetBar(const Ref<widgets::ProgressBar>& bar, float value) { GameObjectUtility::SafeValue(bar.get(), value); }

}  // namespace

// Returns nullptr when the template or the parent is gone or no copy is made. The local position,
// rotation and scale are reset so that the template's own placement does not carry over.
engine::GameObject* UIUtility::CopyUnder(engine::GameObject* baseObj, engine::Transform* parent) {
    if (!engine::IsAlive(baseObj) || !engine::IsAlive(parent)) return nullptr;
    engine::GameObject* copy = engine::Instantiate(baseObj, parent);
    if (!copy) return nullptr;
    engine::Transform& t = copy->transform();
    t.SetParent(parent, false);
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalRotation(engine::Quaternion::identity());
    t.SetLocalScale(engine::Vector3::one());
    return copy;
}

// Both times are offsets from the start of the routine: 0.5 and 2.5 wait half a second, then count
// for 2 seconds. A missing label still fires the callback, so a caller that relies on it can go
// on.
engine::Routine UIUtility::LabelAnim(Ref<widgets::Label> label, float startTime, float endTime, int64_t startValue,
                                     int64_t endValue, bool setFirstTime, Callback<void()> callback) {
    if (!label) {
        ExtensionFunction::SafeInvoke(callback);
        co_return;
    }
    const float duration = endTime - startTime;
    const float start = TimeHelper::time() + startTime;
    if (setFirstTime) GameObjectUtility::SafeText(label.get(), GetNumberChange(startValue));
    if (startTime > 0) co_await WaitForSeconds(startTime);
    // A duration of 0 or less skips the loop, which keeps the division inside it away from a zero
    // divisor; the end value then appears straight after the wait.
    while (TimeHelper::time() < start + duration) {
        const float c = Mathf::Clamp01((TimeHelper::time() - start) / duration);
        // The cast drops the fraction: 100 to 203 at c = 0.5 gives a step of 51 and shows 151.
        // Large differences lose digits in float, which the final write of endValue makes good.
        const auto step = static_cast<int64_t>(c * static_cast<float>(endValue - startValue));
        GameObjectUtility::SafeText(label.get(), GetNumberChange(startValue + step));
        co_await NextFrame();
    }
    GameObjectUtility::SafeText(label.get(), GetNumberChange(endValue));
    ExtensionFunction::SafeInvoke(callback);
}

// Counts the score in step with the clip, so the clip's length sets the duration. If the
// component, the label or the clip is missing, it returns without calling onComplete.
engine::Routine UIUtility::ScoreLabelCoroutine(Ref<engine::Animation> ani, std::string clipName,
                                               Ref<widgets::Label> label, int32_t startScore, int32_t endScore,
                                               Callback<void()> onComplete) {
    if (!ani || !label || !ani->GetClip(clipName)) co_return;
    const float endTime = ani->GetClip(clipName)->length;
    GameObjectUtility::SafeTextFormat(label.get(), "{0}", startScore);
    ani->Stop();
    ani->Play(clipName);
    // Driven here on real time: the component does not move the clip on its own.
    ani->GetState(clipName)->speed = 0;
    float last = TimeHelper::realtimeSinceStartup();
    float progress = 0;
    // Ends when the clip is stopped, by the code below or from elsewhere, or when the component is
    // gone. In each case the end score is still written and onComplete called.
    while (ani && ani->IsPlaying(clipName)) {
        const float now = TimeHelper::realtimeSinceStartup();
        progress += now - last;
        last = now;
        const float c = endTime > 0 ? Mathf::Clamp01(progress / endTime) : 1.0f;
        // Computed in double, which holds each int32 score exactly, while float starts to skip
        // whole numbers above 16,777,216. From 100 to 300, half a second into a 2-second clip, c
        // is 0.25 and 150 is shown.
        const double shown = std::round(static_cast<double>(startScore) + c * static_cast<double>(endScore - startScore));
        GameObjectUtility::SafeTextFormat(label.get(), "{0}", static_cast<int32_t>(shown));
        engine::AnimationState* state = ani->GetState(clipName);
        // With the speed at 0, the pose moves only because the time is set here and then sampled.
        state->time = c * endTime;
        ani->Sample();
        if (progress >= endTime) {
            // A looping clip starts over, and the score with it, until something else stops the
            // clip. Otherwise Stop makes the loop condition fail after the next frame.
            if (state->clip.loop) progress = 0;
            else ani->Stop();
        }
        co_await NextFrame();
    }
    GameObjectUtility::SafeTextFormat(label.get(), "{0}", endScore);
    ExtensionFunction::SafeInvoke(onComplete);
}

// Swaps the local positions of two slots, so they trade places exactly only when their parents
// share one coordinate frame. OnMoveComplete runs only if both slots last to the end.
engine::Routine UIUtility::MoveSlotPosChange(Ref<engine::Transform> slot1, Ref<engine::Transform> slot2, float delayTime,
                                             float time, Callback<void(engine::Transform*, engine::Transform*)> OnMoveComplete) {
    if (!slot1 || !slot2) co_return;
    if (delayTime > 0) co_await WaitForSeconds(delayTime);
    // Either slot may have gone during the wait, so both are tested again before their positions
    // are read. Reading after the delay also picks up moves made meanwhile.
    if (!slot1 || !slot2) co_return;
    const float speed = SpeedOf(time);
    const engine::Vector3 p1 = slot1->localPosition(), p2 = slot2->localPosition();
    for (float t = 0; t <= 1 && slot1 && slot2; t += TimeHelper::CheckDeltaTime() * speed) {
        slot1->SetLocalPosition(engine::Vector3::Lerp(p1, p2, t));
        slot2->SetLocalPosition(engine::Vector3::Lerp(p2, p1, t));
        co_await NextFrame();
    }
    if (!slot1 || !slot2) co_return;
    slot1->SetLocalPosition(p2);
    slot2->SetLocalPosition(p1);
    ExtensionFunction::SafeInvoke(OnMoveComplete, slot1.get(), slot2.get());
}

// Fills the bar from prev to curr under one maximum. With prev 20, curr 70 and max 50 the bar goes
// from 0.4 to the capped target 1 while the text counts on to "70 / 50"; halfway they show 0.7 and
// "45 / 50". objFull is hidden during the fill and shown at the end only when the target reaches
// 1.
engine::Routine UIUtility::AmountAcquireDirectCoroutine(Ref<widgets::ProgressBar> bar, Ref<widgets::Label> label,
                                                        int32_t prev, int32_t curr, int32_t max, float time, float delayTime,
                                                        Callback<void()> callback, Ref<engine::GameObject> objFull) {
    if (!bar) co_return;
    const float start = std::max(0.0f, Share(prev, max));
    GameObjectUtility::SafeTextFormat(label.get(), kAmountFormat, prev, max);
    SetBar(bar, start);
    GameObjectUtility::SafeSetActive(objFull, false);
    if (delayTime > 0) co_await WaitForSeconds(delayTime);
    const float speed = SpeedOf(time);
    const float target = std::min(Share(curr, max), 1.0f);
    for (float t = 0; t <= 1; t += TimeHelper::CheckDeltaTime() * speed) {
        SetBar(bar, Interpolate(start, target, t));
        const auto shown = static_cast<int32_t>(Interpolate(static_cast<float>(prev), static_cast<float>(curr), t));
        GameObjectUtility::SafeTextFormat(label.get(), kAmountFormat, shown, max);
        co_await NextFrame();
    }
    GameObjectUtility::SafeTextFormat(label.get(), kAmountFormat, curr, max);
    SetBar(bar, target);
    GameObjectUtility::SafeSetActive(objFull, target >= 1);
    ExtensionFunction::SafeInvoke(callback);
}

// Shows the old level as a full bar with its own maximum, then refills from empty against nextMax.
// With curr 50, next 30 and nextMax 120 the target is 0.25; halfway the bar stands at 0.125 and
// the text reads "40 / 120".
engine::Routine UIUtility::AmountUpgradeDirectCoroutine(Ref<widgets::ProgressBar> bar, Ref<widgets::Label> label,
                                                        int32_t curr, int32_t currMax, int32_t next, int32_t nextMax,
                                                        float time, float delayTime, Callback<void()> callback,
                                                        Ref<engine::GameObject> objFull) {
    if (!bar) co_return;
    GameObjectUtility::SafeTextFormat(label.get(), kAmountFormat, curr, currMax);
    SetBar(bar, 1);
    GameObjectUtility::SafeSetActive(objFull, true);
    if (delayTime > 0) co_await WaitForSeconds(delayTime);
    const float speed = SpeedOf(time);
    const float target = std::min(Share(next, nextMax), 1.0f);
    // Hidden only after the delay, so the full mark stays visible while the old amount is on show.
    GameObjectUtility::SafeSetActive(objFull, false);
    for (float t = 0; t <= 1; t += TimeHelper::CheckDeltaTime() * speed) {
        SetBar(bar, Mathf::Clamp01(t) * target);
        const auto shown = static_cast<int32_t>(Interpolate(static_cast<float>(curr), static_cast<float>(next), t));
        GameObjectUtility::SafeTextFormat(label.get(), kAmountFormat, shown, nextMax);
        co_await NextFrame();
    }
    GameObjectUtility::SafeTextFormat(label.get(), kAmountFormat, next, nextMax);
    SetBar(bar, target);
    GameObjectUtility::SafeSetActive(objFull, target >= 1);
    ExtensionFunction::SafeInvoke(callback);
}

// Counts the label and, if there is a bar, moves it from whatever value it has now to pbNextValue.
// The label is required: without it the bar does not move either.
engine::Routine UIUtility::UpgradeDirectCoroutine(std::string format, Ref<widgets::Label> label, float currValue,
                                                  float nextValue, Ref<widgets::ProgressBar> curr, float pbNextValue,
                                                  float time, std::string strType) {
    if (!label) co_return;
    const float speed = SpeedOf(time);
    const float barStart = curr ? curr->value() : 0.0f;
    for (float t = 0; t <= 1; t += TimeHelper::CheckDeltaTime() * speed) {
        GameObjectUtility::SafeTextFormat(label.get(), format, GetNumberChange(Interpolate(currValue, nextValue, t), strType));
        if (curr) curr->SetValue(Interpolate(barStart, pbNextValue, t));
        co_await NextFrame();
    }
    GameObjectUtility::SafeTextFormat(label.get(), format, GetNumberChange(nextValue, strType));
    if (curr) curr->SetValue(pbNextValue);
}

// Whole-number form of the count above, with an optional minimum that runs alongside the value.
engine::Routine UIUtility::UpgradeDirectCoroutine(std::string format, Ref<widgets::Label> label, int32_t currValue,
                                                  int32_t nextValue, Ref<widgets::ProgressBar> curr, float pbNextValue,
                                                  float time, int32_t currMin, int32_t nextMin) {
    if (!label) co_return;
    // Both minimums must be above 0. This also decides what the format receives: with minimums {0}
    // is the minimum and {1} the value, without them {0} is the value.
    const bool withMin = currMin > 0 && nextMin > 0;
    // Capturing by reference holds across the frame waits, because the parameters and locals live
    // in the coroutine's own frame.
    auto show = [&](int32_t value, int32_t min) {
        if (withMin) GameObjectUtility::SafeTextFormat(label.get(), format, GetNumberChange(min), GetNumberChange(value));
        else GameObjectUtility::SafeTextFormat(label.get(), format, GetNumberChange(value));
    };
    const float speed = SpeedOf(time);
    const float barStart = curr ? curr->value() : 0.0f;
    for (float t = 0; t <= 1; t += TimeHelper::CheckDeltaTime() * speed) {
        show(static_cast<int32_t>(Interpolate(static_cast<float>(currValue), static_cast<float>(nextValue), t)),
             static_cast<int32_t>(Interpolate(static_cast<float>(currMin), static_cast<float>(nextMin), t)));
        if (curr) curr->SetValue(Interpolate(barStart, pbNextValue, t));
        co_await NextFrame();
    }
    show(nextValue, nextMin);
    if (curr) curr->SetValue(pbNextValue);
}

// Waits two frames before restricting the view, and tests the reference only then, as the view may
// have gone meanwhile.
engine::Routine UIUtility::ScrollViewWaitRestrictWithinBounds(Ref<widgets::ScrollView> scroll) {
    co_await NextFrame();
    co_await NextFrame();
    if (scroll) scroll->RestrictWithinBounds(false);
}

// Each of the three objects may be missing; the callback runs regardless.
engine::Routine UIUtility::ScrollViewWaitAnchorResetPositon(Ref<widgets::ScrollView> scroll, Ref<widgets::Grid> grid,
                                                            Ref<widgets::Table> table, Callback<void()> callback) {
    co_await NextFrame();
    if (scroll && scroll->panel() && scroll->panel()->isAnchored()) {
        scroll->panel()->UpdateAnchors();
        co_await NextFrame();
    }
    // The contents are laid out before ResetPosition, so that the view is reset against their new
    // arrangement. The extra frame above lets updated anchors take effect first.
    if (grid) grid->Reposition();
    if (table) table->Reposition();
    if (scroll) scroll->ResetPosition();
    ExtensionFunction::SafeInvoke(callback);
}
