/*
 * Polls Return once per frame and forwards it to the sibling input field, doing nothing while that
 * field lacks focus.
 */
#include "platform/widgets/InputKeyboardEvents.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/InputField.h"

namespace widgets {

void InputKeyboardEvents::Update() {
    InputField* field = GetComponent<InputField>();
    if (field && field->isSelected() && engine::Input::GetKeyDown(engine::KeyCode::Return)) field->Submit();
}

}  // namespace widgets
