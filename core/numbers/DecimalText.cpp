// The text forms of Decimal: culture text for players, the exact invariant form for data.
#include <algorithm>

#include "core/numbers/Decimal.h"
#include "core/numbers/NumberErrors.h"
#include "core/numbers/NumberTextReader.h"

namespace {

constexpr int kMaxIntegerDigits = 29;  // 2^96 has 29 digits
constexpr int kMaxKeptDigits = 57;     // 10^57 < 2^192

// Builds a decimal from digits as they are read. It keeps every digit that can matter for
// the result (up to one below the 28th decimal place, at most 57 in all) and notes whether
// any non-zero digit beyond them was cut off, so that the result is rounded only once.
class DigitAccumulator {
public:
    void AddIntegerDigit(int digit) {
        if (m_value.IsZero() && digit == 0) return;
        if (++m_integerDigits > kMaxIntegerDigits) {
            m_tooLarge = true;
            return;
        }
        Append(digit);
    }

    void AddFractionDigit(int digit) {
        if (m_tooLarge) return;
        if (m_scale < std::min(Decimal::kMaxScale + 1, kMaxKeptDigits - m_integerDigits)) {
            Append(digit);
            ++m_scale;
        } else {
            m_truncatedTail |= digit != 0;
        }
    }

    Decimal Result(bool negative) const {
        if (m_tooLarge) throw OverflowError("Value was either too large or too small for a Decimal.");
        return Decimal::FromScaled(m_value, m_scale, negative, m_truncatedTail);
    }

private:
    void Append(int digit) {
        m_value.MultiplySmall(10);
        m_value.Add(UInt192::From(UInt128(digit)));
    }

    UInt192 m_value;
    int m_integerDigits = 0;
    int m_scale = 0;
    bool m_truncatedTail = false;
    bool m_tooLarge = false;
};

[[noreturn]] void ThrowFormat() { throw FormatError("Input string was not in a correct format."); }

}  // namespace

std::string Decimal::ToString(const CultureInfo& culture) const {
    // The coefficient's digits, written backwards into the end of a buffer, padded with
    // leading zeros to at least one more digit than the scale.
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    char* begin = end;
    const auto write = [&begin](uint64_t v, int minDigits) {
        int count = 0;
        do {
            *--begin = char('0' + v % 10);
            v /= 10;
        } while (++count < minDigits || v != 0);
    };
    constexpr uint64_t kTen19 = 10000000000000000000ull;
    const UInt128 c = Coefficient();
    if (c >= kTen19) {
        write(uint64_t(c % kTen19), 19);
        write(uint64_t(c / kTen19), 1);
    } else {
        write(uint64_t(c), 1);
    }
    while (end - begin < m_scale + 1) *--begin = '0';
    std::string result;
    if (m_negative) result += culture.negativeSign;
    result.append(begin, end - m_scale);
    if (m_scale > 0) {
        result += culture.numberDecimalSeparator;
        result.append(end - m_scale, end);
    }
    return result;
}

Decimal Decimal::Parse(std::string_view text, const CultureInfo& culture) {
    NumberTextReader reader(text, culture);
    reader.SkipWhite();
    bool negative = reader.TakeNegativeSign();
    bool signSeen = negative || reader.TakePositiveSign();
    DigitAccumulator digits;
    bool anyDigit = false;
    bool inFraction = false;
    for (;;) {
        if (const int digit = reader.TakeDigit(); digit >= 0) {
            anyDigit = true;
            inFraction ? digits.AddFractionDigit(digit) : digits.AddIntegerDigit(digit);
        } else if (!inFraction && reader.TakeDecimalSeparator()) {
            inFraction = true;
        } else if (!inFraction && anyDigit && reader.TakeGroupSeparator()) {
        } else {
            break;
        }
    }
    if (!anyDigit) ThrowFormat();
    for (;;) {
        reader.SkipWhite();
        if (signSeen) break;
        negative = reader.TakeNegativeSign();
        signSeen = negative || reader.TakePositiveSign();
        if (!signSeen) break;
    }
    if (!reader.AtEnd()) ThrowFormat();
    return digits.Result(negative);
}

Decimal Decimal::ParseInvariant(std::string_view text) {
    NumberTextReader reader(text, CultureInfo::Invariant());
    const bool negative = reader.Take("-");
    DigitAccumulator digits;
    int digit = reader.TakeDigit();
    if (digit < 0) ThrowFormat();
    for (; digit >= 0; digit = reader.TakeDigit()) digits.AddIntegerDigit(digit);
    if (reader.TakeDecimalSeparator()) {
        digit = reader.TakeDigit();
        if (digit < 0) ThrowFormat();
        for (; digit >= 0; digit = reader.TakeDigit()) digits.AddFractionDigit(digit);
    }
    if (!reader.AtEnd()) ThrowFormat();
    return digits.Result(negative);
}
