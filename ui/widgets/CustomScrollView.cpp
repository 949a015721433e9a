/*
 * Turns an item count into a list length, and the panel's clip window into the bar's value and
 * size. The item size is read on awakening, so a count must come after that to give a length.
 */
#include "ui/widgets/CustomScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollBar.h"

void CustomScrollView::OnAwaken() {
    widgets::ScrollView::OnAwaken();
    if (targetWrapContent) m_itemSize = targetWrapContent->itemSize;
}

void CustomScrollView::OnUpdateItemCount(int count) {
    count = std::max(count, 0);
    const int columns = targetWrapContent ? targetWrapContent->columnLimit : 0;
    // Part-filled rows count whole: 10 entries in 4 columns make 3 rows, 300 long at item size
    // 100.
    const int rows = columns > 1 ? (count + columns - 1) / columns : count;
    m_maxSize = static_cast<float>(rows) * static_cast<float>(m_itemSize);
}

void CustomScrollView::UpdateScrollbars(bool recalculateBounds) {
    widgets::Panel* p = panel();
    if (!p) return;
    if (!horizontalScrollBar && !verticalScrollBar) {
        if (recalculateBounds) InvalidateBounds();
        return;
    }
    if (recalculateBounds) {
        InvalidateBounds();
        IsMoveAble();
    }
    const auto b = bounds();
    if (!b || !(b->min().y < b->max().y) || !verticalScrollBar) return;
    const engine::Vector4 clip = p->finalClipRegion();
    // Rounded down to an even number so that half of it is whole: 301 becomes 300, half 150.
    const float size = static_cast<float>(static_cast<int>(std::nearbyint(clip.w)) & ~1);
    float half = std::nearbyint(size * 0.5f);
    if (p->clipping == widgets::Panel::Clipping::SoftClip) half -= p->clipSoftness.y;
    // Measured from the whole list's top, which only scrolling moves (the pooled items'
    // bounds jump at every wrap), so that the value is how far the window has come down.
    const CustomUIWrapContent* list = targetWrapContent.get();
    const float top = list ? list->ListTopIn(transform()) : b->max().y;
    UpdateScrollBarPos(clip.y - half - top, clip.y + half - top, size);
}

void CustomScrollView::UpdateScrollBarPos(float view_min, float view_max, float view_size) {
    if (m_maxSize == 0) return;
    FeedbackGuard guard(*this);
    float value;
    if (view_size < m_maxSize && std::fabs(m_maxSize - view_size) >= 0.001f) {
        // With a length of 1000, a window of 300 and its top 350 down (view_max -350), the value
        // is 350 / 700 = 0.5.
        value = std::clamp(-view_max / (m_maxSize - view_size), 0.0f, 1.0f);
    } else if (view_size < m_maxSize) {
        value = 0;
    } else {
        const widgets::Pivot pv = contentPivot;
        // The whole list fits, so the bar rests at the end the content is pinned to.
        const bool bottom = pv == widgets::Pivot::BottomLeft || pv == widgets::Pivot::Bottom || pv == widgets::Pivot::BottomRight;
        value = bottom ? 1.0f : 0.0f;
    }
    widgets::ProgressBar* bar = verticalScrollBar.get();
    bar->SetValue(value);
    // In the same example the size is 300 / 1000 = 0.3. Pulled 100 above the top, the covered
    // length grows to 1100 and the size drops to about 0.27.
    if (auto* sb = dynamic_cast<widgets::ScrollBar*>(bar); sb && view_size > 0)
        sb->SetBarSize(1.0f / std::max((std::max(view_max, 0.0f) - std::min(view_min, -m_maxSize)) / view_size, 1.0f));
}
