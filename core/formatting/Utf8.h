#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text, the encoding of every std::string in the game, next to the UTF-16 code units
// that a few legacy formats count in.
class Utf8 {
public:
    // Number of code points; an invalid byte counts as one.
    static std::size_t Length(std::string_view text);
    // The text with every invalid sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view bytes);
    static std::u16string ToUtf16(std::string_view text);
    // Lone surrogates become U+FFFD.
    static std::string FromUtf16(std::u16string_view text);
    static void Append(std::string& out, char32_t codePoint);

    // Decodes the code point at `pos` and moves `pos` past it; false at an invalid sequence
    // (then `pos` moves one byte on).
    static bool Next(std::string_view text, std::size_t& pos, char32_t& codePoint);
};
