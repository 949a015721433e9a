/*
 * Blends the colour by the eased factor; an object without a widget is left alone.
 */
#include "platform/widgets/TweenColor.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Widget.h"

namespace widgets {

void TweenColor::OnUpdate(float factor, bool) {
    if (Widget* w = GetComponent<Widget>()) w->color = engine::Color::LerpUnclamped(from, to, factor);
}

}  // namespace widgets
