#include "platform/widgets/TweenPosition.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace widgets {

WHISK_COMPONENT(widgets::TweenPosition, widgets::Tweener);

void TweenPosition::OnUpdate(float factor, bool) {
    transform().SetLocalPosition(engine::Vector3::LerpUnclamped(from, to, factor));
}

}  // namespace widgets
