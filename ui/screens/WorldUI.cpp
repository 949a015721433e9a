#include "ui/screens/WorldUI.h"

#include <bit>

#include "platform/engine/Screen.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/UICamera.h"
#include "simulation/CameraManager.h"
#include "ui/framework/PrefabManager.h"

namespace {

// The camera of the toolkit's camera while it handles a touch; found apart from the other
// cameras, which every element asks for each frame when no touch is being handled.
[[gnu::noinline]] widgets::Camera* CameraOf(const widgets::UICamera& touching) { return touching.camera(); }

[[gnu::always_inline]] inline WorldUI::Cameras Find() {
    // The camera manager is found once for both.
    const CameraManager* manager = CameraManager::Instance();
    WorldUI::Cameras found;
    found.world = manager ? manager->MainCamera() : nullptr;
    if (!found.world) found.world = widgets::Camera::main();
    if (const widgets::UICamera* touching = widgets::UICamera::current()) found.ui = CameraOf(*touching);
    if (!found.ui && manager) found.ui = manager->UICamera();
    if (!found.ui)
        if (PrefabManager* prefabs = PrefabManager::Instance_noneCreate()) found.ui = prefabs->UI2DCamera.get();
    return found;
}

// What WorldToViewportPoint and ViewportToWorldPoint read of a camera besides its transform.
struct Projection {
    bool orthographic = false;
    uint32_t orthographicSize = 0;
    uint32_t fieldOfView = 0;
    bool operator==(const Projection&) const = default;
};
Projection ProjectionOf(const widgets::Camera& camera) {
    return {camera.orthographic, std::bit_cast<uint32_t>(camera.orthographicSize),
            std::bit_cast<uint32_t>(camera.fieldOfView)};
}

// What every placement is worked out from besides the point placed over: the cameras, their
// transforms by world version, their projections and the screen size, under one number that
// stays while they do (numbers from 1; 0 for no view).
struct View {
    WorldUI::Cameras cameras;
    uint64_t worldCamera = 0;
    uint64_t uiCamera = 0;
    Projection worldProjection, uiProjection;
    int width = 0, height = 0;
    uint64_t number = 0;
};

// Shared by every element: most frames all of them see the view the first one saw.
[[gnu::always_inline]] inline const View& CurrentView() {
    static View last;
    const WorldUI::Cameras cameras = Find();
    if (!cameras.world || !cameras.ui) {
        static const View none;
        return none;
    }
    const uint64_t worldCamera = cameras.world->transform().worldVersion();
    const uint64_t uiCamera = cameras.ui->transform().worldVersion();
    const Projection worldProjection = ProjectionOf(*cameras.world), uiProjection = ProjectionOf(*cameras.ui);
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (!(cameras == last.cameras && worldCamera == last.worldCamera && uiCamera == last.uiCamera &&
          worldProjection == last.worldProjection && uiProjection == last.uiProjection && width == last.width &&
          height == last.height))
        last = {cameras, worldCamera, uiCamera, worldProjection, uiProjection, width, height, last.number + 1};
    return last;
}

}  // namespace

WorldUI::Cameras WorldUI::FindCameras() { return Find(); }

void WorldUI::Init(engine::GameObject* go) { SetTarget(go); }

bool WorldUI::PlaceOver(const engine::Vector3& world, bool stretch) { return Place(world, stretch, FindCameras()); }

bool WorldUI::Place(const engine::Vector3& world, bool stretch, const Cameras& cameras) {
    if (!cameras.world || !cameras.ui) return false;
    engine::Vector3 viewport = cameras.world->WorldToViewportPoint(world);
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (stretch && aspect < NarrowAspect) viewport.y *= StretchY;
    viewport.z = 0;
    const engine::Vector3 onInterface = cameras.ui->ViewportToWorldPoint(viewport);
    engine::Transform& own = transform();
    own.SetLocalPosition(own.parent() ? own.parent()->InverseTransformPoint(onInterface) : onInterface);
    return true;
}

void WorldUI::SetPosition() {
    if (const engine::GameObject* target = Target()) Follow(*target);
}

void WorldUI::Follow(const engine::GameObject& target) {
    const engine::Transform* socket = Socket();
    const engine::Transform& followed = socket ? *socket : target.transform();
    const View& view = CurrentView();
    if (view.number == 0) return;
    engine::Transform& own = transform();
    if (PlacedFrom{followed.worldVersion(), own.worldVersion(), view.number} == _placedFrom) return;
    Place(followed.position(), true, view.cameras);
    engine::Vector3 p = own.position();
    p.z = 0;
    own.SetPosition(p);
    // Read after placing, should placing have moved any of them.
    _placedFrom = {followed.worldVersion(), own.worldVersion(), CurrentView().number};
}

void WorldUI::PlaceMarker(engine::Vector2 offset) {
    engine::GameObject* target = Target();
    if (!target || !PlaceOver(target->transform().position(), false)) return;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
}
