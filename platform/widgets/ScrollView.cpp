/*
 * Slides content under a fixed window by moving the panel's transform and its clip offset by
 * opposite amounts. Drags, pans, wheel turns, the glide in Update, the spring and the scroll bars
 * all end in MoveRelative. The content's bounds are compared with the panel's view window, and the
 * difference gives the bar values, the way back inside and the should-move test. Press has to
 * accept a touch before Drag does anything; its release leaves a spring, a glide for Update or
 * neither.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/WidgetBounds.h"

namespace widgets {

using engine::Vector3;

namespace {

// The shift that brings [lo, hi] inside [windowLo, windowHi]; content smaller than the
// window lines up at `share` of the free room (0: at the low edge, 1: at the high edge).
float Constrain(float lo, float hi, float windowLo, float windowHi, float share) {
    // Content 0..60 in a window 0..100 with share 1 has 40 units free and shifts by 40, to
    // 40..100.
    if (hi - lo < windowHi - windowLo) return windowLo + (windowHi - windowLo - (hi - lo)) * share - lo;
    // Larger content must leave no gap at either edge: 10..200 in a window 0..100 shifts by -10.
    if (lo > windowLo) return windowLo - lo;
    if (hi < windowHi) return windowHi - hi;
    return 0;
}

// Below this speed (units per second) a released drag stops gliding.
constexpr float kMinMomentum = 1.0f;

}  // namespace

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

std::optional<engine::Bounds> ScrollView::bounds() const { return RelativeWidgetBounds(transform(), transform()); }

bool ScrollView::shouldMoveHorizontally() const {
    const Panel* p = panel();
    const auto b = bounds();
    if (!p || !b || !canMoveHorizontally()) return false;
    const Panel::Window w = p->viewWindow();
    // The small slack keeps rounding from making content that just fits count as scrollable.
    return b->size().x > w.max.x - w.min.x + 0.001f;
}

bool ScrollView::shouldMoveVertically() const {
    const Panel* p = panel();
    const auto b = bounds();
    if (!p || !b || !canMoveVertically()) return false;
    const Panel::Window w = p->viewWindow();
    return b->size().y > w.max.y - w.min.y + 0.001f;
}

bool ScrollView::IsMoveAble() {
    // Only the yes or no is cached, until InvalidateBounds clears it; bounds() measures on each
    // call.
    if (!shouldMoveCached_) shouldMoveCached_ = shouldMove();
    return *shouldMoveCached_;
}

bool ScrollView::isSpringing() const {
    const SpringPanel* sp = GetComponent<SpringPanel>();
    return sp && sp->enabled();
}

void ScrollView::DisableSpring() { SpringPanel::Stop(&gameObject()); }

void ScrollView::MoveRelative(const Vector3& offset) {
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + offset);
    // Without this opposite shift the window would travel along with the content.
    if (Panel* p = panel()) p->SetClipOffset(p->clipOffset - engine::Vector2{offset.x, offset.y});
}

void ScrollView::MoveTo(const Vector3& localPosition) { MoveRelative(localPosition - transform().localPosition()); }

std::optional<Vector3> ScrollView::ConstrainOffset() const {
    const Panel* p = panel();
    const auto b = bounds();
    if (!p || !b) return std::nullopt;
    const Panel::Window w = p->viewWindow();
    // TopLeft gives (0, 1): small content sits at the left and, as y runs upward, at the top.
    const engine::Vector2 share = PivotOffset(contentPivot);
    Vector3 offset{0, 0, 0};
    if (canMoveHorizontally()) offset.x = Constrain(b->min().x, b->max().x, w.min.x, w.max.x, share.x);
    if (canMoveVertically()) offset.y = Constrain(b->min().y, b->max().y, w.min.y, w.max.y, share.y);
    return Vector3{offset.x, offset.y, 0};
}

bool ScrollView::RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    auto offset = ConstrainOffset();
    if (!offset) return false;
    if (!horizontal) offset->x = 0;
    if (!vertical) offset->y = 0;
    // Shifts shorter than 0.001 units count as being inside, so rounding does not start a spring.
    if (offset->sqrMagnitude() < 1e-6f) return false;
    if (instant) {
        DisableSpring();
        MoveRelative(*offset);
        UpdateScrollbars(false);
    } else {
        SpringPanel* sp = SpringPanel::Begin(&gameObject(), transform().localPosition() + *offset, springStrength);
        engine::Ref<ScrollView> self = this;
        // Set after Begin, which clears the handler of an earlier run. The Ref is tested because
        // the view may be gone when the spring arrives.
        sp->onFinished = [self] {
            if (!self) return;
            self->UpdateScrollbars(false);
            if (auto handler = self->onStoppedMoving) handler();
        };
    }
    return true;
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    const Panel* p = panel();
    const auto b = bounds();
    if (!p || !b) return;
    const Panel::Window w = p->viewWindow();
    Vector3 offset{0, 0, 0};
    if (canMoveHorizontally()) {
        const float room = b->size().x - (w.max.x - w.min.x);
        // For a window 0..100 and content 0..300, x = 0.5 gives 0 - 0.5 * 200 - 0 = -100, which
        // shows the content's middle third.
        offset.x = w.min.x - x * room - b->min().x;
    }
    if (canMoveVertically()) {
        const float room = b->size().y - (w.max.y - w.min.y);
        // y counts from the top while coordinates grow upward, so the top edges are matched and a
        // larger y pushes the content up.
        offset.y = w.max.y + y * room - b->max().y;
    }
    DisableSpring();
    MoveRelative(offset);
    if (updateScrollbars) UpdateScrollbars(false);
}

void ScrollView::ResetPosition() {
    const engine::Vector2 po = PivotOffset(contentPivot);
    // PivotOffset measures y from the bottom and SetDragAmount from the top, hence the flip:
    // TopLeft (0, 1) becomes (0, 0).
    SetDragAmount(po.x, 1.0f - po.y);
}

void ScrollView::ResetPos() {
    DisableSpring();
    ZeroMomentum();
    InvalidateBounds();
    const engine::Vector2 po = PivotOffset(contentPivot);
    SetDragAmount(po.x, 1.0f - po.y, false);
    SetDragAmount(po.x, 1.0f - po.y, true);
}

void ScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (recalculateBounds) {
        InvalidateBounds();
        // Fills the cache again at once, so later callers find the new answer.
        IsMoveAble();
    }
    const Panel* p = panel();
    const auto b = bounds();
    if (!p || !b) return;
    const Panel::Window w = p->viewWindow();
    // SetValue calls onChange immediately, which leads back to OnScrollBarChanged and would move
    // the content. The guard restores the earlier flag, so a nested update does not lower it too
    // soon.
    FeedbackGuard guard(*this);
    auto apply = [](ProgressBar* bar, float value, float viewSize, float contentSize) {
        if (!bar) return;
        bar->SetValue(value);
        if (auto* sb = dynamic_cast<ScrollBar*>(bar))
            sb->SetBarSize(contentSize > 0 ? std::min(1.0f, viewSize / contentSize) : 1.0f);
    };
    const float roomX = b->size().x - (w.max.x - w.min.x), roomY = b->size().y - (w.max.y - w.min.y);
    // Content -50..250 in a window 0..100 has room 200 and is scrolled by 50, so the bar gets
    // 0.25. With next to no room the bar gets 0, which also avoids dividing by zero.
    apply(horizontalScrollBar.get(), roomX > 0.001f ? (w.min.x - b->min().x) / roomX : 0.0f, w.max.x - w.min.x, b->size().x);
    apply(verticalScrollBar.get(), roomY > 0.001f ? (b->max().y - w.max.y) / roomY : 0.0f, w.max.y - w.min.y, b->size().y);
}

void ScrollView::OnScrollBarChanged() {
    if (ignoreCallbacks_) return;
    const float x = horizontalScrollBar ? horizontalScrollBar->value() : 0.0f;
    const float y = verticalScrollBar ? verticalScrollBar->value() : 0.0f;
    // The bars already hold these values, so they are not written again.
    SetDragAmount(x, y, false);
}

Vector3 ScrollView::DragOffset(engine::Vector2 screenDelta) const {
    const Camera* camera = nullptr;
    // Uses the nearest camera on this object or above it; without one a drag moves nothing.
    for (const engine::Transform* t = &transform(); t && !camera; t = t->parent()) camera = t->GetComponent<Camera>();
    if (!camera) return {0, 0, 0};
    const engine::Transform& t = transform();
    // Both screen points are converted at the panel's own depth, and their difference cancels the
    // camera's position.
    const float z = camera->WorldToScreenPoint(t.position()).z;
    const Vector3 worldDelta = camera->ScreenToWorldPoint({screenDelta.x, screenDelta.y, z}) - camera->ScreenToWorldPoint({0, 0, z});
    const engine::Transform* parent = t.parent();
    // localPosition lives in the parent's space, so the world move is converted to that space
    // before it is applied.
    Vector3 offset = parent ? parent->InverseTransformPoint(t.position() + worldDelta) - t.localPosition() : worldDelta;
    if (!canMoveHorizontally()) offset.x = 0;
    if (!canMoveVertically()) offset.y = 0;
    offset.z = 0;
    return offset;
}

void ScrollView::Press(bool pressed) {
    if (!m_isScroll) return;
    if (pressed) {
        InvalidateBounds();
        // Leaving before pressed_ is set makes the following drags and the release do nothing.
        if (disableDragIfFits && !IsMoveAble()) return;
        pressed_ = true;
        DisableSpring();
        ZeroMomentum();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (dragEffect == DragEffect::None) ZeroMomentum();
    // Momentum is dropped once a spring starts, otherwise the glide and the spring would both move
    // the panel.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && RestrictWithinBounds(false)) ZeroMomentum();
    if (wasDragging)
        if (auto handler = onDragFinished) handler();
}

void ScrollView::Drag(engine::Vector2 screenDelta) {
    if (!m_isScroll || !pressed_) return;
    if (!dragging_) {
        // Set here and not in Press, so a tap without movement never reports a finished drag.
        dragging_ = true;
        if (auto handler = onDragStarted) handler();
    }
    const Vector3 offset = DragOffset(screenDelta);
    MoveRelative(offset);
    // The lower limit prevents a division by zero in a frame of no length.
    const float dt = std::max(engine::Time::unscaledDeltaTime(), 1e-4f);
    // Averages the old speed with the new: steady drags of 10 units per 0.02 s (500 per second)
    // give 250, then 375, closing in on 500.
    momentum_ = momentum_ * 0.5f + offset * (0.5f / dt);
    UpdateScrollbars(false);
}

void ScrollView::Pan(engine::Vector2 screenDelta) {
    if (!m_isScroll) return;
    DisableSpring();
    MoveRelative(DragOffset(screenDelta));
    UpdateScrollbars(false);
}

void ScrollView::Scroll(float delta) {
    if (!m_isScroll || delta == 0) return;
    DisableSpring();
    Vector3 offset{0, 0, 0};
    // A positive delta moves the content down and so reveals what lies above.
    if (canMoveVertically()) offset.y = -delta * scrollWheelFactor;
    else if (canMoveHorizontally()) offset.x = delta * scrollWheelFactor;
    MoveRelative(offset);
    if (restrictWithinPanel) RestrictWithinBounds(false);
    UpdateScrollbars(false);
}

void ScrollView::Awake() { OnAwaken(); }

void ScrollView::Start() {
    // A bar can outlive the view, so its handler holds a Ref and tests it.
    engine::Ref<ScrollView> self = this;
    for (ProgressBar* bar : {horizontalScrollBar.get(), verticalScrollBar.get()})
        if (bar)
            bar->onChange.push_back([self] {
                if (self) self->OnScrollBarChanged();
            });
    UpdateScrollbars(true);
}

void ScrollView::Update() {
    if (pressed_ || momentum_.magnitude() < kMinMomentum) {
        // While pressed, the momentum is kept for the release; otherwise a remainder too slow to
        // glide is cleared.
        if (!pressed_) momentum_ = {0, 0, 0};
        return;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    MoveRelative(momentum_ * dt);
    // With a decay of 9, about 41% of the speed is left after 0.1 s, however the time is split
    // into frames.
    momentum_ = momentum_ * std::exp(-momentumDecay * dt);
    if (momentum_.magnitude() >= kMinMomentum) return;
    momentum_ = {0, 0, 0};
    // The limits are not applied during the glide, so content that ran past an edge is pulled back
    // here.
    if (restrictWithinPanel) RestrictWithinBounds(false);
    UpdateScrollbars(false);
}

}  // namespace widgets
