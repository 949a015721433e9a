/*
 * Builds oriented boxes, from a centre, half size and rotation or from a collider, and tests them
 * against rays and other boxes. Both tests project onto the box axes with dot products instead of
 * moving points into a local space. They rely on unit axes at right angles, which a unit
 * quaternion gives, and on half sizes that are not negative.
 */
#include "platform/physics/WorldBox.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"

namespace physics {

using engine::Vector3;

namespace {

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Slack for flat boxes and edge-on rays against rounding.
constexpr float kSlack = 1e-5f;

}  // namespace

// The absolute values matter for mirrored objects: a half size of 1 under a scale of -2 arrives as
// -2 and is kept as 2. A negative half would turn the intervals in Raycast and Overlaps inside
// out.
WorldBox WorldBox::Of(Vector3 center, Vector3 halfExtents, engine::Quaternion orientation) {
    return {center,
            {orientation * Vector3::right(), orientation * Vector3::up(), orientation * Vector3::forward()},
            {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)}};
}

std::optional<WorldBox> WorldBox::Of(const widgets::BoxCollider& collider) {
    const std::optional<widgets::BoxCollider::LocalBox> local = collider.localBox();
    if (!local) return std::nullopt;
    const engine::Transform& t = collider.transform();
    WorldBox box = Of(t.TransformPoint(local->center), Vector3::Scale(local->half, t.lossyScale()), t.rotation());
    if (!Finite(box.center) || !Finite(box.half)) return std::nullopt;
    return box;
}

// Cuts the ray against three pairs of parallel planes and keeps the stretch common to all. With
// the centre 5 ahead on an axis, a half size of 1 and the ray along that axis, the stretch is 4 to
// 6 and the distance 4.
std::optional<float> WorldBox::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
    float enter = -INFINITY, leave = INFINITY;
    const Vector3 toCenter = center - origin;
    for (int i = 0; i < 3; ++i) {
        const float e = Vector3::Dot(axes[static_cast<size_t>(i)], toCenter);
        const float f = Vector3::Dot(axes[static_cast<size_t>(i)], direction);
        const float h = Axis(half, i);
        // A ray parallel to the planes never crosses them, and dividing by f would blow up; it can
        // hit only if its origin already lies between them.
        if (std::fabs(f) > 1e-9f) {
            float t1 = (e - h) / f, t2 = (e + h) / f;
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
            if (enter > leave) return std::nullopt;
        } else if (std::fabs(e) > h + kSlack) {
            return std::nullopt;
        }
    }
    // The whole box lies behind the origin. A negative `enter` with `leave` at 0 or more means the
    // origin is inside, which gives 0.
    if (leave < 0) return std::nullopt;
    const float distance = std::max(enter, 0.0f);
    if (distance > maxDistance) return std::nullopt;
    return distance;
}

bool WorldBox::Overlaps(const WorldBox& b) const {
    // Separating axes: the three of each box and the nine cross products.
    float r[3][3], absR[3][3];
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(axes[i], b.axes[j]);
            // The slack tips near ties towards overlap. It matters most for parallel edges, whose
            // cross product is almost zero and would otherwise let rounding report a gap.
            absR[i][j] = std::fabs(r[i][j]) + kSlack;
        }
    const Vector3 d = b.center - center;
    const float t[3] = {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
    const float ha[3] = {half.x, half.y, half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    // Two aligned boxes of half size 1 with centres 2 apart compare 2 with slightly more than 2,
    // so touching counts as overlap.
    for (size_t i = 0; i < 3; ++i)
        if (std::fabs(t[i]) > ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2]) return false;
    for (size_t j = 0; j < 3; ++j) {
        // The centre offset along b's axis j, worked out from its parts along this box's axes.
        const float tb = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tb) > hb[j] + ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j]) return false;
    }
    for (size_t i = 0; i < 3; ++i) {
        const size_t i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (size_t j = 0; j < 3; ++j) {
            const size_t j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            // The axis tested is the cross product of this box's axis i and b's axis j, written
            // out in terms of t and r. It needs no normalising, since both sides scale with its
            // length.
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace physics
