/*
 * Follows one finger from touch to lift: Recognise stores where and when it began, drops it
 * through Forget when a condition fails, and raises Tapped after a lift within both limits.
 */
#include "platform/gestures/TapGesture.h"

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace gestures {

void TapGesture::Recognise() {
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (t.phase == engine::TouchPhase::Began) {
            if (finger_ < 0 && count == 1) {
                finger_ = t.fingerId;
                start_ = t.position;
                startTime_ = engine::Time::unscaledTimeAsDouble();
            } else {
                Forget();  // a second finger
            }
            continue;
        }
        if (t.fingerId != finger_) continue;
        // Tested before the phase, so a finger that lifts too far away is dropped too.
        if (engine::Vector2::Distance(t.position, start_) > distanceLimit) {
            Forget();
            continue;
        }
        if (t.phase == engine::TouchPhase::Canceled) Forget();
        if (t.phase != engine::TouchPhase::Ended) continue;
        // Clears only the finger: the start time is still there for the next check, and the
        // handler runs with no tap under way.
        Forget();
        if (engine::Time::unscaledTimeAsDouble() - startTime_ > timeLimit) continue;
        position_ = t.position;
        tapFinger_ = t.fingerId;
        Tapped(*this);
    }
}

}  // namespace gestures
