#include "simulation/CameraManager.h"

#include "platform/engine/World.h"

CameraManager* CameraManager::Instance() {
    if (!s_instance) s_instance = engine::FindObjectOfType<CameraManager>();
    return s_instance.get();
}

void CameraManager::Awake() { s_instance = this; }

void CameraManager::Init(engine::Vector3 position, engine::Vector3 rotation, engine::Vector4 minScrollRange) {
    engine::Transform* root = cameraRoot ? cameraRoot.get() : &transform();
    root->SetLocalPosition(position);
    root->SetLocalEulerAngles(rotation);
    _minScrollRange = minScrollRange;
}
