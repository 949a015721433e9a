/*
 * Turns drags into camera pans and taps into actions on the stage. ToggleGesture connects Scroll
 * and Tapped to the gestures. A drag ends in Scroll_Internal, which moves the world camera inside
 * CurPanRange; a tap ends in Dispatch, which tries the interface, tips, cats and obstacles in that
 * order and stops at the first hit, passing obstacles on to TapBuilding. The pan limits depend on
 * the camera's local z and on the range stored by Init, so Init has to run before a stage is
 * panned.
 */
#include "simulation/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/UICamera.h"
#include "simulation/ActServer.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/BuildingMenu.h"
#include "simulation/BuildingScreen.h"
#include "simulation/StageScreens.h"
#include "simulation/TipGo.h"
#include "simulation/TutorialManager.h"

namespace {

using Callback_Transform = Callback<void(gestures::ScreenTransformGesture&)>;
using Callback_Tap = Callback<void(gestures::TapGesture&)>;

// Tests a single layer per call, so Dispatch ranks targets by the order of its calls and not by
// their distance. A missing camera counts as a miss.
std::optional<physics::RaycastHit> Hit(const widgets::Camera* camera, engine::Vector2 p, const char* layer) {
    if (!camera) return std::nullopt;
    return physics::Physics::Raycast(camera->ScreenPointToRay(p), CameraManager::RayDepth,
                                     engine::LayerMask::GetMask(layer));
}

}  // namespace

CameraManager* CameraManager::FindInstance() {
    // The result is remembered, so Instance() searches the scene again only while the reference is
    // empty.
    s_instance = engine::FindObjectOfType<CameraManager>();
    return s_instance.get();
}

void CameraManager::Awake() { s_instance = this; }

void CameraManager::Start() {
    if (_uiCamera) return;
    if (widgets::UICamera* ui = engine::FindObjectOfType<widgets::UICamera>()) _uiCamera = ui->camera();
}

void CameraManager::Init(engine::Vector3 cameraPosition, engine::Vector3 cameraRotate, engine::Vector4 minScrollRange) {
    // Without a separate root, the manager's own transform takes the pose.
    engine::Transform* root = _cameraRoot ? _cameraRoot.get() : &transform();
    root->SetLocalPosition(cameraPosition);
    root->SetLocalEulerAngles(cameraRotate);
    _gestureConfig.SetMinScrollRange(minScrollRange);
}

engine::Vector4 CameraManager::CurPanRange() const {
    const float z = _mainCamera ? _mainCamera->transform().localPosition().z : 0.0f;
    // A zoom range of 0 or less has no zoom to widen the limits by: the range at zoom 0.
    const float zoomRange = _gestureConfig.ZoomRange();
    const float f = zoomRange > 0 ? std::clamp(z / zoomRange, 0.0f, 1.0f) : 0.0f;
    // Each of the four bounds is blended on its own. With a zoom range of 10 and z at 5, f is 0.5,
    // so an x minimum of -2 at zoom 0 and -6 at full zoom gives -4.
    return _gestureConfig.MinScrollRange() + (_gestureConfig.MaxScrollRange() - _gestureConfig.MinScrollRange()) * f;
}

void CameraManager::ToggleGesture(bool enable) {
    // Both callbacks are rebuilt on each call, so removal relies on callbacks of the same object
    // and method comparing equal.
    const Callback_Transform scroll = Callback_Transform::Of<&CameraManager::Scroll>(this);
    const Callback_Tap tapped = Callback_Tap::Of<&CameraManager::Tapped>(this);
    if (enable) {
        // Without this check a second enable would subscribe the handlers twice, and one drag
        // would pan twice as far.
        if (isGestureAdded) return;
        if (_dragMoveGesture) _dragMoveGesture->Transformed.Add(scroll);
        if (_tapGesture) _tapGesture->Tapped.Add(tapped);
        isGestureAdded = true;
        return;
    }
    if (_dragMoveGesture) _dragMoveGesture->Transformed.RemoveLast(scroll);
    if (_tapGesture) _tapGesture->Tapped.RemoveLast(tapped);
    isGestureAdded = false;
}

