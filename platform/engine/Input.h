#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/DeviceOrientation.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Touch.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Touches, mouse, keys and device orientation as seen in the current frame.
//
// Events come from the device or, in tests and the scripted player, from the Inject...
// calls, and are queued. BeginFrame (the frame's input step) first ages last frame's state
// (Ended and Canceled touches go, the others become Stationary; button and key presses and
// releases stop counting as new), then applies queued events in order. It stops at the
// first event for a finger, mouse button or key that already changed in this frame; that
// event and the ones after it wait for the next frame. So a tap (Began, Ended) shows as a
// Began frame and then an Ended frame, and each Moved of a drag gets its own frame.
//
// The first finger down (while no other is) also drives mouse button 0 and the mouse
// position, as touch screens do.
class Input {
public:
    static void Reset();
    static void BeginFrame();

    // Run at the end of every input step, once the frame's events are applied and before any
    // Start or Update: where the touch gestures recognise their patterns. One slot; a reset
    // keeps it.
    using InputStepHook = void (*)();
    static void SetInputStepHook(InputStepHook hook);

    static int touchCount();
    // The touch at index (0..touchCount()-1) in the order the fingers went down.
    static Touch GetTouch(int index);
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static DeviceOrientation deviceOrientation();

    // Scripting. Positions in screen pixels. A Moved, Ended or Canceled for a finger that
    // is not down, or a Began for one that is, is dropped with a log warning when applied.
    static void InjectTouchBegan(int fingerId, Vector2 position);
    static void InjectTouchMoved(int fingerId, Vector2 position);
    static void InjectTouchEnded(int fingerId);
    static void InjectTouchCanceled(int fingerId);
    // Began then Ended at position: two frames.
    static void InjectTap(Vector2 position, int fingerId = 0);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseDown(int button);
    static void InjectMouseUp(int button);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Down then Up (the back key is InjectKeyPress(KeyCode::Escape)): two frames.
    static void InjectKeyPress(KeyCode key);
    static void InjectDeviceOrientation(DeviceOrientation orientation);
    // Events injected but not yet applied.
    static std::size_t pendingEventCount();
};

}  // namespace engine
