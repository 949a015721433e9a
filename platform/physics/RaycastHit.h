#pragma once
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace physics {

// Where a ray met a collider: the point, its distance from the ray's origin along the ray
// (0 when the origin lies inside the box) and the collider.
struct RaycastHit {
    engine::Ref<engine::Collider> collider;
    engine::Vector3 point;
    float distance = 0;

    engine::GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace physics
