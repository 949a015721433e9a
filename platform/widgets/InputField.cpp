/*
 * Holds editable text in value_ and mirrors it to a label with a blinking caret. Selecting the
 * field adds a keyboard component and shows the caret; while it is selected, Update passes typed
 * characters to Insert and toggles the caret on a timer. The cursor and both selection ends are
 * offsets into value_ and must stay within its length. Edits notify onChange first and refresh the
 * label afterwards.
 */
#include "platform/widgets/InputField.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/widgets/Keyboard.h"

namespace widgets {

void InputField::Awake() { Init(); }

void InputField::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (!label) label = GetComponentInChildren<Label>(true);
    if (Label* l = label.get()) alignment = l->alignment;
}

void InputField::SetValue(std::string_view text) {
    // A change handler that sets the same text again ends here instead of recursing.
    if (text == value_) return;
    value_ = text;
    // Done before the handlers run, so they see a valid cursor: at 5, with a new text of length 3,
    // it moves to 3. The selection collapses too.
    cursor_ = selectionStart_ = selectionEnd_ = std::min(cursor_, static_cast<int>(value_.size()));
    NotifyChange();
    UpdateLabel();
}

void InputField::NotifyChange() {
    const auto handlers = onChange;  // a handler may change the list
    for (const auto& h : handlers)
        if (h) h();
}

void InputField::Submit() {
    const auto handlers = onSubmit;
    for (const auto& h : handlers)
        if (h) h();
}

void InputField::SetCursor(int position) {
    cursor_ = selectionStart_ = selectionEnd_ = std::clamp(position, 0, static_cast<int>(value_.size()));
    UpdateLabel();
}

void InputField::SetSelection(int start, int end) {
    const int n = static_cast<int>(value_.size());
    selectionStart_ = std::clamp(start, 0, n);
    selectionEnd_ = std::clamp(end, 0, n);
    // The start may lie after the end; the cursor follows the end as given, and Insert puts the
    // two in order.
    cursor_ = selectionEnd_;
    UpdateLabel();
}

void InputField::Insert(std::string_view text) {
    for (const char c : text) {
        // Read afresh for each character, since the previous one moved the cursor and a submit
        // handler may have changed the text.
        const int lo = std::min(selectionStart_, selectionEnd_), hi = std::max(selectionStart_, selectionEnd_);
        if (c == '\n') {
            // Submits in the middle of the loop: for "ab\nc" the handlers run with "ab" already
            // inserted, and "c" follows afterwards.
            Submit();
            continue;
        }
        // A selection is removed first, and for a backspace that is the whole effect. With 1 to 4
        // of "hello" selected, typing "x" leaves "hxo" and the cursor at 2.
        if (lo != hi) {
            value_.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
            cursor_ = lo;
        } else if (c == '\b') {
            if (cursor_ > 0) value_.erase(static_cast<size_t>(--cursor_), 1);
        }
        if (c != '\b') value_.insert(static_cast<size_t>(cursor_++), 1, c);
        selectionStart_ = selectionEnd_ = cursor_;
    }
    NotifyChange();
    UpdateLabel();
}

void InputField::SelectBase(bool selected) {
    selected_ = selected;
    if (selected) cursor_ = selectionStart_ = selectionEnd_ = static_cast<int>(value_.size());
    UpdateLabel();
    if (!selected) Cleanup();
}

void InputField::OnSelect(bool selected) {
    KeyboardEvents(selected);
    SelectBase(selected);
}

void InputField::KeyboardEvents(bool focused) {
    if (focused) {
        if (!keyboardEvents_) keyboardEvents_ = gameObject().AddComponent<InputKeyboardEvents>();
        return;
    }
    if (InputKeyboardEvents* events = keyboardEvents_.get()) engine::DestroyImmediate(events);
    keyboardEvents_ = nullptr;
}

void InputField::Cleanup() {
    for (engine::Ref<Texture>* slot : {&caret_, &highlight_})
        if (Texture* t = slot->get()) t->SetEnabled(false);
}

Texture* InputField::MakeOrRefresh(engine::Ref<Texture>& slot, const char* name) {
    Label* l = label.get();
    if (!l) return nullptr;
    Texture* t = slot.get();
    // Created once under the label and then reused, as Cleanup only disables it.
    if (!t) {
        engine::GameObject* go = engine::GameObject::Create(name, &l->transform());
        t = go->AddComponent<Texture>();
        slot = t;
    }
    t->pivot = l->pivot;
    t->mainTexture = "InputBlank";
    t->MarkAsChanged();
    t->SetEnabled(true);
    return t;
}

void InputField::UpdateLabel() {
    Label* l = label.get();
    if (!l) return;
    // The default text and its colour show only while the field is both empty and unselected.
    l->color = value_.empty() && !selected_ ? defaultColor : activeTextColor;
    l->SetText(value_.empty() && !selected_ ? std::string_view(defaultText) : std::string_view(value_));
    if (!selected_) return;
    Texture* caret = MakeOrRefresh(caret_, "Input Caret");
    const std::string_view before = std::string_view(value_).substr(0, static_cast<size_t>(cursor_));
    caret->transform().SetLocalPosition({l->PrintedWidth(before), 0, 0});
    caret->color = caretColor;
    // Each refresh shows the caret and restarts the half second, so it stays visible during steady
    // typing.
    nextBlink_ = engine::Time::realtimeSinceStartupAsDouble() + 0.5;
    lastAlpha_ = l->finalAlpha();
}

void InputField::Update() {
    if (!selected_) return;
    const std::string typed = Keyboard::TakeTyped();
    // Insert refreshes the label, which moves nextBlink_ forward, so the check below normally
    // returns after typing.
    if (!typed.empty()) Insert(typed);
    if (engine::Time::realtimeSinceStartupAsDouble() < nextBlink_) return;
    nextBlink_ = engine::Time::realtimeSinceStartupAsDouble() + 0.5;
    if (Texture* c = caret_.get()) {
        c->SetEnabled(!c->enabled());
        lastAlpha_ = c->enabled() ? 1.0f : 0.0f;
    }
}

}  // namespace widgets
