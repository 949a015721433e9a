#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/widgets/TouchReceiver.h"

namespace widgets {

// The per-object handlers of touch events: one replaceable handler of each kind. Each
// receives the object it sits on. A handler that captures another component's `this` is
// given it as owner ({this, lambda}) and is never called once that component is destroyed.
class EventListener : public engine::Behaviour, public TouchReceiver {
public:
    using ObjectHandler = engine::OwnedFunction<void(engine::GameObject*)>;
    using FlagHandler = engine::OwnedFunction<void(engine::GameObject*, bool)>;
    using DragHandler = engine::OwnedFunction<void(engine::GameObject*, engine::Vector2)>;

    ObjectHandler onClick;
    FlagHandler onPress;
    FlagHandler onSelect;
    // Kept for screens that set it; touch screens have no hover, so it is never called.
    FlagHandler onHover;
    ObjectHandler onDragStart;
    DragHandler onDrag;
    ObjectHandler onDragEnd;
    ObjectHandler onDragOver;
    ObjectHandler onDragOut;

    // The listener of the object, added when it has none; nullptr for no object.
    static EventListener* Get(engine::GameObject* go);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnSelect(bool selected) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
    void OnDragOver(engine::GameObject* dragged) override;
    void OnDragOut(engine::GameObject* dragged) override;
};

}  // namespace widgets