void CameraManager::Scroll(gestures::ScreenTransformGesture& /*sender*/) {
    if (_dragMoveGesture) Scroll_Internal(_dragMoveGesture->DeltaPosition());
}

void CameraManager::Scroll_Internal(engine::Vector2 delta) {
    TutorialManager& tutorial = TutorialManager::Instance();
    // The screen lock counts only until the tutorial reaches eComplete.
    if (!tutorial.IsTutorialStep(TutorialManager::eTutorialStep::eComplete) && tutorial.IsScreenLock()) return;
    if (!_mainCamera) return;
    // With no saved preference the factor is -1: the camera moves against the finger, so the scene
    // appears to follow it.
    const float o = static_cast<float>(engine::PlayerPrefs::GetInt(ScrollOrientationKey, -1));
    const engine::Vector4 r = CurPanRange();
    engine::Transform& camera = _mainCamera->transform();
    const engine::Vector3 p = camera.localPosition();
    const float speed = _gestureConfig.ScrollSpeed();
    // Dividing by the screen size makes the pan independent of resolution: 108 pixels on a 1080
    // pixel wide screen, at speed 20 and orientation -1, move x by -2.
    const float x = p.x + delta.x * o / static_cast<float>(engine::Screen::width()) * speed;
    const float y = p.y + delta.y * o / static_cast<float>(engine::Screen::height()) * speed;
    // std::clamp requires its low bound not to exceed the high one, so a reversed range collapses
    // to its minimum: limits 3 and 1 hold x at 3.
    camera.SetLocalPosition({std::clamp(x, r.x, std::max(r.x, r.y)), std::clamp(y, r.z, std::max(r.z, r.w)), p.z});
}

void CameraManager::ZoomInOut(gestures::ScreenTransformGesture& /*sender*/) {
    if (!_twoFingerMoveGesture || !_mainCamera) return;
    engine::Transform& camera = _mainCamera->transform();
    const engine::Vector3 p = camera.localPosition();
    // A scale of 1 means no pinch and leaves z alone; 1.1 at zoom speed 50 adds 5. The inner max
    // keeps the upper bound from dropping below 0.
    const float z = std::clamp(p.z + (_twoFingerMoveGesture->DeltaScale() - 1) * _gestureConfig.ZoomSpeed(), 0.0f,
                               std::max(0.0f, _gestureConfig.ZoomRange()));
    camera.SetLocalPosition({p.x, p.y, z});
    engine::Log::Info("ZoomInOut!!!!!!!");
    // This must follow the new z, because CurPanRange reads it. Unless the tutorial locks the
    // screen, even a zero move pulls the camera back inside the limits of the new depth.
    Scroll_Internal(_twoFingerMoveGesture->DeltaPosition());
}

engine::GameObject* CameraManager::WidgetAt(engine::Vector2 p, int fingerId) const {
    const widgets::UICamera* ui = _uiCamera ? _uiCamera->GetComponent<widgets::UICamera>() : nullptr;
    if (!ui || !ui->isActiveAndEnabled()) return nullptr;
    if (engine::GameObject* pressed = widgets::UICamera::PressedBy(fingerId)) return pressed;
    return ui->RaycastOwn(p);
}

void CameraManager::Tapped(gestures::TapGesture& sender) { Dispatch(sender.ScreenPosition(), sender.FingerId()); }

