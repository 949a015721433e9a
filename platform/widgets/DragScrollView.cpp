#include "platform/widgets/DragScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace widgets {

WHISK_COMPONENT(widgets::DragScrollView, engine::Behaviour);

ScrollView* DragScrollView::Target() {
    if (!scrollView)
        for (const engine::Transform* t = &transform(); t && !scrollView; t = t->parent())
            scrollView = t->GetComponent<ScrollView>();
    return scrollView.get();
}

void DragScrollView::OnPress(bool pressed) {
    if (ScrollView* s = Target()) s->Press(pressed);
}

void DragScrollView::OnDrag(engine::Vector2 delta) {
    if (ScrollView* s = Target()) s->Drag(delta);
}

}  // namespace widgets
