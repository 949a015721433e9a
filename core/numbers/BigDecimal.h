#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/numbers/Decimal.h"

namespace ProjectQZR::Shared {

// Coins, prices and costs: a decimal mantissa times a signed 64-bit power of ten.
//
// Normal form: mantissa 0 with exponent 0, or 1 <= |mantissa| < 10. Every constructor,
// conversion, operator and in-place operation leaves its result in normal form; the
// mantissa's decimal places carry over (1500 is 1.5 x 10^3, 999 + 1 is 1.00 x 10^3) and show
// in the display text. Parts taken from a save with FromStoredParts are kept as stored.
//
// Failures of the decimal arithmetic (OverflowError, DivideByZeroError, FormatError) pass to
// the caller; an operation that fails leaves the value it was changing as it was.
class BigDecimal {
public:
    // Exponent gap from which the in-place Add and Subtract ignore the smaller operand.
    static constexpr int32_t LIMIT_CALC_GAP = 27;
    // Pow moves powers of ten into the exponent while its running product exceeds this.
    static inline const Decimal _10x14 = Decimal::PowerOfTen(14);

    BigDecimal() = default;  // 0 x 10^0
    BigDecimal(const Decimal& mantissa, int64_t exponent)
        : BigDecimal(Normalised(mantissa.Coefficient(), mantissa.Scale(), mantissa.IsNegative(), exponent)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigDecimal(T value) : BigDecimal(Decimal(value), 0) {}
    BigDecimal(float value) : BigDecimal(Decimal(value), 0) {}   // 7 significant digits
    BigDecimal(double value) : BigDecimal(Decimal(value), 0) {}  // 15 significant digits
    BigDecimal(const Decimal& value) : BigDecimal(value, 0) {}
    // Text: a plain decimal or mantissa, "e+", exponent, in the current culture.
    BigDecimal(std::string_view strMantissa);
    BigDecimal(const char* strMantissa) : BigDecimal(std::string_view(strMantissa ? strMantissa : "")) {}
    BigDecimal(const std::string& strMantissa) : BigDecimal(std::string_view(strMantissa)) {}

    // The parts exactly as stored (in a save file), not normalised.
    static BigDecimal FromStoredParts(const Decimal& mantissa, int64_t exponent);

    const Decimal& Mantissa() const { return m_mantissa; }
    int64_t Exponent() const { return m_exponent; }
    bool IsNegative() const { return m_mantissa.IsNegative(); }

    // Set both parts, then normalise.
    void _Init(const Decimal& mantissa, int64_t exponent);
    void Update(const Decimal& mantissa, int64_t exponent) { _Init(mantissa, exponent); }
    // Read text into this value as the text constructor does.
    void _Init(std::string_view strMantissa);

    // Aligns on the larger exponent, scaling the other mantissa down; - is always left - right.
    friend BigDecimal operator+(const BigDecimal& left, const BigDecimal& right) {
        if (Outweighs(left, right)) return left;
        if (Outweighs(right, left)) return right;
        return Sum(left, right, false);
    }
    friend BigDecimal operator-(const BigDecimal& left, const BigDecimal& right) {
        if (Outweighs(left, right)) return left;
        if (Outweighs(right, left)) return FromStoredParts(-right.m_mantissa, right.m_exponent);
        return Sum(left, right, true);
    }
    friend BigDecimal operator*(const BigDecimal& left, const BigDecimal& right) {
        const UInt128 a = left.m_mantissa.Coefficient(), b = right.m_mantissa.Coefficient();
        const int scale = left.m_mantissa.Scale() + right.m_mantissa.Scale();
        int64_t exponent;
        if ((a >> 64) == 0 && (b >> 64) == 0 && scale <= Decimal::kMaxScale &&
            !__builtin_add_overflow(left.m_exponent, right.m_exponent, &exponent)) {
            // The exact product of two coefficients below 2^64, as the decimal forms it.
            const UInt128 product = UInt128(uint64_t(a)) * uint64_t(b);
            if (product < uint192::kTwoTo96)
                return Normalised(product, scale, left.IsNegative() != right.IsNegative(), exponent);
        }
        return Product(left, right);
    }
    friend BigDecimal operator/(const BigDecimal& left, const BigDecimal& right);
    // left when left < right, else the remainder of whole division, with left's sign.
    friend BigDecimal operator%(const BigDecimal& left, const BigDecimal& right);
    BigDecimal& operator+=(const BigDecimal& other) { return *this = *this + other; }
    BigDecimal& operator-=(const BigDecimal& other) { return *this = *this - other; }
    BigDecimal& operator*=(const BigDecimal& other) { return *this = *this * other; }
    BigDecimal& operator/=(const BigDecimal& other) { return *this = *this / other; }

    // In place, aligned on the smaller exponent by scaling this or desc up; an operand
    // LIMIT_CALC_GAP or more powers of ten smaller than the other is ignored.
    void Add(const BigDecimal& desc);
    void Subtract(const BigDecimal& desc);
    void Multiply(const BigDecimal& desc);
    void Divide(const BigDecimal& desc);

    // > compares values, scaling the smaller-exponent mantissa down. == compares the stored
    // parts (1.5 x 10^3 equals 1.50 x 10^3; 10 x 10^5 does not equal 1 x 10^6). < is neither
    // greater nor equal, >= is greater or equal, <= is not greater.
    friend bool operator>(const BigDecimal& src, const BigDecimal& desc) {
        // Two mantissas in the normal range and of one sign: the scaled-down side stays below
        // 1 in magnitude, also after rounding, so the exponents decide.
        if (src.m_exponent != desc.m_exponent && src.IsNegative() == desc.IsNegative() &&
            src.m_mantissa.InNormalRange() && desc.m_mantissa.InNormalRange())
            return (src.m_exponent > desc.m_exponent) != src.IsNegative();
        return Greater(src, desc);
    }
    friend bool operator==(const BigDecimal& a, const BigDecimal& b) {
        return a.m_exponent == b.m_exponent && a.m_mantissa == b.m_mantissa;
    }
    friend bool operator<(const BigDecimal& a, const BigDecimal& b) { return !(a > b) && !(a == b); }
    // At equal exponents greater-or-equal is the mantissas' order; otherwise never equal.
    friend bool operator>=(const BigDecimal& a, const BigDecimal& b) {
        return a.m_exponent == b.m_exponent ? a.m_mantissa >= b.m_mantissa : a > b;
    }
    friend bool operator<=(const BigDecimal& a, const BigDecimal& b) { return !(a > b); }
    // 1 when this > other, -1 when this < other, else 0.
    int32_t CompareTo(const BigDecimal& other) const;
    // Equal stored parts give equal hashes.
    int32_t GetHashCode() const;

    // Rounds this value up to a whole number in place and returns the result.
    BigDecimal Ceiling();
    // x^y computed as a double, then converted like a double.
    static BigDecimal Pow(double x, int32_t y);
    // x^y on decimals, moving powers of ten into the exponent while the product exceeds 10^14.
    static BigDecimal Pow(const Decimal& x, int32_t y);
    // The value truncated toward zero; throws OverflowError outside the 64-bit range.
    int64_t ToInt64() const;

    // Display text: below 1000 the whole number, from 1000 on the value of its group of
    // three digits (at most two decimals, half to even) and unit letters a ... z, aa, ab ...
    std::string ToUnitString() const;
    std::string ToString() const { return ToUnitString(); }
    // Timeline text: exact, in plain decimal notation ("520", "37.8"); the unit text for
    // amounts of more than 28 digits.
    std::string ToPlainString() const;

    // Normalise in place.
    void _ModifyExponent();
    // Make the mantissa whole (the exponent ends non-zero), keeping the value.
    void _ModifyIntegerMantissa();

private:
    // The normal form of +-c / 10^scale x 10^exponent, for c < 2^96 and scale <= 28. Mantissas
    // with one or two digits before the separator (every sum or product of two normal ones)
    // are done here; the rest by _ModifyExponent.
    static BigDecimal Normalised(UInt128 c, int scale, bool negative, int64_t exponent);
    static BigDecimal Product(const BigDecimal& left, const BigDecimal& right);
    static BigDecimal Sum(const BigDecimal& left, const BigDecimal& right, bool subtract);
    // A normal-form value 29 or more powers of ten above other, whose scale is at least
    // other's: other scales down to zero and the sum or difference is this value.
    static bool Outweighs(const BigDecimal& value, const BigDecimal& other) {
        return value.m_exponent > other.m_exponent &&
               uint64_t(value.m_exponent) - uint64_t(other.m_exponent) > uint64_t(Decimal::kMaxScale) &&
               value.m_mantissa.Scale() >= other.m_mantissa.Scale() && value.m_mantissa.InNormalRange();
    }
    static bool Greater(const BigDecimal& src, const BigDecimal& desc);

    Decimal m_mantissa;
    int64_t m_exponent = 0;
};

inline BigDecimal BigDecimal::Normalised(UInt128 c, int scale, bool negative, int64_t exponent) {
    BigDecimal result;
    result.m_exponent = exponent;
    if (c >= uint192::kPow10[scale + 1] && c < uint192::kPow10[scale + 2] && exponent < INT64_MAX) {
        // One step: a zero at the end goes first, else the scale rises. A coefficient below
        // 2^96 has at most 29 digits, so two before the separator leave the scale below 28.
        if (uint192::Remainder10(c) == 0)
            c = uint192::Quotient10(c);
        else
            ++scale;
        ++result.m_exponent;
    }
    result.m_mantissa = Decimal::FromParts(c, scale, negative);
    if (!result.m_mantissa.InNormalRange()) result._ModifyExponent();
    return result;
}

}  // namespace ProjectQZR::Shared

template <>
struct std::hash<ProjectQZR::Shared::BigDecimal> {
    size_t operator()(const ProjectQZR::Shared::BigDecimal& value) const {
        return size_t(uint32_t(value.GetHashCode()));
    }
};
