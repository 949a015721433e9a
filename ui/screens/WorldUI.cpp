#include "ui/screens/WorldUI.h"

#include <bit>

#include "platform/engine/Screen.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/UICamera.h"
#include "simulation/CameraManager.h"
#include "ui/framework/PrefabManager.h"

WorldUI::Cameras WorldUI::FindCameras() {
    // Every element asks each frame: the camera manager is found once for both.
    const CameraManager* manager = CameraManager::Instance();
    Cameras found;
    found.world = manager ? manager->MainCamera() : nullptr;
    if (!found.world) found.world = widgets::Camera::main();
    if (widgets::UICamera* current = widgets::UICamera::current()) found.ui = current->camera();
    if (!found.ui && manager) found.ui = manager->UICamera();
    if (!found.ui)
        if (PrefabManager* prefabs = PrefabManager::Instance_noneCreate()) found.ui = prefabs->UI2DCamera.get();
    return found;
}

void WorldUI::Init(engine::GameObject* go) { SetTarget(go); }

WorldUI::PlacedFrom WorldUI::Inputs(const engine::Transform& followed, const Cameras& cameras) const {
    PlacedFrom inputs;
    inputs.followed = followed.worldVersion();
    inputs.worldCamera = cameras.world->transform().worldVersion();
    inputs.uiCamera = cameras.ui->transform().worldVersion();
    inputs.own = transform().worldVersion();
    // What WorldToViewportPoint and ViewportToWorldPoint read besides the transforms.
    size_t n = 0;
    for (const widgets::Camera* camera : {cameras.world, cameras.ui}) {
        inputs.projections[n++] = camera->orthographic ? 1 : 0;
        inputs.projections[n++] = std::bit_cast<uint32_t>(camera->orthographicSize);
        inputs.projections[n++] = std::bit_cast<uint32_t>(camera->fieldOfView);
    }
    inputs.projections[n++] = std::bit_cast<uint32_t>(engine::Screen::width());
    inputs.projections[n++] = std::bit_cast<uint32_t>(engine::Screen::height());
    return inputs;
}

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
    engine::GameObject* target = Target();
    if (!target) return;
    const engine::Transform* socket = Socket();
    const engine::Transform& followed = socket ? *socket : target->transform();
    const Cameras cameras = FindCameras();
    if (!cameras.world || !cameras.ui) return;
    if (Inputs(followed, cameras) == _placedFrom) return;
    Place(followed.position(), true, cameras);
    engine::Vector3 p = transform().position();
    p.z = 0;
    transform().SetPosition(p);
    _placedFrom = Inputs(followed, cameras);
}

void WorldUI::PlaceMarker(engine::Vector2 offset) {
    engine::GameObject* target = Target();
    if (!target || !PlaceOver(target->transform().position(), false)) return;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
}
