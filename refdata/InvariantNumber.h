#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>

namespace YARQ::ReferenceTable {

// The culture-independent number notation of the design tables: ASCII digits, an optional
// leading minus or plus sign, and white space (spaces, tabs, line breaks) around the number.
// Every reader of table text and common-configuration values parses numbers this way,
// whatever the device's language or region.

std::string_view TrimNumberSpace(std::string_view text);

// A whole number that fits T; false (out unchanged) for anything else.
template <std::integral T>
bool ParseInvariantWhole(std::string_view text, T& out) {
    static_assert(!std::same_as<T, bool> && !(std::unsigned_integral<T> && sizeof(T) == 8),
                  "read through a 64-bit signed value");
    text = TrimNumberSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(value);
    return true;
}

// A decimal number: the whole notation with an optional decimal point and fraction, an
// optional exponent (e or E and a signed whole number), and commas among the digits before
// the point, which are ignored. False (out unchanged) for anything else, "inf" and "nan"
// included.
bool ParseInvariantDecimal(std::string_view text, float& out);
bool ParseInvariantDecimal(std::string_view text, double& out);

}  // namespace YARQ::ReferenceTable
