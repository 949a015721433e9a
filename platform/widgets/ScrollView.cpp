#include "platform/widgets/ScrollView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetBounds.h"

namespace widgets {

using engine::Vector3;

namespace {

struct Window {
    engine::Vector2 min, max;
};

// The part of the panel that shows content (the soft border excluded), in its own space.
Window WindowOf(const Panel& p) {
    const engine::Vector4 r = p.finalClipRegion();
    const engine::Vector2 soft = p.clipping == Panel::Clipping::SoftClip ? p.clipSoftness : engine::Vector2{0, 0};
    return {{r.x - r.z * 0.5f + soft.x, r.y - r.w * 0.5f + soft.y}, {r.x + r.z * 0.5f - soft.x, r.y + r.w * 0.5f - soft.y}};
}

// The shift that brings [lo, hi] inside [windowLo, windowHi]; content smaller than the
// window lines up at `share` of the free room (0: at the low edge, 1: at the high edge).
float Constrain(float lo, float hi, float windowLo, float windowHi, float share) {
    if (hi - lo < windowHi - windowLo) return windowLo + (windowHi - windowLo - (hi - lo)) * share - lo;
    if (lo > windowLo) return windowLo - lo;
    if (hi < windowHi) return windowHi - hi;
    return 0;
}

}  // namespace

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

std::optional<engine::Bounds> ScrollView::bounds() const { return RelativeWidgetBounds(transform(), transform()); }

void ScrollView::MoveRelative(const Vector3& offset) {
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + offset);
    if (Panel* p = panel()) p->clipOffset = p->clipOffset - engine::Vector2{offset.x, offset.y};
}

void ScrollView::MoveTo(const Vector3& localPosition) { MoveRelative(localPosition - transform().localPosition()); }

std::optional<Vector3> ScrollView::ConstrainOffset() const {
    const Panel* p = panel();
    const auto b = bounds();
    if (!p || !b) return std::nullopt;
    const Window w = WindowOf(*p);
    const engine::Vector2 share = PivotOffset(contentPivot);
    Vector3 offset{0, 0, 0};
    if (canMoveHorizontally()) offset.x = Constrain(b->min().x, b->max().x, w.min.x, w.max.x, share.x);
    if (canMoveVertically()) offset.y = Constrain(b->min().y, b->max().y, w.min.y, w.max.y, share.y);
    return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const auto offset = ConstrainOffset();
    if (!offset || offset->sqrMagnitude() < 1e-6f) return false;
    if (instant) {
        springTarget_.reset();
        MoveRelative(*offset);
    } else {
        springTarget_ = transform().localPosition() + *offset;
    }
    return true;
}

void ScrollView::SetDragAmount(float x, float y) {
    const Panel* p = panel();
    const auto b = bounds();
    if (!p || !b) return;
    const Window w = WindowOf(*p);
    Vector3 offset{0, 0, 0};
    if (canMoveHorizontally()) {
        const float room = b->size().x - (w.max.x - w.min.x);
        offset.x = w.min.x - x * room - b->min().x;
    }
    if (canMoveVertically()) {
        const float room = b->size().y - (w.max.y - w.min.y);
        offset.y = w.max.y + y * room - b->max().y;
    }
    springTarget_.reset();
    MoveRelative(offset);
}

void ScrollView::ResetPosition() {
    const engine::Vector2 po = PivotOffset(contentPivot);
    SetDragAmount(po.x, 1.0f - po.y);
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        if (disableDragIfFits) {
            const auto b = bounds();
            const Panel* p = panel();
            if (b && p) {
                const Window w = WindowOf(*p);
                if (b->size().x <= w.max.x - w.min.x && b->size().y <= w.max.y - w.min.y) return;
            }
        }
        pressed_ = true;
        springTarget_.reset();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
    if (wasDragging)
        if (auto handler = onDragFinished) handler();
}

void ScrollView::Drag(engine::Vector2 screenDelta) {
    if (!pressed_) return;
    if (!dragging_) {
        dragging_ = true;
        if (auto handler = onDragStarted) handler();
    }
    const Camera* camera = nullptr;
    for (const engine::Transform* t = &transform(); t && !camera; t = t->parent()) camera = t->GetComponent<Camera>();
    if (!camera) return;
    const engine::Transform& t = transform();
    const float z = camera->WorldToScreenPoint(t.position()).z;
    const Vector3 worldDelta = camera->ScreenToWorldPoint({screenDelta.x, screenDelta.y, z}) - camera->ScreenToWorldPoint({0, 0, z});
    const engine::Transform* parent = t.parent();
    Vector3 offset = parent ? parent->InverseTransformPoint(t.position() + worldDelta) - t.localPosition() : worldDelta;
    if (!canMoveHorizontally()) offset.x = 0;
    if (!canMoveVertically()) offset.y = 0;
    offset.z = 0;
    MoveRelative(offset);
}

void ScrollView::Update() {
    if (!springTarget_) return;
    const Vector3 at = transform().localPosition();
    const float keep = std::exp(-springStrength * engine::Time::unscaledDeltaTime());
    Vector3 next = *springTarget_ + (at - *springTarget_) * keep;
    const bool arrived = (next - *springTarget_).magnitude() < 0.01f;
    if (arrived) next = *springTarget_;
    MoveTo(next);
    if (arrived) {
        springTarget_.reset();
        if (auto handler = onStoppedMoving) handler();
    }
}

}  // namespace widgets
