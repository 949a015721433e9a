#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/widgets/FontData.h"
#include "platform/widgets/Widget.h"

namespace widgets {

// A line (or lines, split at "\n") of text in a font at a size. Headless, the printed size is
// measured with a fixed metric: each character is half the font size wide (a character
// outside ASCII a whole font size), each line one font size high plus the line spacing.
class Label : public Widget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right };

    static constexpr int MaxFontSize = 256;

    std::string text;
    // The true-type font, by resource name.
    std::string trueTypeFont;
    int fontSize = 16;
    Overflow overflow = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;
    int spacingY = 0;
    // Whether markup codes in the text are interpreted.
    bool supportEncoding = true;
    // Lines the label shows at most (0: any); with ClampContent and 1 it is a single line.
    int maxLineCount = 0;
    // The characters of the label's bitmap font; empty for a dynamic font, which has every one.
    std::string bitmapGlyphs;

    // Per language name, the index of the label's font choice in that language's font set.
    std::map<std::string, int, std::less<>> dicFontIndex;
    // The font size as designed: 1 until the label's creation step, then its font size.
    int m_originalFontSize = 1;

    template <class Self = Label>
    static constexpr auto Fields() {
        return engine::FieldList(Widget::Fields<Self>(), engine::F("text", &Self::text),
                                 engine::F("trueTypeFont", &Self::trueTypeFont), engine::F("fontSize", &Self::fontSize),
                                 engine::F("overflow", &Self::overflow), engine::F("alignment", &Self::alignment),
                                 engine::F("spacingY", &Self::spacingY),
                                 engine::F("supportEncoding", &Self::supportEncoding),
                                 engine::F("maxLineCount", &Self::maxLineCount),
                                 engine::F("bitmapGlyphs", &Self::bitmapGlyphs));
    }

    void SetText(std::string_view value);
    // Keeps the size within 0..MaxFontSize; lays the label out again only when it changes.
    void SetFontSize(int size);
    void SetFont(std::string_view font);
    engine::Vector2 printedSize() const;
    // The printed width of one line of text in this label's font.
    float PrintedWidth(std::string_view line) const;
    // The first character (byte offset) from which the end of `line` fits the label's width.
    size_t CalculateOffsetToFit(std::string_view line) const;
    bool HasGlyph(char c) const { return bitmapGlyphs.empty() || bitmapGlyphs.find(c) != std::string::npos; }
    bool isSingleLineClamp() const { return overflow == Overflow::ClampContent && maxLineCount == 1; }

    // -1 for an empty language name and for a language without an entry.
    int GetLanguageIndex(std::string_view language) const;
    void SetFontIndex(std::string_view language, int index);
    // Takes the choice's font and its factor of the designed size, rounded up; nothing
    // without a choice.
    void ChangeFontData(const FontData* fontData);

    void Awake() override;

private:
    void Relayout();
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Label::Overflow, "ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight");
WIDGETS_ENUM_CODEC(widgets::Label::Alignment, "Automatic", "Left", "Center", "Right");
