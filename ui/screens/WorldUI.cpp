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

// What every placement is worked out from besides the point placed over: the cameras and
// their views (Camera::View: transform, lens and screen size), under one number that stays
// while they do (numbers from 1; 0 for no view). Shared by every element: most frames all of
// them see the view the first one saw.
struct View {
    WorldUI::Cameras cameras;
    widgets::Camera::View world, ui;
    uint64_t number = 0;
    // The cameras are taken as they stand, without finding them again, while nothing their
    // finding read can have changed. That holds only when both came from the camera manager's
    // own handles outside a touch; they stay what Find would give while no object has died (so
    // every handle still leads where it did) and the manager's handle, its two camera handles
    // and the toolkit's current camera handle are the same.
    const CameraManager* manager = nullptr;  // none: found again at every ask
    uint64_t released = 0;
    uint64_t managerKey = 0, worldKey = 0, uiKey = 0, touchKey = 0;
};
View s_view;

// The cameras found again, kept when they may be, and the number of their view.
[[gnu::noinline]] uint64_t FindView() {
    const CameraManager* manager = CameraManager::Instance();
    const WorldUI::Cameras found = Find(manager);
    View& view = s_view;
    const bool fromManager = manager && !widgets::UICamera::current() && found.world &&
                             found.world == manager->MainCamera() && found.ui && found.ui == manager->UICamera();
    view.manager = fromManager ? manager : nullptr;
    if (fromManager) {
        view.released = engine::ObjectSlots::releasedCount();
        view.managerKey = CameraManager::InstanceHandle().key();
        view.worldKey = manager->_mainCamera.key();
        view.uiKey = manager->_uiCamera.key();
        view.touchKey = widgets::UICamera::currentHandle().key();
    }
    if (!found.world || !found.ui) return 0;
    const widgets::Camera::View world = found.world->view(), ui = found.ui->view();
    if (found == view.cameras && world == view.world && ui == view.ui) return view.number;
    view.cameras = found;
    view.world = world;
    view.ui = ui;
    return ++view.number;
}

// The number of the view every placement is made through now (0: no cameras); s_view.cameras
// are its cameras.
[[gnu::flatten]] uint64_t CurrentView() {
    const View& view = s_view;
    // The manager and the cameras are read only while no object has died, so they are alive.
    if (view.manager && view.released == engine::ObjectSlots::releasedCount() &&
        CameraManager::InstanceHandle().key() == view.managerKey && view.manager->_mainCamera.key() == view.worldKey &&
        view.manager->_uiCamera.key() == view.uiKey && widgets::UICamera::currentHandle().key() == view.touchKey &&
        view.cameras.world->view() == view.world && view.cameras.ui->view() == view.ui)
        return view.number;
    return FindView();
}

// The point on the interface layer over a world point, through both cameras; `stretch` applies
// the aspect correction.
engine::Vector3 OnInterface(const engine::Vector3& world, bool stretch, const WorldUI::Cameras& cameras) {
    engine::Vector3 viewport = cameras.world->WorldToViewportPoint(world);
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (stretch && aspect < WorldUI::NarrowAspect) viewport.y *= WorldUI::StretchY;
    viewport.z = 0;
    return cameras.ui->ViewportToWorldPoint(viewport);
}

}  // namespace

WorldUI::Cameras WorldUI::FindCameras() { return Find(CameraManager::Instance()); }

void WorldUI::Init(engine::GameObject* go) { SetTarget(go); }

bool WorldUI::PlaceOver(const engine::Vector3& world, bool stretch) { return Place(world, stretch, FindCameras()); }

bool WorldUI::Place(const engine::Vector3& world, bool stretch, const Cameras& cameras) {
    if (!cameras.world || !cameras.ui) return false;
    const engine::Vector3 onInterface = OnInterface(world, stretch, cameras);
    engine::Transform& own = transform();
    own.SetLocalPosition(own.parent() ? own.parent()->InverseTransformPoint(onInterface) : onInterface);
    return true;
}

void WorldUI::SetPosition() {
    if (const engine::GameObject* target = Target()) Follow(*target);
}

[[gnu::flatten]] void WorldUI::Follow(const engine::GameObject& target) {
    // Most elements follow no socket: its handle is then empty, and nothing is looked up.
    const engine::Transform* socket = _socket.slot() != 0 ? Socket() : nullptr;
    const engine::Transform& followed = socket ? *socket : target.transform();
    const uint64_t view = CurrentView();
    if (view == 0) return;
    const PlacedFrom& placed = _placedFrom;
    if (view == placed.view && followed.HasWorldVersion(placed.followed) && transform().HasWorldVersion(placed.own)) return;
    PlaceFollowing(followed, view);
}

// Apart from Follow, which most frames returns before it.
[[gnu::noinline]] void WorldUI::PlaceFollowing(const engine::Transform& followed, uint64_t view) {
    const View& through = s_view;
    const engine::Vector3 onInterface = OnInterface(followed.position(), true, through.cameras);
    engine::Transform& own = transform();
    // Placed as Place places, then put at z 0 in the world: the world point of Place's local
    // position is the parent's TransformPoint of it (as the transform works it out), so the
    // element is moved once.
    if (const engine::Transform* parent = own.parent()) {
        engine::Vector3 p = parent->TransformPoint(parent->InverseTransformPoint(onInterface));
        p.z = 0;
        own.SetLocalPosition(parent->InverseTransformPoint(p));
    } else {
        own.SetLocalPosition({onInterface.x, onInterface.y, 0});
    }
    // Read after placing, should placing have moved any of them. Moving the element changes
    // nothing else the view comes from, so the view holds unless a camera moved with it.
    const bool camerasStayed = through.cameras.world->transform().HasWorldVersion(through.world.placedAt) &&
                               through.cameras.ui->transform().HasWorldVersion(through.ui.placedAt);
    _placedFrom = {followed.worldVersion(), own.worldVersion(), camerasStayed ? view : CurrentView()};
}

void WorldUI::PlaceMarker(engine::Vector2 offset) {
    engine::GameObject* target = Target();
    if (!target || !PlaceOver(target->transform().position(), false)) return;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
}
