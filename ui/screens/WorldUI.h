#pragma once
#include <array>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace widgets {
class Camera;
}

// An interface element that follows a world object: every frame it takes the screen place of
// its target (or of the target's socket) as seen by the world camera, on the interface layer.
// The speech bubbles, the dish bubble and the box markers derive from it. SetPosition skips a
// frame in which nothing it places from has changed (see PlacedFrom).
class WorldUI : public engine::Behaviour {
public:
    // Below this width-to-height ratio the viewport height is stretched by StretchY.
    static constexpr float NarrowAspect = 1.3f;
    static constexpr float StretchY = 1.1f;

    static constexpr auto Fields() { return engine::FieldList(); }

    engine::GameObject* Target() const { return _target.get(); }
    // The same as Target() == go for a live object, without looking the target up.
    bool Follows(const engine::GameObject* go) const { return _target.Refers(go); }
    // When set, followed instead of the target's own transform.
    engine::Transform* Socket() const { return _socket.get(); }
    void SetSocket(engine::Transform* socket) { _socket = engine::Ref<engine::Transform>(socket); }

    virtual void Init(engine::GameObject* go);
    // The overlay placement with the aspect correction (the speech bubbles' placement).
    virtual void SetPosition();

    void Update() override { SetPosition(); }

    // The cameras the elements are placed through: the world camera and the camera of the
    // interface layer (the toolkit's current one, else the factory's).
    struct Cameras {
        widgets::Camera* world = nullptr;
        widgets::Camera* ui = nullptr;
        bool operator==(const Cameras&) const = default;
    };
    static Cameras FindCameras();
    static widgets::Camera* WorldCamera() { return FindCameras().world; }
    static widgets::Camera* InterfaceCamera() { return FindCameras().ui; }

protected:
    // SetPosition's placement over its live target.
    void Follow(const engine::GameObject& target);
    void SetTarget(engine::GameObject* go) { _target = engine::Ref<engine::GameObject>(go); }
    // Puts the element at the screen place of a world point; `stretch` applies the aspect
    // correction. False (nothing moved) without cameras.
    bool PlaceOver(const engine::Vector3& world, bool stretch);
    // The box markers' placement: over the target without the correction, then moved by an
    // offset on the interface layer, at z 0.
    void PlaceMarker(engine::Vector2 offset);

private:
    // What a SetPosition placement is worked out from: the followed transform and this
    // element's own (its parent's moves and anything else that moved it show there) by their
    // world versions, and the view through both cameras by its number (the same number for
    // the same cameras, with the same transforms, projections and screen size). The same values
    // give the same place, so while they are unchanged since the last placement the element is
    // already where it would be put.
    struct PlacedFrom {
        uint64_t followed = 0;
        uint64_t own = 0;
        uint64_t view = 0;
    };
    bool Place(const engine::Vector3& world, bool stretch, const Cameras& cameras);
    // Follow's placement through the view numbered `view` (the shared one), once anything it
    // places from changed.
    void PlaceFollowing(const engine::Transform& followed, uint64_t view);

    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::Transform> _socket;
    PlacedFrom _placedFrom{};  // all zero (no version, no view) before the first placement
};
