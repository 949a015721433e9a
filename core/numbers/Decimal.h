#pragma once
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/formatting/CultureInfo.h"
#include "core/numbers/UInt192.h"

// An exact decimal number: a sign, an unsigned 96-bit coefficient c and a scale s from 0 to
// 28; the value is ±c / 10^s. The scale is part of the value's identity in text (1.5 and 1.50
// print differently) but not in comparisons (1.5 == 1.50).
//
// Every operation forms its exact result at a given scale: the larger scale for + and -,
// the sum of the scales for *, and for / the smallest scale not below 0 nor below the
// dividend's scale minus the divisor's at which the quotient is exact. When that result
// needs more than 96 bits or a scale above 28, it is rounded once, half to even, to the
// largest scale at which it fits; when it does not fit even at scale 0 the operation throws
// OverflowError. Division by zero throws DivideByZeroError. A zero result has no sign.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;

    // Exact, scale 0.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) {
        if constexpr (std::is_signed_v<T>) {
            m_negative = value < 0;
            m_lo = m_negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        } else {
            m_lo = value;
        }
    }
    // Rounded to 7 significant digits (float) or 15 (double), then to at most 28 decimal
    // places; zeros at the end of the fraction are dropped (10.0 gives 10, 0.1 gives 0.1).
    // A magnitude of 2^96 or more, an infinity or a NaN throws OverflowError.
    explicit Decimal(float value);
    explicit Decimal(double value);

    // ±coefficient / 10^scale; throws OverflowError for a coefficient of 2^96 or more or a
    // scale outside 0 to 28.
    static Decimal FromParts(UInt128 coefficient, int scale, bool negative);
    // ±value / 10^scale (scale 0 to 56), rounded once, half to even, to the largest scale
    // of at most 28 at which the coefficient fits 96 bits; throws OverflowError when it does
    // not fit even at scale 0. `truncatedTail` says that non-zero digits beyond the last
    // digit of `value` were cut off; the result then drops at least one digit of `value`.
    static Decimal FromScaled(UInt192 value, int scale, bool negative, bool truncatedTail = false);
    // 10^k: exact for -28 <= k <= 28, zero for k <= -29; throws OverflowError for k >= 29.
    static Decimal PowerOfTen(int64_t k);

    UInt128 Coefficient() const { return (UInt128(m_hi) << 64) | m_lo; }
    int Scale() const { return m_scale; }
    bool IsNegative() const { return m_negative != 0; }
    bool IsZero() const { return (m_lo | m_hi) == 0; }
    // 1 <= |value| < 10: one non-zero digit before the decimal separator.
    bool InNormalRange() const {
        const UInt128 c = Coefficient();
        return c >= uint192::kPow10[m_scale] && c < uint192::kPow10[m_scale + 1];
    }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;  // keeps the scale
    Decimal Abs() const;        // keeps the scale

    // Compare values: 1.5 == 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return Compare(a, b) <=> 0;
    }

    // Half to even to `decimals` places; a value with that scale or less is returned as it is.
    Decimal Round(int decimals) const;
    // The nearest value upward with `decimals` places, at that scale; a value with that scale
    // or less is returned as it is. Ceiling() is the nearest whole number upward.
    Decimal Ceiling(int decimals = 0) const;
    // The nearest whole number toward zero, at scale 0.
    Decimal Truncate() const;
    // The same value at the smallest scale that holds it (1.500 gives 1.5).
    Decimal WithoutTrailingZeros() const;

    // Truncated toward zero; throws OverflowError outside the 64-bit range.
    int64_t ToInt64() const;
    // The nearest double.
    double ToDouble() const;

    // Equal values give equal hashes, whatever their scale.
    int32_t GetHashCode() const;

    // Text with the culture's minus sign and decimal separator, exactly `Scale()` decimals,
    // no group separators (1.50 stays "1.50").
    std::string ToString(const CultureInfo& culture) const;
    // Reads text in the culture's number format: white space before and after, a leading or
    // trailing sign, group separators in the integer part and one decimal separator; no
    // exponent. Digits beyond what fits are rounded as for arithmetic. Throws FormatError for
    // anything else and OverflowError for a number too large.
    static Decimal Parse(std::string_view text, const CultureInfo& culture);

    // The culture-free exact form for saves and wire formats: an optional "-", digits and,
    // for a scale above 0, "." and exactly `Scale()` digits ("1.50", "-0.005", "12").
    std::string ToInvariantString() const { return ToString(CultureInfo::Invariant()); }
    // Reads that form back, and nothing else (no white space, "+", or separators).
    static Decimal ParseInvariant(std::string_view text);

private:
    static int Compare(const Decimal& a, const Decimal& b) {
        // Same sign and scale (zero counts as positive): the coefficients decide.
        if (a.m_negative == b.m_negative && a.m_scale == b.m_scale) {
            const UInt128 ca = a.Coefficient(), cb = b.Coefficient();
            const int magnitude = ca == cb ? 0 : (ca < cb ? -1 : 1);
            return a.m_negative ? -magnitude : magnitude;
        }
        return CompareAligned(a, b);
    }
    static int CompareAligned(const Decimal& a, const Decimal& b);
    // No checks: the caller guarantees coefficient < 2^96 and 0 <= scale <= 28.
    static Decimal Make(UInt128 coefficient, int scale, bool negative);
    [[noreturn]] static void ThrowPartsOutOfRange();

    // 16 bytes without padding, so that a value is copied as two machine words.
    uint64_t m_lo = 0;  // coefficient, low 64 bits
    uint32_t m_hi = 0;  // coefficient, high 32 bits
    uint16_t m_scale = 0;
    uint16_t m_negative = 0;  // 1 for a value below zero
};

inline Decimal Decimal::Make(UInt128 coefficient, int scale, bool negative) {
    Decimal d;
    d.m_lo = uint64_t(coefficient);
    d.m_hi = uint32_t(coefficient >> 64);
    d.m_scale = uint16_t(scale);
    d.m_negative = negative && coefficient != 0;
    return d;
}

inline Decimal Decimal::FromParts(UInt128 coefficient, int scale, bool negative) {
    if (coefficient >= uint192::kTwoTo96 || scale < 0 || scale > kMaxScale) ThrowPartsOutOfRange();
    return Make(coefficient, scale, negative);
}
