#pragma once
#include <vector>

#include "platform/engine/Vector3.h"

// The game's names for touch, mouse and back-key state in the current frame.
class InputHelper {
public:
    static bool IsPressUp();             // no finger on the screen
    static bool IsPress();               // at least one finger on the screen
    static bool IsPressed();             // a touch began in this frame
    static bool IsPressedBackButton();   // the back (Escape) key went down in this frame
    // The first touch in screen pixels as (x, y, 0); zero without a touch.
    static engine::Vector3 TouchPos();
    static engine::Vector3 MousePos();
    // The same divided by the screen width and height (z unchanged).
    static engine::Vector3 TouchPos01();
    static engine::Vector3 MousePos01();
    static std::vector<engine::Vector3> TouchPosArray();
};
