#include "ui/screens/WorldUI.h"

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

bool WorldUI::PlaceOver(const engine::Vector3& world, bool stretch) {
    widgets::Camera* worldCamera = WorldCamera();
    widgets::Camera* uiCamera = InterfaceCamera();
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
    if (!PlaceOver(followed, true)) return;
    engine::Vector3 p = transform().position();
    p.z = 0;
    transform().SetPosition(p);
}

void WorldUI::PlaceMarker(engine::Vector2 offset) {
    engine::GameObject* target = Target();
    if (!target || !PlaceOver(target->transform().position(), false)) return;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
}
