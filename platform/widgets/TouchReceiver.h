#pragma once
#include "platform/engine/Vector2.h"

namespace engine {
class GameObject;
}

namespace widgets {

// What a component implements to hear the touch events the UI camera sends to its object.
// Every hook is empty by default; the UI camera calls them on every enabled component of the
// object that implements this.
class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;

    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    // Movement since the last drag event, in screen pixels.
    virtual void OnDrag(engine::Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // The object being dragged came over this one, or left it.
    virtual void OnDragOver(engine::GameObject* /*dragged*/) {}
    virtual void OnDragOut(engine::GameObject* /*dragged*/) {}
    // A wheel turn (notches) and a two-finger pan (screen pixels); sent by their owners, the UI
    // camera has neither on a touch screen.
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnPan(engine::Vector2 /*delta*/) {}
};

}  // namespace widgets
