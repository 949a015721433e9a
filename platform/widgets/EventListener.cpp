/*
 * Relays each touch event to the handler of its kind, together with the listener's own object; an
 * event without a handler is dropped.
 */
#include "platform/widgets/EventListener.h"

#include "platform/engine/Ref.h"

namespace widgets {

EventListener* EventListener::Get(engine::GameObject* go) {
    if (!engine::IsAlive(go)) return nullptr;
    // Callers asking for the same object share one listener, so setting a handler replaces the one
    // an earlier caller set.
    if (EventListener* existing = go->GetComponent<EventListener>()) return existing;
    return go->AddComponent<EventListener>();
}

// Each handler is copied before the call: it may replace itself while it runs.
void EventListener::OnPress(bool pressed) {
    if (auto h = onPress) h(&gameObject(), pressed);
}
void EventListener::OnClick() {
    if (auto h = onClick) h(&gameObject());
}
void EventListener::OnSelect(bool selected) {
    if (auto h = onSelect) h(&gameObject(), selected);
}
void EventListener::OnDragStart() {
    if (auto h = onDragStart) h(&gameObject());
}
void EventListener::OnDrag(engine::Vector2 delta) {
    if (auto h = onDrag) h(&gameObject(), delta);
}
void EventListener::OnDragEnd() {
    if (auto h = onDragEnd) h(&gameObject());
}
// The dragged object is not passed on: the handler gets the object under the drag, as in
// OnDragOut.
void EventListener::OnDragOver(engine::GameObject*) {
    if (auto h = onDragOver) h(&gameObject());
}
void EventListener::OnDragOut(engine::GameObject*) {
    if (auto h = onDragOut) h(&gameObject());
}

}  // namespace widgets
