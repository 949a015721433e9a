#include "ui/widgets/UIScrollViewSmooth.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"

WHISK_COMPONENT(UIScrollViewSmooth, widgets::ScrollView);

void UIScrollViewSmooth::RebuildChildList(bool sorted) {
    m_childList.clear();
    if (!m_centerOnChild) return;
    const engine::Transform& parent = m_centerOnChild->transform();
    for (int i = 0; i < parent.childCount(); ++i) m_childList.emplace_back(parent.GetChild(i));
    if (sorted)
        std::stable_sort(m_childList.begin(), m_childList.end(),
                         [](const auto& a, const auto& b) { return a->position().x < b->position().x; });
}

int UIScrollViewSmooth::GetValidIndex(int index) const {
    return std::clamp(index, 0, std::max(static_cast<int>(m_childList.size()) - 1, 0));
}

int UIScrollViewSmooth::CenteredPosition() const {
    const engine::GameObject* centred = CenteredObject();
    if (!centred) return -1;
    for (size_t i = 0; i < m_childList.size(); ++i)
        if (m_childList[i] && m_childList[i]->gameObject().name() == centred->name()) return static_cast<int>(i);
    return -1;
}

void UIScrollViewSmooth::CenterOn(bool isNext) {
    if (!m_centerOnChild) return;
    RebuildChildList(true);
    if (m_childList.empty()) return;
    const int target = GetValidIndex(CenteredPosition() + (isNext ? 1 : -1));
    m_centerOnChild->CenterOn(m_childList[static_cast<size_t>(target)].get(), false);
}

void UIScrollViewSmooth::OnMoveScroll(bool isNext) {
    SetIsScroll(false);
    CenterOn(isNext);
}

void UIScrollViewSmooth::OnMoveScroll(int index, bool isForce) {
    if (!m_centerOnChild) return;
    SetIsScroll(false);
    RebuildChildList(true);
    if (m_childList.empty()) return;
    const int base = std::max(CenteredPosition(), 0);
    m_centerOnChild->CenterOn(m_childList[static_cast<size_t>(GetValidIndex(base + index))].get(), isForce);
}

void UIScrollViewSmooth::OnIndexMoveScroll(int index, bool isForce) {
    if (!m_centerOnChild) return;
    SetIsScroll(false);
    RebuildChildList(false);
    if (m_childList.empty()) return;
    m_centerOnChild->CenterOn(m_childList[static_cast<size_t>(GetValidIndex(index))].get(), isForce);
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
    if (++m_dragCount != 1 || !isActiveAndEnabled()) return;
    dragStarted_ = true;
    // The interface camera is not rotated: the touch's sideways movement on the drag plane
    // has the sign of its screen movement.
    if (screenDelta.x < 0) CenterOn(true);
    else if (screenDelta.x > 0) CenterOn(false);
}
