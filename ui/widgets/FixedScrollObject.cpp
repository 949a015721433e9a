/*
 * Compares one item's extent with the panel's visible corners after each wrap pass and pins the
 * marker to the edge the item lies beyond. Activate subscribes OnWrapped and caches panel and
 * direction; Clear undoes this, and its target of -1 makes OnWrapped return early.
 */
#include "ui/widgets/FixedScrollObject.h"

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/GameObject.h"

void FixedScrollObject::Activate(int target_index, std::function<void(bool)> callback) {
    OnCallback = std::move(callback);
    m_targetIndex = target_index;
    if (CustomUIWrapContent* list = wrapContent.get()) list->onWrappedContent.Add(*this, [this] { OnWrapped(); });
    if (!mPanel && scrollView) {
        mPanel = scrollView->panel();
        mIsHorizontal = scrollView->movement == widgets::ScrollView::Movement::Horizontal;
    }
}

void FixedScrollObject::Clear() {
    m_targetIndex = -1;
    if (CustomUIWrapContent* list = wrapContent.get()) list->onWrappedContent.RemoveOne(*this);
    mPanel = nullptr;
    OnCallback = nullptr;
    GameObjectUtility::SafeSetActive(transFixxedTarget, false);
}

void FixedScrollObject::OnWrapped() {
    const widgets::Panel* panel = mPanel.get();
    if (m_targetIndex == -1 || !panel || !wrapContent) return;
    const auto corners = panel->localCorners();
    // Items sit at index times size, downwards when vertical. With size 100, index 5 and offset 0,
    // a horizontal item spans 450 to 550, so a right view edge at 540 already shows the marker.
    const float s = static_cast<float>(wrapContent->itemSize), half = s * 0.5f, p = s * static_cast<float>(m_targetIndex);
    VIEW_STATE state = VIEW_STATE::HIDE;
    if (mIsHorizontal) {
        if (corners[2].x < p + half - offset) state = VIEW_STATE::SHOW_IN_SCROLL_MAX;
        else if (corners[0].x > p - half - offset) state = VIEW_STATE::SHOW_IN_SCROLL_MIN;
    } else {
        if (corners[0].y > -p - half + offset) state = VIEW_STATE::SHOW_IN_SCROLL_MAX;
        else if (corners[2].y < -p + half - offset) state = VIEW_STATE::SHOW_IN_SCROLL_MIN;
    }
    if (state == VIEW_STATE::HIDE) {
        GameObjectUtility::SafeSetActive(transFixxedTarget, false);
        // Calls a copy, so a callback that runs Clear does not destroy the function being
        // executed.
        if (auto cb = OnCallback) cb(false);
        return;
    }
    engine::Transform* marker = transFixxedTarget.get();
    if (!marker) return;
    // The sum is the view centre in the space of the panel's parent, so the marker's local
    // position must use that space too.
    const engine::Vector3 P = panel->transform().localPosition();
    const engine::Vector2 O = panel->clipOffset;
    const engine::Vector4 C = panel->baseClipRegion;
    const bool atMin = state == VIEW_STATE::SHOW_IN_SCROLL_MIN;
    engine::Vector3 at = marker->localPosition();
    if (mIsHorizontal) {
        // Half an item inwards: a 600 wide view with size 100 gives 250.
        const float edge = C.z * 0.5f - half;
        at.x = P.x + O.x + C.x + (atMin ? -edge : edge);
    } else {
        const float edge = offset + C.w * 0.5f - half;
        at.y = P.y + O.y + C.y + (atMin ? edge : -edge);
    }
    marker->SetLocalPosition(at);
    marker->gameObject().SetActive(true);
    if (auto cb = OnCallback) cb(true);
}
