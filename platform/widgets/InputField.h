#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/EnumCodec.h"
#include "platform/widgets/InputKeyboardEvents.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/TouchReceiver.h"

namespace widgets {

// A text input field (the object carries the collider): a tap focuses it (the UI camera's
// selection), the keyboard's typed text goes in at the cursor while it has focus, "\n" submits,
// and so does the device keyboard's Return, through the InputKeyboardEvents component the field
// carries while it has focus.
// Change handlers run after every change of the value, submit handlers on submit. The field
// shows its value (or defaultText while empty and unfocused) on its label through UpdateLabel,
// which runs whenever value, focus, cursor or selection change. The caret blinks every 0.5 s
// of real time. Cursor and selection are byte offsets into the value.
class InputField : public engine::Behaviour, public TouchReceiver {
public:
    enum class InputType { Standard, Password };

    engine::Ref<Label> label;
    std::string defaultText;
    engine::Color defaultColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color activeTextColor = engine::Color::white();
    engine::Color caretColor{0.8f, 0.8f, 0.8f, 1.0f};
    engine::Color selectionColor{1.0f, 0.87f, 0.55f, 0.5f};
    InputType inputType = InputType::Standard;
    Label::Alignment alignment = Label::Alignment::Left;

    std::vector<engine::OwnedFunction<void()>> onChange;
    std::vector<engine::OwnedFunction<void()>> onSubmit;

    template <class Self = InputField>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("label", &Self::label), engine::F("value", &Self::value_),
                                 engine::F("defaultText", &Self::defaultText),
                                 engine::F("defaultColor", &Self::defaultColor),
                                 engine::F("activeTextColor", &Self::activeTextColor),
                                 engine::F("caretColor", &Self::caretColor),
                                 engine::F("selectionColor", &Self::selectionColor),
                                 engine::F("inputType", &Self::inputType));
    }

    const std::string& value() const { return value_; }
    void SetValue(std::string_view text);
    bool isSelected() const { return selected_; }
    int cursorPosition() const { return cursor_; }
    int selectionStart() const { return selectionStart_; }
    int selectionEnd() const { return selectionEnd_; }
    void SetCursor(int position);
    void SetSelection(int start, int end);
    // Puts text in at the cursor (over the selection).
    virtual void Insert(std::string_view text);
    void Submit();
    void NotifyChange();

    Texture* caret() const { return caret_.get(); }
    Texture* highlight() const { return highlight_.get(); }
    // The first shown character of this field.
    int drawStart() const { return drawStart_; }
    float caretAlpha() const { return lastAlpha_; }

    void OnSelect(bool selected) override;
    virtual void UpdateLabel();

    void Awake() override;
    void Update() override;
    void OnDisable() override { Cleanup(); }

protected:
    // The toolkit's own focus handling.
    void SelectBase(bool selected);
    // Adds the keyboard-event component on focus (when it is not there), destroys and forgets
    // it when the focus goes.
    void KeyboardEvents(bool focused);
    void Init();
    void Cleanup();
    // Makes (or refreshes) a texture widget under the label's object.
    Texture* MakeOrRefresh(engine::Ref<Texture>& slot, const char* name);

    std::string value_;
    bool selected_ = false;
    bool initialised_ = false;
    int cursor_ = 0;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    int drawStart_ = 0;
    double nextBlink_ = 0;
    float lastAlpha_ = 1.0f;
    engine::Ref<InputKeyboardEvents> keyboardEvents_;
    engine::Ref<Texture> caret_;
    engine::Ref<Texture> highlight_;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::InputField::InputType, "Standard", "Password");
