/*
 * Sets the local position to the blend of both endpoints at the eased factor.
 */
#include "platform/widgets/TweenPosition.h"

#include "platform/engine/GameObject.h"

namespace widgets {

void TweenPosition::OnUpdate(float factor, bool) {
    transform().SetLocalPosition(engine::Vector3::LerpUnclamped(from, to, factor));
}

}  // namespace widgets
