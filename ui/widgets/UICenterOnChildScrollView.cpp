/*
 * Page requests rebuild the list by world x, then pass a page to the centring component, which
 * does the moving.
 */
#include "ui/widgets/UICenterOnChildScrollView.h"

void UICenterOnChildScrollView::OnMoveScroll(bool isNext) {
    SetIsScroll(false);
    widgets::ScrollView::OnMoveScroll(isNext);
}

void UICenterOnChildScrollView::OnMoveScroll(int index, bool isForce) {
    SetIsScroll(false);
    widgets::ScrollView::OnMoveScroll(index, isForce);
}

void UICenterOnChildScrollView::CenterOn(bool isNext) {
    if (!m_CenterOnChild) return;
    m_childList.Rebuild(*m_CenterOnChild, true);
    if (m_childList.empty()) return;
    // at() clamps the sum: from the last of three pages, next asks for 3 and gets 2. With nothing
    // centred the position is -1, so next gives page 0.
    m_CenterOnChild->CenterOn(m_childList.at(m_childList.PositionOf(CenteredObject()) + (isNext ? 1 : -1)), false);
}

void UICenterOnChildScrollView::OnIndexMoveScroll(int index, bool isForce) {
    if (!m_CenterOnChild) return;
    SetIsScroll(false);
    m_childList.Rebuild(*m_CenterOnChild, true);
    if (m_childList.empty()) return;
    m_CenterOnChild->CenterOn(m_childList.at(index), isForce);
}
