#pragma once
#include <functional>
#include <map>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/TouchReceiver.h"

namespace widgets {

class BoxCollider;
class HitWitness;
class Panel;

// Turns the engine's touches into touch events on the interface objects, every frame step.
// It sits on an object with a Camera; the objects it serves are the colliders in the tree of
// that object's root. Rules in docs/widgets.md:
// - A touch goes to the topmost collider under it: highest panel depth, then highest widget
//   depth, then the one later in the tree; clipped-away parts of a panel take no touch.
// - Down: OnPress(true) to that object, which also becomes the selected object (OnSelect).
// - Moves beyond dragThreshold pixels start a drag of the pressed object: OnDragStart, then
//   OnDrag(delta) per move, OnDragOver / OnDragOut to the objects passed over.
// - Up: OnPress(false); OnDragEnd after a drag, else OnClick when the finger is still over
//   the pressed object. A cancelled touch clicks nothing.
// With several UI cameras the first one enabled serves every touch, asking the cameras in
// order of depth (highest first) which object is hit.
class UICamera : public engine::Behaviour {
public:
    float dragThreshold = 10.0f;
    int eventReceiverMask = -1;

    template <class Self = UICamera>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("dragThreshold", &Self::dragThreshold),
                                 engine::F("eventReceiverMask", &Self::eventReceiverMask));
    }

    Camera* camera() const { return GetComponent<Camera>(); }

    // The topmost object that takes a touch at a screen point, over every UI camera.
    static engine::GameObject* Raycast(engine::Vector2 screen);
    // The same over this camera's tree only.
    engine::GameObject* RaycastOwn(engine::Vector2 screen) const;
    // Whether Raycast would answer an object at the screen point, without working out which
    // one is topmost. `witness` is the caller's for this point: the collider that answered
    // last, tried first, and what its test read; while all of that holds, the answer is given
    // without a test.
    static bool AnyHit(engine::Vector2 screen, HitWitness& witness);
    // Where an interface object shows on the screen: the centre of its widget (or of its
    // collider's box), through the camera above it; nothing without a camera.
    static std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& go);

    // Sends one event to every enabled touch receiver of the object (stops if the object
    // goes inactive or away meanwhile).
    static void Notify(engine::GameObject* go, const std::function<void(TouchReceiver&)>& event);

    // State of the event being sent (valid inside the touch hooks).
    static int currentTouchId() { return s_touchId; }
    static engine::Vector2 currentTouchPosition() { return s_touchPosition; }
    static UICamera* current() { return s_current.get(); }
    // The handle current() reads: the same handle, with no object destroyed meanwhile, gives
    // the same answer.
    static const engine::Ref<UICamera>& currentHandle() { return s_current; }
    static engine::GameObject* selectedObject() { return s_selected.get(); }
    // The object a finger went down on, while the UI cameras follow that touch (its lift is
    // handled in their frame step); nothing when it went down over no interface object.
    static engine::GameObject* PressedBy(int fingerId);
    // Whether any finger is dragging an object.
    static bool isDragging();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct TouchState {
        engine::Ref<engine::GameObject> pressed;
        engine::Ref<engine::GameObject> over;
        engine::Vector2 start;
        engine::Vector2 last;
        bool dragging = false;
    };
    // Whether the collider takes a touch along the ray: enabled, on a layer this camera serves,
    // met inside its area, in the tree `tree` of this camera and not clipped away by its panel,
    // which `panel` receives.
    bool Takes(const BoxCollider& collider, const Camera::Ray& ray, const engine::Transform& tree,
               const Panel*& panel) const;
    // Whether every value the witness's test read holds at the screen point.
    static bool Holds(const HitWitness& witness, engine::Vector2 screen);
    // Makes `witness` the collider at `slot` of the active colliders, which took a touch at
    // the screen point for `camera` through its `lens`, with the values its test read.
    static void Record(HitWitness& witness, const engine::Ref<UICamera>& camera, size_t slot, const Camera& lens,
                       engine::Vector2 screen);
    void Began(int id, engine::Vector2 position);
    void Moved(int id, engine::Vector2 position);
    void Ended(int id, bool canceled);
    static void Select(engine::GameObject* go);

    std::map<int, TouchState> touches_;

    static inline int s_touchId = -1;
    static inline engine::Vector2 s_touchPosition;
    static inline engine::Ref<UICamera> s_current;
    static inline engine::Ref<engine::GameObject> s_selected;
};

}  // namespace widgets
