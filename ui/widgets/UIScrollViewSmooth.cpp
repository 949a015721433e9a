/*
 * Turns a press and its first drag event into a move of one page, and offers page moves to other
 * code. Each move rebuilds m_childList before picking the child to centre on. Press(true) arms the
 * gesture, Drag uses it once, and Press(false) resets it and reports a drag that had started.
 */
#include "ui/widgets/UIScrollViewSmooth.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"

int UIScrollViewSmooth::GetValidIndex(int index) const { return m_childList.GetValidIndex(index); }

void UIScrollViewSmooth::CenterOn(bool isNext) {
    if (!m_centerOnChild) return;
    m_childList.Rebuild(*m_centerOnChild, true);
    if (m_childList.empty()) return;
    m_centerOnChild->CenterOn(m_childList.at(m_childList.PositionOf(CenteredObject()) + (isNext ? 1 : -1)), false);
}

void UIScrollViewSmooth::OnMoveScroll(bool isNext) {
    SetIsScroll(false);
    CenterOn(isNext);
}

void UIScrollViewSmooth::OnMoveScroll(int index, bool isForce) {
    if (!m_centerOnChild) return;
    SetIsScroll(false);
    m_childList.Rebuild(*m_centerOnChild, true);
    if (m_childList.empty()) return;
    // A negative position counts as 0. With entry 3 centred, an index of -1 picks entry 2.
    const int base = std::max(m_childList.PositionOf(CenteredObject()), 0);
    m_centerOnChild->CenterOn(m_childList.at(base + index), isForce);
}

void UIScrollViewSmooth::OnIndexMoveScroll(int index, bool isForce) {
    if (!m_centerOnChild) return;
    SetIsScroll(false);
    m_childList.Rebuild(*m_centerOnChild, false);
    if (m_childList.empty()) return;
    // Here index is the entry itself, not an offset from the centred child.
    m_centerOnChild->CenterOn(m_childList.at(index), isForce);
}

void UIScrollViewSmooth::Press(bool pressed) {
    if (!isScroll()) return;
    if (pressed) {
        pressedSmooth_ = true;
        dragStarted_ = false;
        return;
    }
    m_dragCount = 0;
    pressedSmooth_ = false;
    if (!dragStarted_) return;
    dragStarted_ = false;
    const widgets::Panel* p = panel();
    if (restrictWithinPanel && p && p->hasClipping()) RestrictWithinBounds(dragEffect == DragEffect::None);
    if (auto handler = onDragFinished) handler();
}

void UIScrollViewSmooth::Drag(engine::Vector2 screenDelta) {
    if (!pressedSmooth_ || !isScroll()) return;
    // An event without sideways movement also uses up the press. The page turn calls CenterOn
    // directly, because OnMoveScroll would switch scrolling off and Press would then ignore the
    // release.
    if (++m_dragCount != 1 || !isActiveAndEnabled()) return;
    dragStarted_ = true;
    // The interface camera is not rotated: the touch's sideways movement on the drag plane
    // has the sign of its screen movement.
    if (screenDelta.x < 0) CenterOn(true);
    else if (screenDelta.x > 0) CenterOn(false);
}
