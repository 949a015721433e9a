/*
 * Hands one item's input to two views. FindScrollViews fills whichever of the two is not set, a
 * press goes to both, and with isOnlyOneMove the first drag picks currScroll, which takes the
 * drags until a press or release clears it.
 */
#include "ui/widgets/CustomDragScrollViewBoth.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "ui/widgets/CustomUIWrapContent.h"

using widgets::ScrollView;

void CustomDragScrollViewBoth::OnEnable() {
    // Before Start has run, enabling does nothing; Start does the first search itself.
    if (mStarted && (!verticalScrollView || !horizontalScrollView)) FindScrollViews();
}

void CustomDragScrollViewBoth::Start() {
    mStarted = true;
    FindScrollViews();
}

void CustomDragScrollViewBoth::FindScrollViews() {
    if (verticalScrollView && horizontalScrollView) return;
    // The walk starts at the item's own object and goes up, so the nearest view of each direction
    // wins; one already set is kept.
    for (const engine::Transform* t = &transform(); t; t = t->parent())
        for (ScrollView* view : t->gameObject().GetComponents<ScrollView>()) {
            if (view->movement == ScrollView::Movement::Vertical) {
                if (!verticalScrollView) verticalScrollView = view;
            } else if (view->movement == ScrollView::Movement::Horizontal) {
                if (!horizontalScrollView) horizontalScrollView = view;
            }
        }
    currScroll = nullptr;
}

void CustomDragScrollViewBoth::OnPress(bool pressed) {
    mPressed = pressed;
    if (!isActiveAndEnabled()) return;
    // Both views are pressed because the direction is not known before the first drag.
    for (ScrollView* view : {verticalScrollView.get(), horizontalScrollView.get()})
        if (view) view->Press(pressed);
    if (!pressed)
        for (ScrollView* view : {verticalScrollView.get(), horizontalScrollView.get()})
            if (view) view->RestrictWithinBounds(false);
    currScroll = nullptr;
}

void CustomDragScrollViewBoth::OnDrag(engine::Vector2 delta) {
    if (!isActiveAndEnabled()) return;
    ScrollView* vertical = verticalScrollView.get();
    ScrollView* horizontal = horizontalScrollView.get();
    if (!isOnlyOneMove) {
        if (horizontal) horizontal->Drag(delta);
        if (vertical) vertical->Drag(delta);
        return;
    }
    if (!currScroll) {
        ScrollView* choice = horizontal;
        if (vertical && vertical->IsMoveAble()) {
            choice = vertical;
            // A drag of (3, -5) picks the vertical view; a tie such as (4, 4) goes to the
            // horizontal one.
            if (horizontal && horizontal->IsMoveAble())
                choice = std::fabs(delta.y) > std::fabs(delta.x) ? vertical : horizontal;
        }
        currScroll = choice;
    }
    if (ScrollView* view = currScroll.get()) view->Drag(delta);
}

void CustomDragScrollViewBoth::OnScroll(float delta) {
    if (!isActiveAndEnabled()) return;
    ScrollView* view = movementWheel == ScrollView::Movement::Horizontal ? horizontalScrollView.get() : verticalScrollView.get();
    if (view) view->Scroll(delta);
}

void CustomDragScrollViewBoth::OnPan(engine::Vector2 delta) {
    if (!isActiveAndEnabled()) return;
    for (ScrollView* view : {verticalScrollView.get(), horizontalScrollView.get()})
        if (view) view->Pan(delta);
}

void CustomDragScrollViewBoth::OnDisable() {
    if (!mPressed || !currScroll) return;
    // A recycling list switches its pooled items off while it is being dragged, so an item going
    // off inside one must not end the press. Elsewhere the views are released here, as the
    // disabled item no longer passes a release on.
    if (currScroll->GetComponentInChildren<CustomUIWrapContent>(true)) return;
    for (ScrollView* view : {verticalScrollView.get(), horizontalScrollView.get()})
        if (view) view->Press(false);
    currScroll = nullptr;
}
