/*
 * Works out which area a panel shows and shifts content to stay within it. The base region plus
 * clipOffset feeds localCorners, viewWindow trims the soft border from those corners, and
 * ConstrainTargetToBounds measures a target's widgets against the result. finalAlpha and IsVisible
 * instead climb the chain of parent panels.
 */
#include "platform/widgets/Panel.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/WidgetBounds.h"

namespace widgets {

using engine::Vector3;

Panel* Panel::parentPanel() const {
    const engine::Transform* parent = transform().parent();
    return parent ? parentPanel_.Of(*parent) : nullptr;
}

float Panel::finalAlpha() const {
    // Recurses up to the topmost panel: 0.5 under a parent of 0.5 gives 0.25.
    const Panel* parent = parentPanel();
    return alpha * (parent ? parent->finalAlpha() : 1.0f);
}

engine::Vector4 Panel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
}

void Panel::SetClipOffset(engine::Vector2 offset) {
    // Returning on an equal offset also stops a handler that sets the same offset again from
    // recursing.
    if (offset.x == clipOffset.x && offset.y == clipOffset.y) return;
    clipOffset = offset;
    onClipMove(this);
}

Panel::Window Panel::viewWindow() const {
    const auto c = localCorners();
    const engine::Vector2 soft = clipping == Clipping::SoftClip ? clipSoftness : engine::Vector2{0, 0};
    // Corner 0 is the lower left and corner 2 the upper right, so the softness is added to one and
    // subtracted from the other.
    return {{c[0].x + soft.x, c[0].y + soft.y}, {c[2].x - soft.x, c[2].y - soft.y}};
}

namespace {
// Gives the shift for one axis. With a window of 0..100, a box at 80..120 fits and moves by -20. A
// larger box moves only to close a gap: 20..150 gives -20, while -10..150 covers both edges and
// gives 0.
float ConstrainAxis(float lo, float hi, float windowLo, float windowHi) {
    if (hi - lo > windowHi - windowLo) {
        if (lo > windowLo) return windowLo - lo;
        if (hi < windowHi) return windowHi - hi;
        return 0;
    }
    if (lo < windowLo) return windowLo - lo;
    if (hi > windowHi) return windowHi - hi;
    return 0;
}
}  // namespace

engine::Vector2 Panel::CalculateConstrainOffset(engine::Vector2 min, engine::Vector2 max) const {
    const Window w = viewWindow();
    return {ConstrainAxis(min.x, max.x, w.min.x, w.max.x), ConstrainAxis(min.y, max.y, w.min.y, w.max.y)};
}

bool Panel::ConstrainTargetToBounds(engine::Transform& target) {
    const auto b = RelativeWidgetBounds(transform(), target);
    if (!b) return false;
    const engine::Vector2 shift = CalculateConstrainOffset({b->min().x, b->min().y}, {b->max().x, b->max().y});
    if (shift.x == 0 && shift.y == 0) return false;
    // Subtracting the transformed origin removes the panel's position, leaving a pure displacement
    // that can be added to the target's world position.
    const Vector3 world = transform().TransformPoint({shift.x, shift.y}) - transform().TransformPoint({0, 0});
    target.SetPosition(target.position() + world);
    return true;
}

bool Panel::IsVisible(const Vector3& world) const {
    for (const Panel* p = this; p; p = p->parentPanel()) {
        if (!p->hasClipping()) continue;
        const Vector3 local = p->transform().InverseTransformPoint(world);
        const engine::Vector4 r = p->finalClipRegion();
        engine::Vector2 inset = p->clipping == Clipping::SoftClip ? p->clipSoftness : engine::Vector2{0, 0};
        // A soft region 200 wide with softness 4 accepts points up to 96 from its centre.
        if (std::fabs(local.x - r.x) > r.z * 0.5f - inset.x || std::fabs(local.y - r.y) > r.w * 0.5f - inset.y)
            return false;
    }
    return true;
}

std::array<Vector3, 4> Panel::localCorners() const {
    if (hasClipping()) {
        const engine::Vector4 r = finalClipRegion();
        const float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
        const float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
        return {Vector3{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    }
    for (const engine::Transform* t = &transform(); t; t = t->parent())
        if (const Camera* camera = t->GetComponent<Camera>()) {
            // The view is cut at the panel's own depth from the camera, then converted so both
            // branches answer in panel space.
            auto corners = camera->ViewCorners(camera->WorldToViewportPoint(transform().position()).z);
            for (Vector3& c : corners) c = transform().InverseTransformPoint(c);
            return corners;
        }
    return {};
}

void Panel::ApplyAnchoredEdges(float left, float bottom, float right, float top) {
    if (!hasClipping()) return;
    const engine::Transform& t = transform();
    const engine::Transform* parent = t.parent();
    auto toLocal = [&](float x, float y) {
        const Vector3 world = parent ? parent->TransformPoint({x, y}) : Vector3{x, y};
        return t.InverseTransformPoint(world);
    };
    const Vector3 lo = toLocal(left, bottom), hi = toLocal(right, top);
    // The offset is taken out because finalClipRegion adds it again: edges at 0 and 200 with an x
    // offset of 30 store centre 70, which shows at 100.
    baseClipRegion = {(lo.x + hi.x) * 0.5f - clipOffset.x, (lo.y + hi.y) * 0.5f - clipOffset.y, hi.x - lo.x,
                      hi.y - lo.y};
}

}  // namespace widgets
