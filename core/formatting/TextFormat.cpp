/*
 * Expands composite formats in a single pass from left to right. Literal characters are copied
 * out, while each placeholder is parsed, turned into text by FormatValue and then padded.
 * FormatValue picks the formatter by the argument's kind. The first error ends the whole call with
 * nullopt, so a caller never receives partly built text.
 */
#include "core/formatting/TextFormat.h"

#include "core/formatting/DateTimeFormat.h"
#include "core/formatting/NumberFormat.h"
#include "core/formatting/TimeSpanFormat.h"
#include "core/formatting/Utf8.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

// Reads a run of digits at i and leaves i just past it. At least one digit is required, so "{}"
// and "{0,}" fail.
bool ReadNumber(std::string_view text, std::size_t& i, int& value) {
    if (i >= text.size() || !IsDigit(text[i])) return false;
    value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        // Checked before the multiplication, so value never exceeds 10,000,009 and cannot overflow
        // an int.
        if (value > 1'000'000) return false;
        value = value * 10 + (text[i++] - '0');
    }
    return true;
}

}  // namespace

std::optional<std::string> TextFormat::FormatValue(const FormatArg& arg, std::string_view format,
                                                    const CultureInfo& culture) {
    switch (arg.kind()) {
        case FormatArg::Kind::Null:
            return std::string();
        case FormatArg::Kind::Bool:
            return std::string(arg.boolValue() ? "True" : "False");
        case FormatArg::Kind::Text:
            return arg.text();
        case FormatArg::Kind::DateTime:
            return DateTimeFormat::Format(arg.dateTimeValue(), format, culture);
        case FormatArg::Kind::TimeSpan:
            return TimeSpanFormat::Format(arg.timeSpanValue(), format, culture);
        // Every kind not listed above lands here, and NumberFormat decides whether it is a number.
        default:
            return NumberFormat::Format(arg, format, culture);
    }
}

std::optional<std::string> TextFormat::Format(std::string_view composite, std::span<const FormatArg> args,
                                              const CultureInfo& culture) {
    std::string out;
    std::size_t i = 0;
    while (i < composite.size()) {
        const char c = composite[i++];
        // Doubled braces are handled outside placeholders only; a single closing brace here has no
        // partner and makes the format malformed.
        if (c == '}') {
            if (i < composite.size() && composite[i] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i < composite.size() && composite[i] == '{') {
            out += '{';
            ++i;
            continue;
        }
        int index = 0;
        if (!ReadNumber(composite, i, index)) return std::nullopt;
        SkipSpaces(composite, i);
        int alignment = 0;
        if (i < composite.size() && composite[i] == ',') {
            ++i;
            SkipSpaces(composite, i);
            // The sign is taken here because ReadNumber accepts digits only.
            const bool left = i < composite.size() && composite[i] == '-';
            if (left) ++i;
            if (!ReadNumber(composite, i, alignment)) return std::nullopt;
            if (left) alignment = -alignment;
            SkipSpaces(composite, i);
        }
        std::string_view format;
        if (i < composite.size() && composite[i] == ':') {
            const std::size_t start = ++i;
            while (i < composite.size() && composite[i] != '}') {
                // The format part runs to the first closing brace and has no brace escapes, so an
                // opening brace inside it is an error.
                if (composite[i] == '{') return std::nullopt;
                ++i;
            }
            format = composite.substr(start, i - start);
        }
        if (i >= composite.size() || composite[i] != '}') return std::nullopt;
        ++i;
        if (index >= static_cast<int>(args.size())) return std::nullopt;

        std::optional<std::string> text = FormatValue(args[index], format, culture);
        if (!text) return std::nullopt;
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Width counts code points rather than bytes, so "é" with alignment 3 gets two spaces
        // although it takes two bytes. Text longer than the width is kept whole.
        const std::size_t length = Utf8::Length(*text);
        if (length < width) {
            const std::string pad(width - length, ' ');
            *text = alignment < 0 ? *text + pad : pad + *text;
        }
        out += *text;
    }
    return out;
}
