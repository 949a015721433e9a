#pragma once
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/widgets/Camera.h"

namespace physics {

// Hit tests against the world's box colliders (widgets::BoxCollider): each is the box of its
// `center` and `size` through its object's world position, rotation and scale; a
// widget-sized one (width or height 0) is its widget's rectangle. A collider counts only
// while it is enabled and its object is active in the hierarchy and on a layer of the mask
// (bit n = layer n, LayerMask::GetMask). Results come in a fixed order: nearest first, equal
// distances in the order the colliders were made. Rules in docs/physics.md.
class Physics {
public:
    static constexpr int AllLayers = -1;
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit of the ray within maxDistance; a zero or non-finite direction hits
    // nothing. The direction need not be of unit length.
    static std::optional<RaycastHit> Raycast(engine::Vector3 origin, engine::Vector3 direction,
                                             float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static std::optional<RaycastHit> Raycast(const widgets::Camera::Ray& ray, float maxDistance = Infinity,
                                             int layerMask = DefaultRaycastLayers);
    // Every hit of the ray within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(engine::Vector3 origin, engine::Vector3 direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const widgets::Camera::Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);

    // Whether the ray hits, within maxDistance, a collider whose object is named `objectName`
    // (RaycastAll and a look at the names, without the list).
    static bool RaycastHitsObjectNamed(engine::Vector3 origin, engine::Vector3 direction, float maxDistance, int layerMask,
                                       std::string_view objectName);
    // Whether a collider of an active object named `objectName` is in play (enabled or not, on
    // any layer): while none is, no ray hits the object. Cheap while colliders and names stay.
    static bool AnyColliderNamed(std::string_view objectName);

    // The colliders sharing a point with the box (centre, half size, orientation), in the
    // order they were made.
    static std::vector<engine::Collider*> OverlapBox(engine::Vector3 center, engine::Vector3 halfExtents,
                                                     engine::Quaternion orientation = engine::Quaternion::identity(),
                                                     int layerMask = AllLayers);
    // Whether any collider shares a point with the box (OverlapBox without the list).
    static bool CheckBox(engine::Vector3 center, engine::Vector3 halfExtents,
                         engine::Quaternion orientation = engine::Quaternion::identity(), int layerMask = AllLayers);
};

}  // namespace physics
