#pragma once
#include "platform/widgets/InputField.h"

// The game's text input field: typed text shows literally (no markup codes), change listeners
// hear the value each time the field gains focus, a selected range empties the field and
// submits it, and on a single clamped line the shown text scrolls so the cursor stays in view.
// The keyboard's composition string shows at the cursor while the field has focus.
class UICustomInput : public widgets::InputField {
public:
    void OnSelect(bool isSelected) override;
    void UpdateLabel() override;
};
