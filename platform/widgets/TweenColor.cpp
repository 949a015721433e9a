#include "platform/widgets/TweenColor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Widget.h"

namespace widgets {

WHISK_COMPONENT(widgets::TweenColor, widgets::Tweener);

void TweenColor::OnUpdate(float factor, bool) {
    if (Widget* w = GetComponent<Widget>()) w->color = engine::Color::LerpUnclamped(from, to, factor);
}

}  // namespace widgets
