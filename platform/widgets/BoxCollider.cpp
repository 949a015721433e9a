/*
 * Tests rays against a flat area in the object's x-y plane. AreaHit finds the point in world space
 * and takes it into local space, so ContainsLocal can compare plain half sizes even on a rotated
 * or scaled object.
 */
#include "platform/widgets/BoxCollider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Widget.h"

namespace widgets {

std::optional<BoxCollider::LocalBox> BoxCollider::localBox() const {
    if (size.x > 0 && size.y > 0)
        return LocalBox{center, {size.x * 0.5f, size.y * 0.5f, std::fabs(size.z) * 0.5f}};
    const Widget* widget = GetComponent<Widget>();
    if (!widget) return std::nullopt;
    const auto c = widget->localCorners();
    // Corners (-50, -20) and (150, 20) give the centre (50, 0) and the half size (100, 20).
    return LocalBox{{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0},
                    {(c[2].x - c[0].x) * 0.5f, (c[2].y - c[0].y) * 0.5f, 0}};
}

bool BoxCollider::ContainsLocal(const engine::Vector3& local) const {
    const std::optional<LocalBox> box = localBox();
    // Points exactly on the border count as inside.
    return box && std::fabs(local.x - box->center.x) <= box->half.x && std::fabs(local.y - box->center.y) <= box->half.y;
}

std::optional<engine::Vector3> BoxCollider::AreaHit(const Camera::Ray& ray) const {
    const engine::Transform& t = transform();
    const std::optional<engine::Vector3> hit = ray.PlaneHit(t.position(), placement().normal);
    if (hit && ContainsLocal(t.InverseTransformPoint(*hit))) return hit;
    return std::nullopt;
}

const BoxCollider::Placement& BoxCollider::placement() const {
    const engine::Transform& t = transform();
    // Recomputes the normal and root only when the transform's version has changed, so repeated
    // hit tests reuse them.
    if (const uint64_t version = t.worldVersion(); version != placement_.version)
        placement_ = {version, t.rotation() * engine::Vector3::forward(), t.root()};
    return placement_;
}

}  // namespace widgets
