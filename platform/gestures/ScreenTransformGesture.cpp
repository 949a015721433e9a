/*
 * Follows the fingers from one input step to the next: Recognise compares their centre and spread
 * with the stored ones, sums the movement and raises Transformed past the threshold, while Forget
 * makes the next matching frame a fresh baseline.
 */
#include "platform/gestures/ScreenTransformGesture.h"

#include <cmath>

#include "platform/engine/Input.h"

namespace gestures {
namespace {

bool IsDown(const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
}

}  // namespace

void ScreenTransformGesture::Forget() {
    tracking_ = false;
    passed_ = false;
    travelled_ = 0;
}

void ScreenTransformGesture::Recognise() {
    engine::Vector2 sum;
    engine::Vector2 first, second;
    int down = 0;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (!IsDown(t)) continue;
        (down == 0 ? first : second) = t.position;
        sum = {sum.x + t.position.x, sum.y + t.position.y};
        ++down;
    }
    if (down != touches || touches < 1 || touches > 2) return Forget();

    const engine::Vector2 centre{sum.x / static_cast<float>(down), sum.y / static_cast<float>(down)};
    const float spread = down == 2 ? engine::Vector2::Distance(first, second) : 0.0f;
    if (!tracking_) {
        tracking_ = true;
        centre_ = centre;
        spread_ = spread;
        return;
    }
    const engine::Vector2 delta{centre.x - centre_.x, centre.y - centre_.y};
    // Fingers that coincided in the last frame give no ratio, so the scale stays 1 instead of
    // dividing by zero.
    const float scale = spread_ > 0 ? spread / spread_ : 1.0f;
    // Sums path length, not net displacement: with threshold 10, three frames of 4 pixels give 4,
    // 8 and 12, so the third raises, with only its own 4.
    travelled_ += delta.magnitude() + std::fabs(spread - spread_);
    centre_ = centre;
    spread_ = spread;
    if (!passed_) {
        if (travelled_ <= threshold) return;
        passed_ = true;
    }
    if (delta == engine::Vector2::zero() && scale == 1.0f) return;
    deltaPosition_ = delta;
    deltaScale_ = scale;
    Transformed(*this);
}

}  // namespace gestures
