/*
 * Collects input events in a queue and turns them into the per-frame state that the getters
 * report. The Inject calls only append to the queue. BeginFrame ages the last frame's state, then
 * passes events through Apply, which hands touches to ApplyTouch and button changes to PressMouse.
 * Everything but the step hook lives in s_input, so an injected event shows in no getter until a
 * later BeginFrame applies it, and one call may leave events waiting.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;

struct Event {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCanceled, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Orientation };
    Kind kind;
    // An Orientation event carries its DeviceOrientation value here, and a MouseMove leaves it 0.
    int id = 0;  // finger, mouse button or key code
    Vector2 position;
};

struct InputState {
    std::vector<Touch> touches;
    int mouseFinger = -1;  // the finger driving mouse button 0, -1 when none
    Vector3 mousePosition;
    bool mouseHeld[kMouseButtons] = {};
    bool mouseDown[kMouseButtons] = {};
    bool mouseUp[kMouseButtons] = {};
    std::set<KeyCode> keysHeld, keysDown, keysUp;
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    std::deque<Event> pending;
    // Empty between BeginFrame calls; only its capacity carries over.
    std::vector<std::pair<int, int>> changedChannels;  // BeginFrame's, kept to reuse its storage
    // Without this flag, a key press applied in the last frame would still count as new in a
    // following frame with no touches and no events, because the quiet path skips the clearing.
    bool applied = false;  // the last BeginFrame applied events (presses or keys may need clearing)
};
InputState s_input;
Input::InputStepHook s_inputStepHook = nullptr;

Touch* FindTouch(int fingerId) {
    for (Touch& t : s_input.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Drop(const Event& e, const char* why) {
    Log::Warning("Input: dropped an event for finger " + std::to_string(e.id) + ": " + why);
}

// Indexes the arrays unchecked: InjectMouseDown and InjectMouseUp discard invalid buttons before
// queueing, and ApplyTouch passes only 0.
void PressMouse(int button, bool down) {
    s_input.mouseHeld[button] = down;
    (down ? s_input.mouseDown : s_input.mouseUp)[button] = true;
}

void ApplyTouch(const Event& e) {
    Touch* touch = FindTouch(e.id);
    if (e.kind == Event::Kind::TouchBegan) {
        if (touch) return Drop(e, "it is already down");
        s_input.touches.push_back({e.id, e.position, Vector2::zero(), TouchPhase::Began});
        // The new touch is already in the list, so a size of 1 means it is alone. A button 0 that
        // is already held is left to whatever pressed it.
        if (s_input.touches.size() == 1 && !s_input.mouseHeld[0]) {
            s_input.mouseFinger = e.id;
            s_input.mousePosition = e.position;
            PressMouse(0, true);
        }
        return;
    }
    if (!touch) return Drop(e, "it is not down");
    if (e.kind == Event::Kind::TouchMoved) {
        // Must be computed before the position is overwritten: a move from (10, 10) to (15, 12)
        // gives (5, 2). As a finger changes once per frame, this is its whole movement for the
        // frame.
        touch->deltaPosition = e.position - touch->position;
        touch->position = e.position;
        touch->phase = TouchPhase::Moved;
        if (e.id == s_input.mouseFinger) s_input.mousePosition = e.position;
        return;
    }
    // The touch stays listed so that this frame can report its end, and the next BeginFrame erases
    // it. A new Began for the same finger cannot meet it here, since it shares the channel and
    // waits for that frame.
    touch->phase = e.kind == Event::Kind::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
    if (e.id == s_input.mouseFinger) {
        // No other finger still down takes over the mouse, and the mouse position stays at the
        // last point.
        s_input.mouseFinger = -1;
        PressMouse(0, false);
    }
}

void Apply(const Event& e) {
    using K = Event::Kind;
    switch (e.kind) {
        case K::TouchBegan:
        case K::TouchMoved:
        case K::TouchEnded:
        case K::TouchCanceled:
            return ApplyTouch(e);
        case K::MouseMove:
            s_input.mousePosition = e.position;
            return;
        case K::MouseDown:
        case K::MouseUp:
            return PressMouse(e.id, e.kind == K::MouseDown);
        case K::KeyDown:
            // A KeyDown for a key already held inserts nothing, so a repeat does not count as a
            // new press; likewise, a KeyUp below counts only if the key was held.
            if (s_input.keysHeld.insert(static_cast<KeyCode>(e.id)).second) s_input.keysDown.insert(static_cast<KeyCode>(e.id));
            return;
        case K::KeyUp:
            if (s_input.keysHeld.erase(static_cast<KeyCode>(e.id))) s_input.keysUp.insert(static_cast<KeyCode>(e.id));
            return;
        case K::Orientation:
            s_input.orientation = static_cast<DeviceOrientation>(e.id);
            return;
    }
}

// What an event changes (kind of thing, which one), so that two changes of the same thing
// never share a frame.
std::pair<int, int> Channel(const Event& e) {
    using K = Event::Kind;
    // The first number keeps equal ids of different kinds apart: finger 1 is {0, 1} and mouse
    // button 1 is {1, 1}. Mouse moves all share {3, 0}, so two queued moves take two frames.
    switch (e.kind) {
        case K::TouchBegan:
        case K::TouchMoved:
        case K::TouchEnded:
        case K::TouchCanceled:
            return {0, e.id};
        case K::MouseDown:
        case K::MouseUp:
            return {1, e.id};
        case K::KeyDown:
        case K::KeyUp:
            return {2, e.id};
        case K::MouseMove:
            return {3, 0};
        case K::Orientation:
            return {4, 0};
    }
    return {5, 0};
}

void Queue(Event::Kind kind, int id, Vector2 position = {}) { s_input.pending.push_back({kind, id, position}); }

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

}  // namespace

// Events still waiting in the queue are discarded too.
void Input::Reset() { s_input = InputState{}; }

void Input::BeginFrame() {
    // A quiet frame: no finger down, nothing applied last frame, no event waiting.
    if (s_input.touches.empty() && !s_input.applied && s_input.pending.empty()) {
        if (s_inputStepHook) s_inputStepHook();
        return;
    }
    // Erasing has to come before the loop below, which would turn Ended into Stationary and leave
    // the touch in the list for good.
    std::erase_if(s_input.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s_input.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    std::fill(std::begin(s_input.mouseDown), std::end(s_input.mouseDown), false);
    std::fill(std::begin(s_input.mouseUp), std::end(s_input.mouseUp), false);
    if (!s_input.keysDown.empty()) s_input.keysDown.clear();
    if (!s_input.keysUp.empty()) s_input.keysUp.clear();

    // A frame applies a few events at most: the channels they changed are kept in a short list
    // whose storage is reused.
    std::vector<std::pair<int, int>>& changed = s_input.changedChannels;
    // Taken before the loop, which may empty the queue.
    s_input.applied = !s_input.pending.empty();
    while (!s_input.pending.empty()) {
        // A copy, because pop_front destroys the queued event before Apply uses it.
        const Event e = s_input.pending.front();
        const std::pair<int, int> channel = Channel(e);
        // The event stays at the front, so order is kept even for unrelated channels behind it.
        // With A down, A up, B down queued, the first frame applies A down and the second applies
        // the other two. The first event always passes, so each call shortens a non-empty queue.
        if (std::find(changed.begin(), changed.end(), channel) != changed.end()) break;
        changed.push_back(channel);
        s_input.pending.pop_front();
        Apply(e);
    }
    changed.clear();
    if (s_inputStepHook) s_inputStepHook();
}

void Input::SetInputStepHook(InputStepHook hook) { s_inputStepHook = hook; }

int Input::touchCount() { return static_cast<int>(s_input.touches.size()); }

// Answers a copy. A bad index logs an error and gives a touch with finger -1 in phase Canceled.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input: no touch at index " + std::to_string(index));
        return Touch{-1, {}, {}, TouchPhase::Canceled};
    }
    return s_input.touches[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() { return s_input.mousePosition; }
// The range check runs first, so an invalid button reads as not pressed instead of indexing past
// the array.
bool Input::GetMouseButton(int button) { return ValidButton(button) && s_input.mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && s_input.mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && s_input.mouseUp[button]; }
bool Input::GetKey(KeyCode key) { return s_input.keysHeld.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return s_input.keysDown.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return s_input.keysUp.contains(key); }
DeviceOrientation Input::deviceOrientation() { return s_input.orientation; }

void Input::InjectTouchBegan(int fingerId, Vector2 position) { Queue(Event::Kind::TouchBegan, fingerId, position); }
void Input::InjectTouchMoved(int fingerId, Vector2 position) { Queue(Event::Kind::TouchMoved, fingerId, position); }
void Input::InjectTouchEnded(int fingerId) { Queue(Event::Kind::TouchEnded, fingerId); }
void Input::InjectTouchCanceled(int fingerId) { Queue(Event::Kind::TouchCanceled, fingerId); }

void Input::InjectTap(Vector2 position, int fingerId) {
    InjectTouchBegan(fingerId, position);
    InjectTouchEnded(fingerId);
}

void Input::InjectMouseMove(Vector2 position) { Queue(Event::Kind::MouseMove, 0, position); }

void Input::InjectMouseDown(int button) {
    if (ValidButton(button)) Queue(Event::Kind::MouseDown, button);
}

void Input::InjectMouseUp(int button) {
    if (ValidButton(button)) Queue(Event::Kind::MouseUp, button);
}

void Input::InjectKeyDown(KeyCode key) { Queue(Event::Kind::KeyDown, static_cast<int>(key)); }
void Input::InjectKeyUp(KeyCode key) { Queue(Event::Kind::KeyUp, static_cast<int>(key)); }

void Input::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}

void Input::InjectDeviceOrientation(DeviceOrientation orientation) {
    Queue(Event::Kind::Orientation, static_cast<int>(orientation));
}

std::size_t Input::pendingEventCount() { return s_input.pending.size(); }

}  // namespace engine
