/*
 * Measures text with a fixed metric and keeps the widget's dimensions in step with it. The setters
 * return early on an equal value; otherwise they store it and go through Relayout, which measures,
 * resizes in the two Resize modes and marks the widget as changed. Assigning a public field
 * directly skips that step until something else triggers it.
 */
#include "platform/widgets/Label.h"

#include <algorithm>
#include <cmath>

namespace widgets {

void Label::Awake() {
    // ChangeFontData multiplies this captured size, not the current one, so repeated font changes
    // do not compound.
    m_originalFontSize = fontSize;
    Relayout();
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Relayout();
}

void Label::SetFontSize(int size) {
    size = std::clamp(size, 0, MaxFontSize);
    if (size == fontSize) return;
    fontSize = size;
    Relayout();
}

void Label::SetFont(std::string_view font) {
    if (trueTypeFont == font) return;
    trueTypeFont = font;
    Relayout();
}

engine::Vector2 Label::printedSize() const {
    float widest = 0, lineWidth = 0;
    // Empty text has no lines and so no height. At size 16 with spacingY 2, "ab\nc" measures 16
    // wide and 34 high.
    int lines = text.empty() ? 0 : 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
        } else if (c < 0x80) {
            lineWidth += fontSize * 0.5f;
        } else if ((c & 0xC0) != 0x80) {  // the first byte of a multi-byte character
            lineWidth += static_cast<float>(fontSize);
        }
    }
    widest = std::max(widest, lineWidth);
    const float h = lines > 0 ? static_cast<float>(lines * fontSize + (lines - 1) * spacingY) : 0.0f;
    return {widest, h};
}

float Label::PrintedWidth(std::string_view line) const {
    float w = 0;
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) w += fontSize * 0.5f;
        else if ((c & 0xC0) != 0x80) w += static_cast<float>(fontSize);
    }
    return w;
}

size_t Label::CalculateOffsetToFit(std::string_view line) const {
    size_t offset = 0;
    // Drops whole characters from the front, skipping continuation bytes so the offset never lands
    // inside one. At size 16 and width 20, "abcd" gives 2.
    while (offset < line.size() && PrintedWidth(line.substr(offset)) > width) {
        ++offset;
        while (offset < line.size() && (static_cast<unsigned char>(line[offset]) & 0xC0) == 0x80) ++offset;
    }
    return offset;
}

void Label::Relayout() {
    const engine::Vector2 printed = printedSize();
    if (overflow == Overflow::ResizeFreely) SetDimensions(printed.x, printed.y);
    else if (overflow == Overflow::ResizeHeight) SetDimensions(width, printed.y);
    MarkAsChanged();
}

int Label::GetLanguageIndex(std::string_view language) const {
    if (language.empty()) return -1;
    auto it = dicFontIndex.find(language);
    return it == dicFontIndex.end() ? -1 : it->second;
}

void Label::SetFontIndex(std::string_view language, int index) { dicFontIndex[std::string(language)] = index; }

void Label::ChangeFontData(const FontData* fontData) {
    if (!fontData) return;
    // A factor of 0.9 on a designed size of 16 gives 14.4, so 15.
    SetFontSize(static_cast<int>(std::ceil(fontData->fontSize * static_cast<float>(m_originalFontSize))));
    SetFont(fontData->font);
}

}  // namespace widgets
