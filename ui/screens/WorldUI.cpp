#include "ui/screens/WorldUI.h"

#include <bit>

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

WorldUI::PlacedFrom WorldUI::Inputs(const engine::Transform& followed, const widgets::Camera& worldCamera,
                                    const widgets::Camera& uiCamera) const {
    PlacedFrom inputs;
    inputs.followed = followed.worldVersion();
    inputs.worldCamera = worldCamera.transform().worldVersion();
    inputs.uiCamera = uiCamera.transform().worldVersion();
    inputs.own = transform().worldVersion();
    // What WorldToViewportPoint and ViewportToWorldPoint read besides the transforms.
    size_t n = 0;
    for (const widgets::Camera* camera : {&worldCamera, &uiCamera}) {
        inputs.projections[n++] = camera->orthographic ? 1 : 0;
        inputs.projections[n++] = std::bit_cast<uint32_t>(camera->orthographicSize);
        inputs.projections[n++] = std::bit_cast<uint32_t>(camera->fieldOfView);
    }
    inputs.projections[n++] = std::bit_cast<uint32_t>(engine::Screen::width());
    inputs.projections[n++] = std::bit_cast<uint32_t>(engine::Screen::height());
    return inputs;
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
    const engine::Transform& followed = Socket() ? *Socket() : target->transform();
    widgets::Camera* worldCamera = WorldCamera();
    widgets::Camera* uiCamera = InterfaceCamera();
    if (!worldCamera || !uiCamera) return;
    if (Inputs(followed, *worldCamera, *uiCamera) == _placedFrom) return;
    Place(followed.position(), true, worldCamera, uiCamera);
    engine::Vector3 p = transform().position();
    p.z = 0;
    transform().SetPosition(p);
    _placedFrom = Inputs(followed, *worldCamera, *uiCamera);
}

void WorldUI::PlaceMarker(engine::Vector2 offset) {
    engine::GameObject* target = Target();
    if (!target || !PlaceOver(target->transform().position(), false)) return;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
}
