#include "ui/screens/WorldUI.h"

#include <bit>
#include <cassert>

#include "platform/engine/Screen.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/UICamera.h"
#include "simulation/CameraManager.h"
#include "ui/framework/PrefabManager.h"

widgets::Camera* WorldUI::WorldCamera() {
    if (const CameraManager* cameras = CameraManager::Instance())
        if (widgets::Camera* world = cameras->MainCamera()) return world;
    return widgets::Camera::main();
}

widgets::Camera* WorldUI::InterfaceCamera() {
    if (widgets::UICamera* current = widgets::UICamera::current())
        if (widgets::Camera* camera = current->camera()) return camera;
    if (const CameraManager* cameras = CameraManager::Instance())
        if (widgets::Camera* ui = cameras->UICamera()) return ui;
    if (PrefabManager* prefabs = PrefabManager::Instance_noneCreate()) return prefabs->UI2DCamera.get();
    return nullptr;
}

void WorldUI::Init(engine::GameObject* go) { SetTarget(go); }

namespace {

// Fills a PlacedFrom in order.
template <size_t N>
class Bits {
public:
    void Add(float f) { bits_[n_++] = std::bit_cast<uint32_t>(f); }
    void Add(int i) { bits_[n_++] = std::bit_cast<uint32_t>(i); }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const engine::Quaternion& q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    // What a camera's WorldToViewportPoint and ViewportToWorldPoint read (with the screen size).
    void Add(const widgets::Camera& camera) {
        const engine::Transform& t = camera.transform();
        Add(t.position());
        Add(t.rotation());
        Add(camera.orthographic ? 1 : 0);
        Add(camera.orthographicSize);
        Add(camera.fieldOfView);
    }
    const std::array<uint32_t, N>& Done() const {
        assert(n_ == N);
        return bits_;
    }

private:
    std::array<uint32_t, N> bits_{};
    size_t n_ = 0;
};

}  // namespace

WorldUI::PlacedFrom WorldUI::Inputs(const widgets::Camera& worldCamera, const widgets::Camera& uiCamera,
                                    const engine::Transform* parent) {
    Bits<std::tuple_size_v<PlacedFrom>> bits;
    bits.Add(worldCamera);
    bits.Add(uiCamera);
    bits.Add(engine::Screen::width());
    bits.Add(engine::Screen::height());
    bits.Add(parent ? 1 : 0);
    bits.Add(parent ? parent->position() : engine::Vector3());
    bits.Add(parent ? parent->rotation() : engine::Quaternion());
    bits.Add(parent ? parent->lossyScale() : engine::Vector3());
    return bits.Done();
}

bool WorldUI::PlaceOver(const engine::Vector3& world, bool stretch) {
    return Place(world, stretch, WorldCamera(), InterfaceCamera());
}

bool WorldUI::Place(const engine::Vector3& world, bool stretch, widgets::Camera* worldCamera, widgets::Camera* uiCamera) {
    if (!worldCamera || !uiCamera) return false;
    engine::Vector3 viewport = worldCamera->WorldToViewportPoint(world);
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (stretch && aspect < NarrowAspect) viewport.y *= StretchY;
    viewport.z = 0;
    const engine::Vector3 onInterface = uiCamera->ViewportToWorldPoint(viewport);
    engine::Transform& own = transform();
    own.SetLocalPosition(own.parent() ? own.parent()->InverseTransformPoint(onInterface) : onInterface);
    return true;
}

void WorldUI::SetPosition() {
    engine::GameObject* target = Target();
    if (!target) return;
    const engine::Vector3 followed = Socket() ? Socket()->position() : target->transform().position();
    widgets::Camera* worldCamera = WorldCamera();
    widgets::Camera* uiCamera = InterfaceCamera();
    if (!worldCamera || !uiCamera) return;
    const bool atRest = _followedBefore && engine::SameBits(followed, _lastFollowed);
    _lastFollowed = followed;
    _followedBefore = true;
    PlacedFrom inputs{};
    if (atRest) {
        inputs = Inputs(*worldCamera, *uiCamera, transform().parent());
        if (_placedFromKept && inputs == _placedFrom && engine::SameBits(transform().localPosition(), _placedAt)) return;
    }
    Place(followed, true, worldCamera, uiCamera);
    engine::Vector3 p = transform().position();
    p.z = 0;
    transform().SetPosition(p);
    _placedFromKept = atRest;
    _placedFrom = inputs;
    _placedAt = transform().localPosition();
}

void WorldUI::PlaceMarker(engine::Vector2 offset) {
    engine::GameObject* target = Target();
    if (!target || !PlaceOver(target->transform().position(), false)) return;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
}
