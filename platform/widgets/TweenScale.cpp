#include "platform/widgets/TweenScale.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace widgets {

WHISK_COMPONENT(widgets::TweenScale, widgets::Tweener);

void TweenScale::OnUpdate(float factor, bool) {
    transform().SetLocalScale(engine::Vector3::LerpUnclamped(from, to, factor));
}

}  // namespace widgets