void CameraManager::Dispatch(engine::Vector2 p, int fingerId) {
    if (std::isnan(p.x) || std::isnan(p.y)) return;
    if (const engine::GameObject* widget = WidgetAt(p, fingerId)) {
        engine::Log::Info("Intersect UI : " + widget->name());
        return;
    }
    if (const auto tip = Hit(_plyerCamera.get(), p, "Tip")) {
        TipGo* tipGo = tip->gameObject()->GetComponent<TipGo>();
        // A tip collider without its script still uses up the tap: nothing behind it is tried and
        // the dish bubble stays as it was. Cats below follow the same rule.
        if (!tipGo) {
            engine::Log::Info("Intersect Tip : Actor Script NULL");
            return;
        }
        tipGo->GetTip();
        engine::Log::Info("Intersect Tip : " + tip->gameObject()->name());
        CloseBuildingGroupUpgrade();
        return;
    }
    if (const auto cat = Hit(_plyerCamera.get(), p, "Cat")) {
        ActServer* server = cat->gameObject()->GetComponent<ActServer>();
        if (!server) {
            engine::Log::Info("Intersect Cat : Actor Script NULL");
            return;
        }
        server->TryIdle();
        engine::Log::Info("Intersect Cat : " + cat->gameObject()->name());
        CloseBuildingGroupUpgrade();
        return;
    }
    const auto obstacle = Hit(_plyerCamera.get(), p, "Obstacle");
    if (!obstacle) {
        CloseBuildingGroupUpgrade();
        engine::Log::Info("Intersect Fail");
        return;
    }
    TapBuilding(*obstacle->gameObject());
}

void CameraManager::TapBuilding(engine::GameObject& hit) {
    // The Building is looked for on the collider's direct parent only, so colliders must sit
    // exactly one level below it.
    engine::Transform* parent = hit.transform().parent();
    Building* building = parent ? parent->GetComponent<Building>() : nullptr;
    if (!building) {
        // A collider with no parent at all is reported like one whose parent is no building.
        CloseBuildingGroupUpgrade();
        engine::Log::Info("Intersect Building : Building Script NULL, " + (parent ? parent->gameObject().name() : std::string()));
        return;
    }
    engine::Log::Info("Intersect Building : " + building->gameObject().name());
    switch (building->Type()) {
        case BuildingType::Menu:
        case BuildingType::CookingTable: {
            BuildingGroup* group = building->Group();
            // In an active group, a building that is not open yet keeps the tap: Prepare opens it,
            // and any other state ignores it. An open building, or one whose group is inactive,
            // goes on to the dish bubble.
            if (group && group->IsActive() && building->State() != BuildingState::Activate) {
                if (building->State() == BuildingState::Prepare) {
                    building->TryActive();
                    CloseBuildingGroupUpgrade();
                }
                return;
            }
            // A cooking table leads to its group's menu, so tapping a table or the board toggles
            // the same bubble. The cast gives null when the group has no menu board, and the tap
            // then does nothing.
            BuildingMenu* menu = group ? dynamic_cast<BuildingMenu*>(group->MenuBuilding()) : nullptr;
            BuildingScreen* panel = StageScreens::Current().Buildings();
            if (menu && panel) panel->TryOpenBuildingGroupUpgrade(*menu);
            return;
        }
        case BuildingType::OrderTable:
        case BuildingType::RestPlace:
            if (building->State() == BuildingState::Prepare) building->TryActive();
            CloseBuildingGroupUpgrade();
            return;
        // Order chairs end up here, since they have no box to tap open.
        default: CloseBuildingGroupUpgrade(); return;
    }
}

void CameraManager::CloseBuildingGroupUpgrade() {
    if (BuildingScreen* panel = StageScreens::Current().Buildings()) panel->CloseBuildingGroupUpgrade();
}

bool CameraManager::RayUI(engine::Vector2 pos, std::string_view ui_name) const {
    if (ui_name.empty()) return false;
    // The mask is looked up once, on the first call with a non-empty name.
    static const int interfaceLayers = engine::LayerMask::GetMask("UI");
    const engine::Vector3 back = transform().rotation() * engine::Vector3{0, 0, -1};
    return physics::Physics::RaycastHitsObjectNamed({pos.x, pos.y, 0}, back, 10, interfaceLayers, ui_name);
}
