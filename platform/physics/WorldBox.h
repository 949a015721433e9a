#pragma once
#include <array>
#include <optional>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace widgets {
class BoxCollider;
}

namespace physics {

// An oriented box in world space: its centre, its three unit axes and its half size along
// each. A flat box (a half size of 0) is a rectangle.
struct WorldBox {
    engine::Vector3 center;
    std::array<engine::Vector3, 3> axes;
    engine::Vector3 half;

    static WorldBox Of(engine::Vector3 center, engine::Vector3 halfExtents, engine::Quaternion orientation);
    // The collider's box through its object's world position, rotation and scale; nothing
    // for a widget-sized collider whose object has no widget, or a degenerate transform.
    static std::optional<WorldBox> Of(const widgets::BoxCollider& collider);

    // The distance along a unit direction at which the ray enters the box (0 from inside), or
    // nothing when it misses the box within maxDistance.
    std::optional<float> Raycast(engine::Vector3 origin, engine::Vector3 direction, float maxDistance) const;
    // Whether the two boxes share a point (touching counts).
    bool Overlaps(const WorldBox& other) const;
};

}  // namespace physics
