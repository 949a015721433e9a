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
    // When set, followed instead of the target's own transform.
    engine::Transform* Socket() const { return _socket.get(); }
    void SetSocket(engine::Transform* socket) { _socket = engine::Ref<engine::Transform>(socket); }

    virtual void Init(engine::GameObject* go);
    // The overlay placement with the aspect correction (the speech bubbles' placement).
    virtual void SetPosition();

    void Update() override { SetPosition(); }

    // The cameras the elements are placed through: the world camera and the camera of the
    // interface layer (the toolkit's current one, else the factory's).
    static widgets::Camera* WorldCamera();
    static widgets::Camera* InterfaceCamera();

protected:
    void SetTarget(engine::GameObject* go) { _target = engine::Ref<engine::GameObject>(go); }
    // Puts the element at the screen place of a world point; `stretch` applies the aspect
    // correction. False (nothing moved) without cameras.
    bool PlaceOver(const engine::Vector3& world, bool stretch);
    // The box markers' placement: over the target without the correction, then moved by an
    // offset on the interface layer, at z 0.
    void PlaceMarker(engine::Vector2 offset);

private:
    // Every value a SetPosition placement is worked out from besides the followed point, bit for
    // bit: both cameras' transforms and projections, the screen size and the parent's world
    // values. The same values give the same place, so while the followed point has not moved
    // since the last call and these and the local position the last placement left are
    // unchanged, the element is already where it would be put. A followed point that moves
    // skips the check (it is placed anyway); the values are kept from its first frame at rest.
    using PlacedFrom = std::array<uint32_t, 33>;
    static PlacedFrom Inputs(const widgets::Camera& worldCamera, const widgets::Camera& uiCamera,
                             const engine::Transform* parent);
    bool Place(const engine::Vector3& world, bool stretch, widgets::Camera* worldCamera, widgets::Camera* uiCamera);

    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::Transform> _socket;
    engine::Vector3 _lastFollowed;
    PlacedFrom _placedFrom{};
    engine::Vector3 _placedAt;
    bool _followedBefore = false;
    bool _placedFromKept = false;
};
