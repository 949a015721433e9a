// The text forms of BigDecimal: reading text, and the display with unit letters.
#include <algorithm>
#include <limits>

#include "core/numbers/BigDecimal.h"
#include "core/numbers/NumberErrors.h"
#include "core/numbers/NumberTextReader.h"

namespace ProjectQZR::Shared {

namespace {

// A signed 64-bit integer with white space before and after and a leading sign.
int64_t ParseExponent(std::string_view text, const CultureInfo& culture) {
    NumberTextReader reader(text, culture);
    reader.SkipWhite();
    const bool negative = reader.TakeNegativeSign();
    if (!negative) reader.TakePositiveSign();
    // Accumulated as a negative number, which has room for the smallest 64-bit value.
    int64_t value = 0;
    bool anyDigit = false;
    for (int digit = reader.TakeDigit(); digit >= 0; digit = reader.TakeDigit()) {
        anyDigit = true;
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, digit, &value))
            throw FormatError("The exponent is not a 64-bit integer.");
    }
    reader.SkipWhite();
    if (!anyDigit || !reader.AtEnd()) throw FormatError("Input string was not in a correct format.");
    if (negative) return value;
    if (value == std::numeric_limits<int64_t>::min()) throw FormatError("The exponent is not a 64-bit integer.");
    return -value;
}

BigDecimal ParseText(std::string_view text) {
    if (text.empty()) return BigDecimal();
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    const CultureInfo& culture = CultureInfo::Current();
    const size_t marker = lower.find("e+");
    if (marker == std::string::npos || marker == 0) return BigDecimal(Decimal::Parse(lower, culture), 0);
    const std::string_view whole(lower);
    return BigDecimal(Decimal::Parse(whole.substr(0, marker), culture),
                      ParseExponent(whole.substr(marker + 2), culture));
}

// The unit letters of a group of three digits: 1 is "a", 26 is "z", 27 is "aa", then "ab" ...
// Groups from 2 on are written in base 26 (digit k as 'a' + k) after subtracting 1, and a
// string of two or more letters lowers its first letter by one.
std::string UnitLetters(int64_t group) {
    uint64_t d = uint64_t(group - 1);
    std::string letters;
    do {
        letters.push_back(char('a' + d % 26));
        d /= 26;
    } while (d != 0);
    if (letters.size() > 1) --letters.back();
    std::reverse(letters.begin(), letters.end());
    return letters;
}

}  // namespace

BigDecimal::BigDecimal(std::string_view strMantissa) : BigDecimal(ParseText(strMantissa)) {}

void BigDecimal::_Init(std::string_view strMantissa) { *this = ParseText(strMantissa); }

std::string BigDecimal::ToUnitString() const {
    const CultureInfo& culture = CultureInfo::Current();
    // Parts kept as a save stored them show by their value, as the normal form does.
    const BigDecimal normal(m_mantissa, m_exponent);
    const Decimal& mantissa = normal.m_mantissa;
    const int64_t exponent = normal.m_exponent;
    // Below 1000, and for values below 1, the whole number nearest the value.
    if (exponent <= 2) return (mantissa * Decimal::PowerOfTen(exponent)).Round(0).ToString(culture);
    const Decimal groupValue = (mantissa * Decimal::PowerOfTen(exponent % 3)).Round(2);
    return groupValue.ToString(culture) + UnitLetters(exponent / 3);
}

std::string BigDecimal::ToPlainString() const {
    if (m_exponent < 0 || m_exponent > 27) return ToUnitString();
    std::string text = (m_mantissa * Decimal::PowerOfTen(m_exponent)).ToInvariantString();
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace ProjectQZR::Shared
