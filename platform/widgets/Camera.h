#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace widgets {

// A camera: where the scene is seen from and how it maps onto the screen. It looks along its
// object's forward (+z) axis with +y up. Orthographic cameras (the UI camera) see a box
// 2 x orthographicSize high; perspective ones a frustum of fieldOfView degrees (vertical).
// Viewport points run 0..1 from the bottom left of the screen, screen points in pixels; the
// z of both is the distance in front of the camera.
class Camera : public engine::Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Order among cameras: higher draws later, on top, and gets touches first.
    float depth = 0.0f;
    int cullingMask = -1;

    template <class Self = Camera>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("orthographic", &Self::orthographic),
                                 engine::F("orthographicSize", &Self::orthographicSize),
                                 engine::F("fieldOfView", &Self::fieldOfView),
                                 engine::F("nearClipPlane", &Self::nearClipPlane),
                                 engine::F("farClipPlane", &Self::farClipPlane), engine::F("depth", &Self::depth),
                                 engine::F("cullingMask", &Self::cullingMask));
    }

    // The first enabled camera of an active object tagged "MainCamera" (in the order they were
    // enabled), or nullptr. Cameras list themselves while enabled, so this walks that short
    // list only.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

    float aspect() const;
    engine::Vector3 WorldToViewportPoint(const engine::Vector3& world) const;
    engine::Vector3 ViewportToWorldPoint(const engine::Vector3& viewport) const;
    engine::Vector3 WorldToScreenPoint(const engine::Vector3& world) const;
    engine::Vector3 ScreenToWorldPoint(const engine::Vector3& screen) const;
    engine::Vector3 ViewportToScreenPoint(const engine::Vector3& viewport) const;
    engine::Vector3 ScreenToViewportPoint(const engine::Vector3& screen) const;

    // What the camera's mapping between world, viewport and screen points comes from: its
    // transform's world version (its place), its lens and the screen's size. Equal views map
    // alike, so a point worked out through one holds while the view stays equal.
    struct View {
        uint64_t placedAt = 0;
        uint32_t fieldOfView = 0, orthographicSize = 0, nearClipPlane = 0;  // the bits of the floats
        bool orthographic = false;
        int width = 0, height = 0;
        bool operator==(const View&) const = default;
    };
    // Read inline: every interface element placed over the world asks for it each frame.
    View view() const {
        return {transform().worldVersion(),
                std::bit_cast<uint32_t>(fieldOfView),
                std::bit_cast<uint32_t>(orthographicSize),
                std::bit_cast<uint32_t>(nearClipPlane),
                orthographic,
                engine::Screen::width(),
                engine::Screen::height()};
    }

    // The ray through a screen point: its origin (on the near plane; for an orthographic camera
    // in the camera's own plane) and its unit direction.
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;
        // Where the ray meets the object's own x-y plane; nothing when it runs alongside or
        // the plane lies behind the origin.
        std::optional<engine::Vector3> PlaneHit(const engine::Transform& plane) const;
        // The same for the plane through `point` with that normal.
        std::optional<engine::Vector3> PlaneHit(const engine::Vector3& point, const engine::Vector3& normal) const;
    };
    // Worked out again only for another point or view: hit tests ask about one point again and again.
    Ray ScreenPointToRay(const engine::Vector2& screen) const;
    // A screen point's two floats as one number, compared bit for bit by what keeps a point.
    static uint64_t PointBits(engine::Vector2 screen) {
        return (static_cast<uint64_t>(std::bit_cast<uint32_t>(screen.x)) << 32) | std::bit_cast<uint32_t>(screen.y);
    }

    // The corners of the view at distance z: bottom left, top left, top right, bottom right.
    std::array<engine::Vector3, 4> ViewCorners(float z) const;

private:
    // Half the view's height at distance z.
    float HalfHeight(float z) const;
    // Worked out again only when what they come from changed: tan(fieldOfView / 2) for the
    // field of view `tanFor_` (tan 0 = 0 to begin with), and the inverse of the world rotation
    // for the transform's world version `inverseFor_` (0: none yet).
    mutable float tanFor_ = 0, tan_ = 0;
    mutable uint64_t inverseFor_ = 0;
    mutable engine::Quaternion inverse_;
    // The last ray, for the screen point (the bits of its coordinates) and view it came from.
    struct LastRay {
        View view;
        uint64_t point = 0;
        Ray ray;
    };
    mutable std::optional<LastRay> lastRay_;
};

}  // namespace widgets
