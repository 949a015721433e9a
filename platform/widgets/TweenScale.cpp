/*
 * Sets the local scale to the blend of both endpoints at the eased factor.
 */
#include "platform/widgets/TweenScale.h"

#include "platform/engine/GameObject.h"

namespace widgets {

void TweenScale::OnUpdate(float factor, bool) {
    transform().SetLocalScale(engine::Vector3::LerpUnclamped(from, to, factor));
}

}  // namespace widgets
