/*
 * Eases a local position exponentially towards its target each frame, snapping to it once close.
 */
#include "platform/widgets/SpringPosition.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace widgets {

void SpringPosition::Update() {
    engine::Transform& t = transform();
    // The exponential makes two half-length frames decay as much as one whole frame, so speed
    // doesn't depend on frame rate.
    const float keep = std::exp(-strength * engine::Time::unscaledDeltaTime());
    engine::Vector3 next = target + (t.localPosition() - target) * keep;
    const bool arrived = (next - target).magnitude() < 0.01f;
    t.SetLocalPosition(arrived ? target : next);
    if (!arrived) return;
    SetEnabled(false);
    if (auto handler = onFinished) handler();
}

}  // namespace widgets
