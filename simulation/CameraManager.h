#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

// The stage camera rig: its root takes the stage background's start pose at each load; the
// touch gestures that pan it are switched on during play. Panning and taps follow with the
// camera feature; for now the gestures are a flag. It has a creation step of its own: no
// duplicate check and not kept across scene loads.
class CameraManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cameraRoot;

    static constexpr auto Fields() { return engine::FieldList(engine::F("cameraRoot", &CameraManager::cameraRoot)); }

    // The scene's camera manager (the first active one), or nothing.
    static CameraManager* Instance();

    // The root's local pose and the pan limits at zoom 0 (x min, x max, y min, y max).
    void Init(engine::Vector3 position, engine::Vector3 rotation, engine::Vector4 minScrollRange);
    void ToggleGesture(bool on) { _gestureOn = on; }
    bool IsGestureOn() const { return _gestureOn; }
    engine::Vector4 MinScrollRange() const { return _minScrollRange; }

    void Awake() override;

private:
    static inline engine::Ref<CameraManager> s_instance;
    bool _gestureOn = false;
    engine::Vector4 _minScrollRange;
};
