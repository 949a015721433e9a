/*
 * Answers ray and box queries by walking the engine's list of active colliders, turning each one
 * that passes the enabled, layer and hierarchy checks into a WorldBox and testing that. Boxes are
 * built anew for every query, so a moved object needs no notice here; the one thing kept between
 * calls is the list of places for the name asked last. The walk promises no order, so queries that
 * return hits or colliders order them by distance, sequence or both. Ray queries bring the
 * direction to unit length first, which makes their distances world units whatever length was
 * passed.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Collider.h"
#include "platform/engine/World.h"
#include "platform/physics/WorldBox.h"
#include "platform/widgets/BoxCollider.h"

namespace physics {

using engine::Vector3;

namespace {

// The range check on the layer must come before the shift, because shifting a 32-bit value by a
// negative amount or by 32 and more is undefined. As unsigned, the mask -1 (AllLayers) reads as 32
// set bits; DefaultRaycastLayers has bit 2 clear, so a collider on layer 2 fails here.
bool Counts(const widgets::BoxCollider& c, int layerMask) {
    if (c.dying() || !c.enabled()) return false;
    const engine::GameObject& go = c.gameObject();
    const int layer = go.layer();
    if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) return false;
    return go.activeInHierarchy();
}

// Calls fn(collider, box) for each collider that counts, in no particular order (callers
// order their results by the colliders' sequence); stops when fn answers false.
template <class Fn>
void ForEachBox(int layerMask, Fn&& fn) {
    for (engine::Collider* collider : engine::ActiveColliders::List()) {
        auto& c = static_cast<widgets::BoxCollider&>(*collider);  // the one kind tested
        if (!Counts(c, layerMask)) continue;
        // A collider that yields no box is passed over and the walk goes on; only an fn that
        // answers false ends it.
        if (const std::optional<WorldBox> box = WorldBox::Of(c); box && !fn(c, *box)) return;
    }
}

// Nearest first; equal distances in the order the colliders were made.
bool NearerOrEarlier(const RaycastHit& a, const RaycastHit& b) {
    // Compared exactly, without a tolerance: "nearly equal" is not transitive, and std::sort needs
    // a strict weak ordering.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->sequence() < b.collider->sequence();
}

// The unit direction, or nothing for a zero or non-finite one.
std::optional<Vector3> UnitDirection(Vector3 origin, Vector3 direction) {
    const float length = direction.magnitude();
    // Written as a negated comparison so that a NaN length is turned away too. A direction of (0,
    // 0, 4) has length 4 and becomes (0, 0, 1).
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return std::nullopt;
    return direction * (1.0f / length);
}

// The places in ActiveColliders of the colliders whose objects carry `name`, for the name
// asked last. Kept while no collider joined or left the list and no object was added,
// removed or renamed, so a test for a name that no collider in play carries costs no walk.
const std::vector<size_t>& PlacesOfCollidersNamed(std::string_view name) {
    struct Places {
        std::string name;
        std::optional<std::pair<uint64_t, uint64_t>> versions;  // of the list and of the names
        std::vector<size_t> places;
    };
    // One entry shared by all callers: asking for two names in turn rebuilds the list each time,
    // and a returned reference shows the new contents after the next rebuild. Calls must come from
    // one thread at a time.
    static Places kept;
    const std::pair<uint64_t, uint64_t> versions{engine::ActiveColliders::version(), engine::World::namesVersion()};
    // `versions` starts without a value, so the first call builds the list even for an empty name,
    // which `name` would already equal.
    if (kept.versions == versions && kept.name == name) return kept.places;
    kept.name = name;
    kept.versions = versions;
    kept.places.clear();
    const std::vector<engine::Collider*>& colliders = engine::ActiveColliders::List();
    // The indexes mean something only against the list at this version, so callers fetch the list
    // again right after asking and use both together.
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]->gameObject().name() == name) kept.places.push_back(i);
    return kept.places;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    const std::optional<Vector3> unit = UnitDirection(origin, direction);
    // A NaN distance fails this test as a negative one does, while Infinity passes.
    if (!unit || !(maxDistance >= 0)) return hits;
    ForEachBox(layerMask, [&](widgets::BoxCollider& c, const WorldBox& box) {
        // From inside a box the distance is 0, so the point reported is the origin itself.
        if (const std::optional<float> d = box.Raycast(origin, *unit, maxDistance))
            hits.push_back({engine::Ref<engine::Collider>(&c), origin + *unit * *d, *d});
        return true;
    });
    std::sort(hits.begin(), hits.end(), NearerOrEarlier);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    const std::optional<Vector3> unit = UnitDirection(origin, direction);
    if (!unit || !(maxDistance >= 0)) return nearest;
    ForEachBox(layerMask, [&](widgets::BoxCollider& c, const WorldBox& box) {
        const std::optional<float> d = box.Raycast(origin, *unit, maxDistance);
        if (!d) return true;
        RaycastHit hit{engine::Ref<engine::Collider>(&c), origin + *unit * *d, *d};
        // The same order as RaycastAll's sort, so the answer is the hit that would come first in
        // its list. The walk cannot end at the first hit, since a nearer box may come later.
        if (!nearest || NearerOrEarlier(hit, *nearest)) nearest = hit;
        return true;
    });
    return nearest;
}

bool Physics::RaycastHitsObjectNamed(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                     std::string_view objectName) {
    // The name is looked up before any geometry: with no collider of that name the answer is false
    // whatever the ray.
    const std::vector<size_t>& places = PlacesOfCollidersNamed(objectName);
    if (places.empty()) return false;
    const std::optional<Vector3> unit = UnitDirection(origin, direction);
    if (!unit || !(maxDistance >= 0)) return false;
    const std::vector<engine::Collider*>& colliders = engine::ActiveColliders::List();
    for (const size_t place : places) {
        auto& c = static_cast<widgets::BoxCollider&>(*colliders[place]);  // the one kind tested
        // The places cover disabled colliders and every layer, so the usual checks still apply
        // here.
        if (!Counts(c, layerMask)) continue;
        const std::optional<WorldBox> box = WorldBox::Of(c);
        if (box && box->Raycast(origin, *unit, maxDistance)) return true;
    }
    return false;
}

bool Physics::AnyColliderNamed(std::string_view objectName) { return !PlacesOfCollidersNamed(objectName).empty(); }

std::optional<RaycastHit> Physics::Raycast(const widgets::Camera::Ray& ray, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const widgets::Camera::Ray& ray, float maxDistance, int layerMask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

std::vector<engine::Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, engine::Quaternion orientation,
                                                   int layerMask) {
    std::vector<engine::Collider*> found;
    const WorldBox probe = WorldBox::Of(center, halfExtents, orientation);
    // The result holds plain pointers, not Refs, so it is good only while the colliders live; use
    // it before anything destroys them.
    ForEachBox(layerMask, [&](widgets::BoxCollider& c, const WorldBox& box) {
        if (probe.Overlaps(box)) found.push_back(&c);
        return true;
    });
    std::sort(found.begin(), found.end(),
              [](const engine::Collider* a, const engine::Collider* b) { return a->sequence() < b->sequence(); });
    return found;
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, engine::Quaternion orientation, int layerMask) {
    bool any = false;
    const WorldBox probe = WorldBox::Of(center, halfExtents, orientation);
    ForEachBox(layerMask, [&](widgets::BoxCollider&, const WorldBox& box) {
        // Overwriting `any` on each visit is enough, because the walk ends at the first true and
        // no later box can reset it.
        any = probe.Overlaps(box);
        return !any;
    });
    return any;
}

}  // namespace physics
