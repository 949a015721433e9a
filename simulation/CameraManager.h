#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/gestures/ScreenTransformGesture.h"
#include "platform/gestures/TapGesture.h"
#include "platform/widgets/Camera.h"
#include "simulation/CameraGestureConfig.h"

// The stage's cameras. A one-finger drag pans the world camera inside limits that widen as the
// camera moves in; a tap on the screen becomes exactly one action: nothing on a screen widget
// (it handles its own tap), else a tip is collected, a boxed staff cat woken, a building opened,
// or the dish upgrade widget opened or closed. The gestures are subscribed while the main phase
// runs. It has a creation step of its own: no duplicate check and not kept across scene loads.
// Timeline lines "Intersect UI : ...", "Intersect Tip : ...", "Intersect Cat : ...",
// "Intersect Building : ...", "Intersect Fail". See docs/camera.md.
class CameraManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _cameraRoot;
    engine::Ref<widgets::Camera> _mainCamera;
    engine::Ref<widgets::Camera> _plyerCamera;
    engine::Ref<widgets::Camera> _uiCamera;
    CameraGestureConfig _gestureConfig;
    engine::Ref<gestures::ScreenTransformGesture> _twoFingerMoveGesture;
    engine::Ref<gestures::ScreenTransformGesture> _dragMoveGesture;
    engine::Ref<gestures::TapGesture> _tapGesture;

    static constexpr const char* ScrollOrientationKey = "ScrollOrientation";
    // How deep the tap rays reach.
    static constexpr float RayDepth = 10000;

    template <class Self = CameraManager>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("_cameraRoot", &Self::_cameraRoot),
                                 engine::F("_mainCamera", &Self::_mainCamera),
                                 engine::F("_plyerCamera", &Self::_plyerCamera),
                                 engine::F("_uiCamera", &Self::_uiCamera),
                                 engine::F("_gestureConfig", &Self::_gestureConfig),
                                 engine::F("_twoFingerMoveGesture", &Self::_twoFingerMoveGesture),
                                 engine::F("_dragMoveGesture", &Self::_dragMoveGesture),
                                 engine::F("_tapGesture", &Self::_tapGesture));
    }

    // The scene's camera manager (the first active one), or nothing.
    static CameraManager* Instance() {
        if (CameraManager* known = s_instance.get()) return known;
        return FindInstance();
    }

    widgets::Camera* MainCamera() const { return _mainCamera.get(); }
    widgets::Camera* PlayerCamera() const { return _plyerCamera.get(); }
    widgets::Camera* UICamera() const { return _uiCamera.get(); }
    // The pan limits at the world camera's present depth.
    engine::Vector4 CurPanRange() const;
    const CameraGestureConfig& GestureConfig() const { return _gestureConfig; }

    // The root's local pose and the pan limits at zoom 0 (x min, x max, y min, y max).
    void Init(engine::Vector3 cameraPosition, engine::Vector3 cameraRotate, engine::Vector4 minScrollRange);
    // Subscribes (true) or removes (false) the drag and tap handlers; repeating is harmless.
    void ToggleGesture(bool enable);
    bool IsGestureAdded() const { return isGestureAdded; }

    void Scroll(gestures::ScreenTransformGesture& sender);
    void Scroll_Internal(engine::Vector2 delta);
    // Zoom by the pinch, then pan by its move; nothing subscribes it.
    void ZoomInOut(gestures::ScreenTransformGesture& sender);
    void Tapped(gestures::TapGesture& sender);
    // Whether a widget named `ui_name` lies under the interface point `pos`.
    bool RayUI(engine::Vector2 pos, std::string_view ui_name) const;

    void Awake() override;
    // Without a UI camera of its own it takes the interface's (the first UI camera's).
    void Start() override;

private:
    void Dispatch(engine::Vector2 p, int fingerId);
    // The interface object the tap belongs to: the one its finger went down on (a widget that
    // went away under the finger keeps its tap), else the one that takes a touch at the point
    // by the interface camera's own hit test, so every collider under the interface root
    // counts, whatever its layer; nothing without an enabled UICamera on the interface camera.
    engine::GameObject* WidgetAt(engine::Vector2 p, int fingerId) const;
    void TapBuilding(engine::GameObject& hit);
    static void CloseBuildingGroupUpgrade();

    static CameraManager* FindInstance();

    static inline engine::Ref<CameraManager> s_instance;
    bool isGestureAdded = false;
};
