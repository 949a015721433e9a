#include "ui/screens/WorldUI.h"

#include "platform/engine/Screen.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/UICamera.h"
#include "simulation/CameraManager.h"
#include "ui/framework/PrefabManager.h"

namespace {

// The camera of the toolkit's camera while it handles a touch; found apart from the other
// cameras, which every element asks for each frame when no touch is being handled.
[[gnu::noinline]] widgets::Camera* CameraOf(const widgets::UICamera& touching) { return touching.camera(); }

// The cameras through the scene's camera manager `manager` (if any).
[[gnu::always_inline]] inline WorldUI::Cameras Find(const CameraManager* manager) {
    WorldUI::Cameras found;
    found.world = manager ? manager->MainCamera() : nullptr;
    if (!found.world) found.world = widgets::Camera::main();
    if (const widgets::UICamera* touching = widgets::UICamera::current()) found.ui = CameraOf(*touching);
    if (!found.ui && manager) found.ui = manager->UICamera();
    if (!found.ui)
        if (PrefabManager* prefabs = PrefabManager::Instance_noneCreate()) found.ui = prefabs->UI2DCamera.get();
    return found;
}

// The cameras as last found, kept while nothing their finding read can have changed. They are
// kept only when both came from the camera manager's own handles outside a touch; they stay what
// Find would give while no object has died (so every handle still leads where it did), the
// manager's handle and its two camera handles are the same, and no touch is being handled.
struct KnownCameras {
    WorldUI::Cameras cameras;
    const CameraManager* manager = nullptr;  // none: nothing kept
    uint64_t released = 0;
    uint64_t managerKey = 0, worldKey = 0, uiKey = 0;
};
KnownCameras s_known;

[[gnu::noinline]] WorldUI::Cameras FindAndKeep() {
    const CameraManager* manager = CameraManager::Instance();
    const WorldUI::Cameras found = Find(manager);
    const bool fromManager = manager && !widgets::UICamera::current() && found.world &&
                             found.world == manager->MainCamera() && found.ui && found.ui == manager->UICamera();
    s_known = fromManager ? KnownCameras{found, manager, engine::ObjectSlots::releasedCount(),
                                         CameraManager::InstanceHandle().key(), manager->_mainCamera.key(),
                                         manager->_uiCamera.key()}
                          : KnownCameras{};
    return found;
}

[[gnu::always_inline]] inline WorldUI::Cameras CurrentCameras() {
    const KnownCameras& known = s_known;
    // The manager is read only while no object has died, so it is still alive.
    if (known.manager && known.released == engine::ObjectSlots::releasedCount() &&
        CameraManager::InstanceHandle().key() == known.managerKey && known.manager->_mainCamera.key() == known.worldKey &&
        known.manager->_uiCamera.key() == known.uiKey && !widgets::UICamera::current())
        return known.cameras;
    return FindAndKeep();
}

// What every placement is worked out from besides the point placed over: the cameras and
// their views (Camera::View: transform, lens and screen size), under one number that stays
// while they do (numbers from 1; 0 for no view).
struct View {
    WorldUI::Cameras cameras;
    widgets::Camera::View world, ui;
    uint64_t number = 0;
};
// Shared by every element: most frames all of them see the view the first one saw.
View s_view;

[[gnu::noinline]] const View& NewView(const WorldUI::Cameras& cameras) {
    s_view = {cameras, cameras.world->view(), cameras.ui->view(), s_view.number + 1};
    return s_view;
}

[[gnu::always_inline]] inline const View& CurrentView() {
    const WorldUI::Cameras cameras = CurrentCameras();
    if (!cameras.world || !cameras.ui) {
        static const View none;
        return none;
    }
    const View& last = s_view;
    if (cameras == last.cameras && cameras.world->view() == last.world && cameras.ui->view() == last.ui) return last;
    return NewView(cameras);
}

}  // namespace

WorldUI::Cameras WorldUI::FindCameras() { return Find(CameraManager::Instance()); }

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
    if (PlacedFrom{followed.worldVersion(), transform().worldVersion(), view.number} == _placedFrom) return;
    PlaceFollowing(followed, view.cameras);
}

// Apart from Follow, which most frames returns before it.
[[gnu::noinline]] void WorldUI::PlaceFollowing(const engine::Transform& followed, const Cameras& cameras) {
    Place(followed.position(), true, cameras);
    engine::Transform& own = transform();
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
