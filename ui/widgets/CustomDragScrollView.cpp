/*
 * Input goes to mScroll, the view in use, while scrollView holds the view that was set or found.
 * FindScrollView brings the two together at start, on a later enable and after a release.
 */
#include "ui/widgets/CustomDragScrollView.h"

#include "platform/engine/GameObject.h"

void CustomDragScrollView::OnEnable() {
    // A view given through draggablePanel moves into scrollView, unless that one is already set.
    if (!scrollView && draggablePanel) {
        scrollView = draggablePanel;
        draggablePanel = nullptr;
    }
    if (mStarted && (mAutoFind || !mScroll)) FindScrollView();
}

void CustomDragScrollView::Start() {
    mStarted = true;
    FindScrollView();
}

void CustomDragScrollView::FindScrollView() {
    widgets::ScrollView* nearest = GetComponentInParent<widgets::ScrollView>();
    if (!scrollView) {
        scrollView = nearest;
        mAutoFind = true;
    } else if (scrollView.get() == nearest) {
        mAutoFind = true;
    }
    mScroll = scrollView;
}

void CustomDragScrollView::OnPress(bool pressed) {
    // scrollView was assigned anew since the last search: the new view wins and the searching
    // stops.
    if (mAutoFind && mScroll.get() != scrollView.get()) {
        mScroll = scrollView;
        mAutoFind = false;
    }
    if (widgets::ScrollView* view = mScroll.get(); view && isActiveAndEnabled()) {
        view->Press(pressed);
        if (!pressed && mAutoFind) {
            // Emptied so that the search takes the nearest view again instead of keeping this one.
            scrollView = nullptr;
            FindScrollView();
        }
    }
    if (!pressed && isOnlyCheckDrag && centerChild) centerChild->Recenter();
}

void CustomDragScrollView::OnDrag(engine::Vector2 delta) {
    if (widgets::ScrollView* view = mScroll.get(); view && isActiveAndEnabled()) view->Drag(delta);
}

void CustomDragScrollView::OnScroll(float delta) {
    if (widgets::ScrollView* view = mScroll.get(); view && isActiveAndEnabled()) view->Scroll(delta);
}
