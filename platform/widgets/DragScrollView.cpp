/*
 * Forwards presses and drags to a scroll view that is looked up on first use and, once found, kept
 * in scrollView, so later events skip the walk.
 */
#include "platform/widgets/DragScrollView.h"

#include "platform/engine/GameObject.h"

namespace widgets {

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
