/*
 * Converts points between world, viewport and screen. The world-viewport pair uses the transform
 * and HalfHeight, the viewport-screen pair only the screen's size, and the world-screen methods
 * chain the two. The tangent, the inverse rotation and the last ray are kept in mutable members
 * and refreshed inside const methods when the value they were worked out for differs. Enabled
 * cameras enter themselves in one shared list, which main() searches.
 */
#include "platform/widgets/Camera.h"

#include <bit>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace widgets {

using engine::Vector3;

namespace {
// The enabled cameras of active objects, in the order they were enabled.
std::vector<engine::Ref<Camera>>& EnabledCameras() {
    static std::vector<engine::Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().emplace_back(this); }

void Camera::OnDisable() {
    // Entries whose camera is already gone are dropped in the same pass, so dead references do not
    // pile up.
    std::erase_if(EnabledCameras(), [this](const engine::Ref<Camera>& c) { return !c || c.get() == this; });
}

Camera* Camera::main() {
    for (const engine::Ref<Camera>& ref : EnabledCameras())
        if (Camera* c = ref.get(); c && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

float Camera::aspect() const {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

float Camera::HalfHeight(float z) const {
    if (orthographic) return orthographicSize;
    if (fieldOfView != tanFor_) {
        tanFor_ = fieldOfView;
        tan_ = std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    }
    // Grows with distance: 60 degrees at z = 10 gives 10 x tan 30, about 5.77. It is 0 at the
    // camera and negative behind it.
    return z * tan_;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const engine::Transform& t = transform();
    if (const uint64_t version = t.worldVersion(); version != inverseFor_) {
        inverseFor_ = version;
        inverse_ = engine::Quaternion::Inverse(t.rotation());
    }
    const Vector3 local = inverse_ * (world - t.position());
    const float halfH = HalfHeight(local.z);
    const float halfW = halfH * aspect();
    // A perspective view has no extent at z = 0, so such a point maps to the middle instead of
    // dividing by zero.
    if (halfH == 0.0f) return {0.5f, 0.5f, local.z};
    // With orthographicSize 5, a local y of 2.5 gives 0.5 + 2.5 / 10 = 0.75.
    return {0.5f + local.x / (2.0f * halfW), 0.5f + local.y / (2.0f * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfH = HalfHeight(viewport.z);
    const float halfW = halfH * aspect();
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    const engine::Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(engine::Screen::width()),
            viewport.y * static_cast<float>(engine::Screen::height()), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(engine::Screen::width()),
            screen.y / static_cast<float>(engine::Screen::height()), screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera::Ray Camera::ScreenPointToRay(const engine::Vector2& screen) const {
    const View now = view();
    const uint64_t point = PointBits(screen);
    // The view and the point cover everything the ray is worked out from, so an equal pair can
    // reuse the stored ray.
    if (lastRay_ && lastRay_->view == now && lastRay_->point == point) return lastRay_->ray;
    Ray ray;
    // An orthographic ray starts in the camera's own plane, so that the interface objects laid
    // out in that plane are hit.
    if (orthographic) {
        ray = {ScreenToWorldPoint({screen.x, screen.y, 0}), transform().rotation() * Vector3::forward()};
    } else {
        // The depth must not be 0 here: every perspective point would then fall on the camera's
        // position and leave no direction to normalise.
        const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        ray = {nearPoint, (nearPoint - transform().position()).normalized()};
    }
    lastRay_ = LastRay{now, point, ray};
    return ray;
}

std::optional<Vector3> Camera::Ray::PlaneHit(const engine::Transform& plane) const {
    return PlaneHit(plane.position(), plane.rotation() * Vector3::forward());
}

std::optional<Vector3> Camera::Ray::PlaneHit(const Vector3& point, const Vector3& normal) const {
    const float facing = Vector3::Dot(normal, direction);
    // A ray almost parallel to the plane would divide by a value near zero below.
    if (std::fabs(facing) < 1e-6f) return std::nullopt;
    // The normal's length and sign cancel out in this division, so the plane is hit from either
    // side.
    const float along = Vector3::Dot(point - origin, normal) / facing;
    if (along < 0) return std::nullopt;
    return origin + direction * along;
}

std::array<Vector3, 4> Camera::ViewCorners(float z) const {
    return {ViewportToWorldPoint({0, 0, z}), ViewportToWorldPoint({0, 1, z}), ViewportToWorldPoint({1, 1, z}),
            ViewportToWorldPoint({1, 0, z})};
}

}  // namespace widgets
