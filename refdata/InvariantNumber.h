#pragma once
#include <concepts>
#include <cstdint>
#include <string_view>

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

}  // namespace YARQ::ReferenceTable
