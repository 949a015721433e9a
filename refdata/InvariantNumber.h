#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/numbers/IntegerText.h"

namespace YARQ::ReferenceTable {

// The culture-independent number notation of the design tables: ASCII digits, an optional
// leading minus or plus sign, and white space (spaces, tabs, line breaks) around the number.
// Every reader of table text and common-configuration values parses numbers this way,
// whatever the device's language or region.

std::string_view TrimNumberSpace(std::string_view text);

// A whole number that fits T; false (out unchanged) for anything else.
template <std::integral T>
bool ParseInvariantWhole(std::string_view text, T& out) {
    return IntegerText::TryRead(TrimNumberSpace(text), out, IntegerText::PlusOrMinus);
}

// A decimal number: the whole notation with an optional decimal point and fraction, an
// optional exponent (e or E and a signed whole number), and commas among the digits before
// the point, which are ignored. False (out unchanged) for anything else, "inf" and "nan"
// included.
bool ParseInvariantDecimal(std::string_view text, float& out);
bool ParseInvariantDecimal(std::string_view text, double& out);

// text read as T in this notation: a whole number for an integer type, a decimal for float or
// double, the text itself for std::string; nothing when it does not read completely as a T.
template <class T>
std::optional<T> ReadInvariant(std::string_view text) {
    T value{};
    if constexpr (std::is_same_v<T, std::string>) {
        value.assign(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!ParseInvariantDecimal(text, value)) return std::nullopt;
    } else {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "a whole number, a decimal or text");
        if (!ParseInvariantWhole(text, value)) return std::nullopt;
    }
    return value;
}

}  // namespace YARQ::ReferenceTable
