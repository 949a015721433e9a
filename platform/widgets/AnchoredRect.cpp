/*
 * Places a rectangle's anchored edges on their targets. UpdateAnchors brings the rectangle and its
 * targets into the parent's space, replaces the anchored edges and hands all four to the subclass
 * through ApplyAnchoredEdges. OnEnable does this once and, in OnUpdate mode, starts a routine that
 * repeats it every frame.
 */
#include "platform/widgets/AnchoredRect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Camera.h"

namespace widgets {

using engine::Vector3;

namespace {

struct Edges {
    float left, bottom, right, top;
};

// Takes the bounding box of the corners, so their order does not matter and a rotated target still
// gives left <= right. Without a space the world coordinates are used as they are.
Edges EdgesIn(const std::array<Vector3, 4>& world, const engine::Transform* space) {
    Edges e{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Vector3& w : world) {
        const Vector3 p = space ? space->InverseTransformPoint(w) : w;
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.bottom = std::min(e.bottom, p.y);
        e.top = std::max(e.top, p.y);
    }
    return e;
}

// What an anchor target stands for in the world: a rectangle's corners, a camera's view at
// the anchored object's distance, or a plain object's position.
std::array<Vector3, 4> TargetCorners(const engine::Transform& target, const engine::Transform& anchored) {
    if (const auto* rect = target.GetComponent<AnchoredRect>()) return rect->worldCorners();
    if (const auto* camera = target.GetComponent<Camera>())
        return camera->ViewCorners(camera->WorldToViewportPoint(anchored.position()).z);
    const Vector3 p = target.position();
    return {p, p, p, p};
}

}  // namespace

std::array<Vector3, 4> AnchoredRect::worldCorners() const {
    std::array<Vector3, 4> corners = localCorners();
    for (Vector3& c : corners) c = transform().TransformPoint(c);
    return corners;
}

Vector3 AnchoredRect::worldCenter() const {
    const auto c = worldCorners();
    // Corners 0 and 2 are opposite, bottom left and top right, so their midpoint is the centre.
    return (c[0] + c[2]) * 0.5f;
}

void AnchoredRect::UpdateAnchors() {
    if (!isAnchored()) return;
    const engine::Transform* parent = transform().parent();
    Edges e = EdgesIn(worldCorners(), parent);
    auto edge = [&](const AnchorPoint& a, bool horizontal) {
        const Edges t = EdgesIn(TargetCorners(*a.target, transform()), parent);
        const float lo = horizontal ? t.left : t.bottom;
        const float hi = horizontal ? t.right : t.top;
        // With a target from 100 to 300, relative 0.5 and absolute -10, the edge lands at 190.
        return lo + (hi - lo) * a.relative + a.absolute;
    };
    if (leftAnchor) e.left = edge(leftAnchor, true);
    if (rightAnchor) e.right = edge(rightAnchor, true);
    if (bottomAnchor) e.bottom = edge(bottomAnchor, false);
    if (topAnchor) e.top = edge(topAnchor, false);
    ApplyAnchoredEdges(e.left, e.bottom, e.right, e.top);
}

void AnchoredRect::OnEnable() {
    UpdateAnchors();
    // Stopped first, so that enabling again does not leave two routines running.
    StopCoroutine(FollowAnchorsRoutine);
    if (updateAnchors == AnchorUpdate::OnUpdate) StartCoroutine(FollowAnchorsRoutine, FollowAnchors());
}

engine::Routine AnchoredRect::FollowAnchors() {
    for (;;) {
        co_await engine::NextFrame();
        // Checked after the wait, so disabling the rectangle or changing its mode ends the routine
        // on the next frame; OnEnable must run to start it again.
        if (!enabled() || updateAnchors != AnchorUpdate::OnUpdate) co_return;
        UpdateAnchors();
    }
}

}  // namespace widgets
