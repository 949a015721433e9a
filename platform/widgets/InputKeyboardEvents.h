#pragma once
#include "platform/engine/Behaviour.h"

namespace widgets {

// The device keyboard's key presses for the input field on the same object: Return submits
// the field. A field adds it to its object when it gains focus and destroys it when it loses
// focus, so the keys reach the focused field only (typed text comes through Keyboard).
class InputKeyboardEvents : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace widgets
