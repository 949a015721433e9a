/*
 * Blends the alpha by the eased factor and writes it through the widget's setter, or straight to
 * the panel's field without a widget.
 */
#include "platform/widgets/TweenAlpha.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace widgets {

void TweenAlpha::OnUpdate(float factor, bool) {
    const float a = engine::Mathf::LerpUnclamped(from, to, factor);
    if (Widget* w = GetComponent<Widget>()) w->SetAlpha(a);
    else if (Panel* p = GetComponent<Panel>()) p->alpha = a;
}

}  // namespace widgets
