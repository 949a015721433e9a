/*
 * Computes a widget's geometry and drawn alpha from its size, pivot and nearest panel. Anchored
 * edges are turned back into a size and a position, and SetDimensions counts a change only when
 * the size differs.
 */
#include "platform/widgets/Widget.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PanelAbove.h"

namespace widgets {

Panel* Widget::panel() const { return PanelAbove::Find(transform()); }

float Widget::finalAlpha() const {
    const Panel* p = panel();
    return color.a * (p ? p->finalAlpha() : 1.0f);
}

void Widget::SetDimensions(float w, float h) {
    if (w == width && h == height) return;
    width = w;
    height = h;
    MarkAsChanged();
}

std::array<engine::Vector3, 4> Widget::localCorners() const {
    const engine::Vector2 p = PivotOffset(pivot);
    // The pivot is the local origin: width 100 with offset 0.5 gives x from -50 to 50.
    const float x0 = -p.x * width, y0 = -p.y * height;
    const float x1 = x0 + width, y1 = y0 + height;
    return {engine::Vector3{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

void Widget::ApplyAnchoredEdges(float left, float bottom, float right, float top) {
    engine::Transform& t = transform();
    const engine::Vector3 scale = t.localScale();
    const float w = std::max(0.0f, right - left), h = std::max(0.0f, top - bottom);
    const engine::Vector2 p = PivotOffset(pivot);
    // Size is stored before scaling, position after it: edges 10 and 110, scale 2 and offset 0.5
    // give width 50 and x 60.
    SetDimensions(scale.x != 0 ? w / scale.x : w, scale.y != 0 ? h / scale.y : h);
    t.SetLocalPosition({left + p.x * w, bottom + p.y * h, t.localPosition().z});
}

}  // namespace widgets
