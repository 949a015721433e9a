/*
 * Converts between text, bytes, hexadecimal numbers and masked UTF-16. Parsers report bad input as
 * nullopt, so zero stays a valid result.
 */
#include <cstdio>

#include "core/formatting/Utf8.h"
#include "core/helpers/Utility.h"

// Stores one byte per code point, not per UTF-8 byte: U+00E9 takes two bytes in the input and
// becomes the single byte E9, while U+20AC fails the whole conversion. Empty text gives an empty
// vector.
std::optional<std::vector<uint8_t>> Utility::ToByteArray(std::string_view str) {
    std::vector<uint8_t> out;
    char32_t cp;
    for (std::size_t pos = 0; pos < str.size();) {
        if (!Utf8::Next(str, pos, cp) || cp > 255) return std::nullopt;
        out.push_back(static_cast<uint8_t>(cp));
    }
    return out;
}

std::string Utility::ToString(std::span<const uint8_t> byteArray) {
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(byteArray.data()), byteArray.size()));
}

std::string Utility::ToHexString(int32_t intValue) { return ToHexString(static_cast<uint32_t>(intValue)); }

std::string Utility::ToHexString(uint32_t uintValue) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", uintValue);
    return buffer;
}

// Drops "0x" wherever it occurs, not just in front: "0x1F0x2" becomes "1F2". An uppercase "0X"
// stays.
std::string Utility::DeleteHexPrefix(std::string_view hexString) {
    std::string out;
    for (std::size_t i = 0; i < hexString.size(); ++i) {
        if (hexString.substr(i, 2) == "0x") {
            ++i;
            continue;
        }
        out += hexString[i];
    }
    return out;
}

std::optional<uint32_t> Utility::ToUInt(std::string_view hexString) {
    const std::string text = DeleteHexPrefix(hexString);
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    // Empty or blank text ends here; otherwise both positions are valid.
    if (begin == std::string::npos) return std::nullopt;
    uint64_t value = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(digit);
        // Checking after each digit keeps the 64-bit value from wrapping, however long the text
        // is.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// Reads the 32 bits as two's complement, so "ffffffff" gives -1.
std::optional<int32_t> Utility::ToInt(std::string_view hexString) {
    const std::optional<uint32_t> bits = ToUInt(hexString);
    if (!bits) return std::nullopt;
    return static_cast<int32_t>(*bits);
}

// Only the low 16 bits of the key count, and a second pass with the same key restores the text.
// The result may hold unpaired surrogates.
std::u16string Utility::XOR_EncryptDecrypt(std::u16string_view str, int32_t key) {
    std::u16string out(str);
    const auto mask = static_cast<char16_t>(key & 0xFFFF);
    for (char16_t& unit : out) unit = static_cast<char16_t>(unit ^ mask);
    return out;
}
