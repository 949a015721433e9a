/*
 * OnSelect connects or disconnects the keyboard events along with the selection. UpdateLabel
 * rebuilds what the label shows from the value, the text being composed and the cursor, and keeps
 * in drawStart_ where the drawn part of a clamped single line begins, which the caret position
 * then relies on.
 */
#include "ui/widgets/UICustomInput.h"

#include <algorithm>
#include <string>

#include "platform/engine/Time.h"
#include "platform/widgets/Keyboard.h"

using widgets::Label;

void UICustomInput::OnSelect(bool isSelected) {
    if (isSelected) {
        if (Label* l = label.get()) l->supportEncoding = false;
        KeyboardEvents(true);
        SelectBase(true);
        NotifyChange();
    } else {
        KeyboardEvents(false);
        SelectBase(false);
    }
}

void UICustomInput::UpdateLabel() {
    Init();
    Label* l = label.get();
    if (!l) return;
    const std::string& composition = widgets::Keyboard::compositionString();
    const bool selected = selected_;
    const bool empty = value_.empty() && composition.empty();
    l->color = empty && !selected ? defaultColor : activeTextColor;

    std::string text;
    if (empty) {
        if (!selected) text = defaultText;
        l->alignment = alignment;
    } else {
        std::string shown = value_;
        // The mask has one character per byte of value_, so cursor_ fits both strings.
        if (inputType == InputType::Password) shown.assign(value_.size(), l->HasGlyph('*') ? '*' : 'x');
        // Capped because substr throws for a start beyond the end. Unselected, the split at 0
        // leaves the text whole.
        const int p = selected ? std::min(cursor_, static_cast<int>(shown.size())) : 0;
        text = shown.substr(0, static_cast<size_t>(p));
        // The composed text goes in at the cursor: "abcd" with the cursor at 2 and "X" in
        // composition shows "abXcd".
        if (selected) text += composition;
        text += shown.substr(static_cast<size_t>(p));
        if (selected && l->isSingleLineClamp()) {
            const int f = static_cast<int>(l->CalculateOffsetToFit(text));
            if (f == 0) {
                drawStart_ = 0;
                l->alignment = alignment;
            } else if (p < drawStart_) {
                // The cursor lies left of the drawn part, so drawing now starts at the cursor:
                // from 5 with the cursor at 3, it moves to 3.
                drawStart_ = p;
                l->alignment = Label::Alignment::Left;
            } else if (f < drawStart_) {
                drawStart_ = f;
                l->alignment = Label::Alignment::Left;
            } else {
                // Only the text up to the cursor is measured here, and the start moves only to the
                // right: from 5, a result of 7 moves it to 7, while 4 leaves it, so the view holds
                // still as the cursor moves inside it.
                const int g = static_cast<int>(l->CalculateOffsetToFit(std::string_view(text).substr(0, static_cast<size_t>(p))));
                if (g > drawStart_) {
                    drawStart_ = g;
                    l->alignment = Label::Alignment::Right;
                }
            }
            if (drawStart_ != 0) text = text.substr(std::min(static_cast<size_t>(drawStart_), text.size()));
        } else {
            drawStart_ = 0;
            l->alignment = alignment;
        }
    }
    l->SetText(text);
    if (!selected) {
        Cleanup();
        return;
    }
    if (selectionStart_ != selectionEnd_) MakeOrRefresh(highlight_, "Input Highlight");
    widgets::Texture* caret = MakeOrRefresh(caret_, "Input Caret");
    if (selectionStart_ == selectionEnd_) {
        // Selection positions count from the start of the full text, the drawn text from
        // drawStart_: position 8 with a start of 5 puts the caret after 3 bytes.
        const size_t at = static_cast<size_t>(std::clamp(selectionStart_ - drawStart_, 0, static_cast<int>(text.size())));
        caret->transform().SetLocalPosition({l->PrintedWidth(std::string_view(text).substr(0, at)), 0, 0});
        caret->color = caretColor;
        if (widgets::Texture* h = highlight_.get()) h->SetEnabled(false);
    } else {
        if (widgets::Texture* h = highlight_.get()) h->SetEnabled(false);
        selectionStart_ = selectionEnd_ = cursor_ = 0;
        SetValue("");
        Submit();
    }
    nextBlink_ = engine::Time::realtimeSinceStartupAsDouble() + 0.5;
    lastAlpha_ = l->finalAlpha();
}
