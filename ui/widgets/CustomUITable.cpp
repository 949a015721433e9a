/*
 * Lays out children in two passes: the first measures each child and the largest extent of every
 * column and row, the second places the children with those sizes. A request raises mReposition
 * and enables the component; the late step then does the layout and disables it again. After the
 * layout the table may be held inside its panel, and onReposition is told last, when the positions
 * are final.
 */
#include "ui/widgets/CustomUITable.h"

#include <algorithm>

#include "platform/engine/Bounds.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/WidgetBounds.h"

using engine::Bounds;
using engine::Transform;
using engine::Vector3;

void CustomUITable::SetRepositionNow(bool value) {
    if (!value) return;
    mReposition = true;
    SetEnabled(true);
}

void CustomUITable::Init() {
    mInitDone = true;
    mPanel = GetComponentInParent<widgets::Panel>();
}

void CustomUITable::LateUpdate() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

bool CustomUITable::TakesPart(const Transform& child) const {
    if (!child.gameObject().GetComponent<engine::Collider>()) return false;
    return !hideInactive || child.gameObject().activeInHierarchy();
}

void CustomUITable::Reposition() {
    // The panel is looked up at the first layout on an active object; until then mPanel is empty
    // and the panel step below is skipped.
    if (!mInitDone && gameObject().activeInHierarchy()) Init();
    mReposition = false;
    repositionNow = false;
    const std::vector<Transform*> children = GetChildList();
    // An empty table skips the placing, but the panel is still adjusted and the handler still
    // called.
    if (!children.empty()) RepositionVariableSize(children);
    if (keepWithinPanel && mPanel) {
        mPanel->ConstrainTargetToBounds(transform());
        if (auto* view = mPanel->GetComponent<widgets::ScrollView>()) view->UpdateScrollbars(true);
    }
    // Called through a copy, so the handler may replace onReposition while it runs.
    if (auto handler = onReposition) handler();
}

namespace {
Bounds Box(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}
}  // namespace

void CustomUITable::RepositionVariableSize(const std::vector<Transform*>& children) {
    const int n = static_cast<int>(children.size());
    const int C = columns;
    // Without a column limit all children share one row. The minimum of 1 keeps the column list
    // from being empty.
    const int cols = C > 0 ? C : std::max(n, 1);
    // Never too few: 7 children in 3 columns give 3 rows; 6 also give 3, the last staying unused.
    const int rows = C > 0 ? n / C + 1 : 1;
    std::vector<Bounds> cells(children.size()), columnBox(static_cast<size_t>(cols)), rowBox(static_cast<size_t>(rows));

    int col = 0, row = 0;
    for (int i = 0; i < n; ++i) {
        const Transform& t = *children[static_cast<size_t>(i)];
        // Measured in the child's own space, so its scale has to be applied to get table units. A
        // child without widgets counts as a default box.
        Bounds b = widgets::RelativeWidgetBounds(t, t, !hideInactive).value_or(Bounds());
        const Vector3 scale = t.localScale();
        b = Box(Vector3::Scale(b.min(), scale), Vector3::Scale(b.max(), scale));
        cells[static_cast<size_t>(i)] = b;
        columnBox[static_cast<size_t>(col)].Encapsulate(b);
        rowBox[static_cast<size_t>(row)].Encapsulate(b);
        if (++col >= C && C > 0) {
            col = 0;
            ++row;
        }
    }

    const engine::Vector2 po = widgets::PivotOffset(cellAlignment);
    float xOffset = 0, yOffset = 0;
    col = row = 0;
    for (int i = 0; i < n; ++i) {
        Transform& t = *children[static_cast<size_t>(i)];
        const Bounds& b = cells[static_cast<size_t>(i)];
        const Bounds& K = columnBox[static_cast<size_t>(col)];
        const Bounds& W = rowBox[static_cast<size_t>(row)];
        const float bw = b.max().x - b.min().x, bh = b.max().y - b.min().y;
        const float kw = K.max().x - K.min().x, wh = W.max().y - W.min().y;
        // Puts the child's left edge at xOffset + padding.x plus its share of the spare width. A
        // child 60 wide in a column of 100, right-aligned with padding 5, spans 45 to 105.
        const float x = xOffset + b.extents.x - b.center.x - (po.x * (bw - kw) - padding.x);
        const float y = direction == Direction::Down
                            ? -yOffset - b.extents.y - b.center.y + ((bh - wh) * (1.0f - po.y) - padding.y)
                            : yOffset + b.extents.y - b.center.y - (po.y * (bh - wh) - padding.y);
        t.SetLocalPosition({x, y, t.localPosition().z});
        xOffset += kw + padding.x * 2.0f;
        if (++col >= C && C > 0) {
            col = 0;
            ++row;
            xOffset = 0;
            yOffset += wh + padding.y * 2.0f;
        }
    }

    // The cells already run from the top left, so this pivot needs no shift.
    if (pivot == widgets::Pivot::TopLeft) return;
    const auto whole = widgets::RelativeWidgetBounds(transform(), transform());
    if (!whole) return;
    const engine::Vector2 q = widgets::PivotOffset(pivot);
    // For a centred pivot and a table of 400 by 200, fx is 200 and fy -100, so the children move
    // by (-200, 100).
    const float fx = q.x * whole->size().x, fy = -(1.0f - q.y) * whole->size().y;
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        Transform* child = self.GetChild(i);
        // A spring has its target moved instead of the child's position, and is left enabled even
        // if it was off before.
        if (auto* spring = child->gameObject().GetComponent<widgets::SpringPosition>()) {
            spring->SetEnabled(false);
            spring->target = spring->target + Vector3{-fx, -fy, 0};
            spring->SetEnabled(true);
        } else {
            child->SetLocalPosition(child->localPosition() + Vector3{-fx, -fy, 0});
        }
    }
}
