#include "core/numbers/BigDecimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers/NumberErrors.h"

namespace ProjectQZR::Shared {

using uint192::kPow10;
using uint192::kTwoTo96;

namespace {

int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (__builtin_add_overflow(a, b, &sum)) throw OverflowError("Exponent out of range.");
    return sum;
}

int64_t CheckedSubtract(int64_t a, int64_t b) {
    int64_t difference;
    if (__builtin_sub_overflow(a, b, &difference)) throw OverflowError("Exponent out of range.");
    return difference;
}

// high - low for high >= low, saturated at the largest 64-bit value.
int64_t Gap(int64_t high, int64_t low) {
    int64_t gap;
    return __builtin_sub_overflow(high, low, &gap) ? std::numeric_limits<int64_t>::max() : gap;
}

// mantissa x 10^-gap: the mantissa scaled down, zero from a gap of 29 on.
Decimal ScaledDown(const Decimal& mantissa, int64_t gap) {
    return gap == 0 ? mantissa : mantissa * Decimal::PowerOfTen(-gap);
}

int DigitCount(UInt128 c) {
    const int bits = 128 - (uint64_t(c >> 64) != 0 ? __builtin_clzll(uint64_t(c >> 64)) : 64 + __builtin_clzll(uint64_t(c)));
    const int estimate = bits * 1233 >> 12;
    return estimate + (c >= kPow10[estimate] ? 1 : 0);
}

UInt128 MultiplyModulo(UInt128 a, UInt128 b, UInt128 modulus) {
    UInt192 product = UInt192::Multiply(a, b);
    return product.Divide(modulus);
}

// 10^exponent mod modulus, for modulus < 2^96.
UInt128 PowerOfTenModulo(int64_t exponent, UInt128 modulus) {
    UInt128 result = 1 % modulus, base = 10 % modulus;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = MultiplyModulo(result, base, modulus);
        base = MultiplyModulo(base, base, modulus);
    }
    return result;
}

}  // namespace

BigDecimal BigDecimal::FromStoredParts(const Decimal& mantissa, int64_t exponent) {
    BigDecimal value;
    value.m_mantissa = mantissa;
    value.m_exponent = exponent;
    return value;
}

void BigDecimal::_Init(const Decimal& mantissa, int64_t exponent) { *this = BigDecimal(mantissa, exponent); }

void BigDecimal::_ModifyExponent() {
    if (m_mantissa.IsZero()) {
        m_exponent = 0;
        return;
    }
    UInt128 c = m_mantissa.Coefficient();
    int scale = m_mantissa.Scale();
    const int integerDigits = DigitCount(c) - scale;
    int64_t exponent = m_exponent;
    if (integerDigits >= 2) {
        // Dividing by 10 first uses up trailing zeros, then raises the scale; a coefficient of
        // at most 29 digits always has room for that, so the division is exact.
        const int steps = integerDigits - 1;
        exponent = CheckedAdd(exponent, steps);
        const int zeros = uint192::TrailingZeros(c, steps);
        c /= kPow10[zeros];
        scale += steps - zeros;
    } else if (integerDigits <= 0) {
        // Multiplying by 10 keeps the scale; at scale 28 a coefficient that would pass 2^96
        // keeps its digits and gives up one decimal place instead.
        const int steps = 1 - integerDigits;
        exponent = CheckedSubtract(exponent, steps);
        const UInt128 scaled = c * kPow10[steps];
        if (scaled < kTwoTo96) {
            c = scaled;
        } else {
            c *= kPow10[steps - 1];
            --scale;
        }
    }
    m_mantissa = Decimal::FromParts(c, scale, m_mantissa.IsNegative());
    m_exponent = exponent;
}

void BigDecimal::_ModifyIntegerMantissa() {
    Decimal mantissa = m_mantissa;
    int64_t exponent = m_exponent;
    Decimal whole = 0;
    while (mantissa != whole || exponent == 0) {
        mantissa = mantissa * 10;
        exponent = CheckedSubtract(exponent, 1);
        whole = mantissa.Truncate();
    }
    m_mantissa = mantissa;
    m_exponent = exponent;
}

namespace {

// mantissa x 10^-gap as the product with the power-of-ten factor forms it: the coefficient
// at `gap` more decimal places, rounded half to even to 28 places; zero from a gap of 29 on.
void ScaleDown(UInt128& c, int& scale, int64_t gap) {
    if (gap >= Decimal::kMaxScale + 1) {
        c = 0;
        return;
    }
    scale += int(gap);
    if (scale <= Decimal::kMaxScale) return;
    const UInt128 divisor = kPow10[scale - Decimal::kMaxScale];
    scale = Decimal::kMaxScale;
    const UInt128 q = c / divisor, rem = c - q * divisor, half = divisor / 2;
    c = q + (rem > half || (rem == half && (q & 1) != 0) ? 1 : 0);
}

// c x 10^k into `result` when it stays below 2^127, so that two such add up without overflow.
bool ScaleUp(UInt128 c, int k, UInt128& result) {
    if (c >= uint192::kScaleUpLimit[k]) return false;
    result = c * kPow10[k];
    return true;
}

BigDecimal AddOrSubtract(const BigDecimal& left, const BigDecimal& right, bool subtract) {
    const bool leftIsLarger = left.Exponent() >= right.Exponent();
    const BigDecimal& larger = leftIsLarger ? left : right;
    const BigDecimal& smaller = leftIsLarger ? right : left;
    const int64_t gap = Gap(larger.Exponent(), smaller.Exponent());
    // The exact sum on 128-bit coefficients where the aligned operands fit them.
    UInt128 small = smaller.Mantissa().Coefficient();
    int smallScale = smaller.Mantissa().Scale();
    if (gap != 0) ScaleDown(small, smallScale, gap);
    const bool smallNegative = smaller.IsNegative() && small != 0;
    // The result is first +- second: first is larger, except for left - right with the
    // right operand larger.
    const bool swap = subtract && !leftIsLarger;
    const UInt128 first = swap ? small : larger.Mantissa().Coefficient();
    const UInt128 second = swap ? larger.Mantissa().Coefficient() : small;
    const int firstScale = swap ? smallScale : larger.Mantissa().Scale();
    const int secondScale = swap ? larger.Mantissa().Scale() : smallScale;
    const bool firstNegative = swap ? smallNegative : larger.IsNegative();
    const bool secondNegative = (swap ? larger.IsNegative() : smallNegative) != (subtract && second != 0);
    const int scale = std::max(firstScale, secondScale);
    UInt128 x, y;
    if (ScaleUp(first, scale - firstScale, x) && ScaleUp(second, scale - secondScale, y)) {
        bool negative = secondNegative;
        if (firstNegative == secondNegative) {
            x += y;
        } else if (x >= y) {
            x -= y;
            negative = firstNegative;
        } else {
            x = y - x;
        }
        if (x < kTwoTo96) return BigDecimal(Decimal::FromParts(x, scale, negative), larger.Exponent());
        return BigDecimal(Decimal::FromScaled(UInt192::From(x), scale, negative), larger.Exponent());
    }
    const Decimal scaled = Decimal::FromParts(small, smallScale, smallNegative);
    Decimal mantissa;
    if (!subtract)
        mantissa = larger.Mantissa() + scaled;
    else
        mantissa = leftIsLarger ? larger.Mantissa() - scaled : scaled - larger.Mantissa();
    return BigDecimal(mantissa, larger.Exponent());
}

}  // namespace

BigDecimal BigDecimal::Sum(const BigDecimal& left, const BigDecimal& right, bool subtract) {
    return AddOrSubtract(left, right, subtract);
}

BigDecimal BigDecimal::Product(const BigDecimal& left, const BigDecimal& right) {
    return BigDecimal(left.m_mantissa * right.m_mantissa, CheckedAdd(left.m_exponent, right.m_exponent));
}

BigDecimal operator/(const BigDecimal& left, const BigDecimal& right) {
    return BigDecimal(left.m_mantissa / right.m_mantissa, CheckedSubtract(left.m_exponent, right.m_exponent));
}

BigDecimal operator%(const BigDecimal& left, const BigDecimal& right) {
    if (left < right) return left;
    // Each operand is a whole coefficient times a power of ten: c x 10^(exponent - scale).
    // The remainder is taken exactly in units of the smaller power, without first writing
    // both mantissas as whole decimals, which overflows for coefficients above 2^96 / 10.
    const UInt128 divisor = right.m_mantissa.Coefficient();
    if (divisor == 0) throw DivideByZeroError("Attempted to divide by zero.");
    const UInt128 dividend = left.m_mantissa.Coefficient();
    const int64_t leftPower = CheckedSubtract(left.m_exponent, left.m_mantissa.Scale());
    const int64_t rightPower = CheckedSubtract(right.m_exponent, right.m_mantissa.Scale());
    UInt128 remainder;
    if (leftPower >= rightPower) {
        remainder = MultiplyModulo(dividend % divisor, PowerOfTenModulo(Gap(leftPower, rightPower), divisor), divisor);
    } else {
        const int64_t gap = Gap(rightPower, leftPower);
        remainder = dividend;
        if (gap <= Decimal::kMaxScale) {
            const UInt192 scaledDivisor = UInt192::Multiply(divisor, kPow10[gap]);
            if (scaledDivisor.FitsIn96() && dividend >= scaledDivisor.Low128()) remainder = dividend % scaledDivisor.Low128();
        }
    }
    return BigDecimal(Decimal::FromParts(remainder, 0, left.IsNegative()), std::min(leftPower, rightPower));
}

namespace {

void AddInPlace(BigDecimal& value, const BigDecimal& desc, bool subtract) {
    const int64_t gap = value.Exponent() > desc.Exponent() ? Gap(value.Exponent(), desc.Exponent())
                                                           : Gap(desc.Exponent(), value.Exponent());
    Decimal mantissa;
    int64_t exponent;
    if (gap >= BigDecimal::LIMIT_CALC_GAP) {
        if (value.Exponent() > desc.Exponent()) {
            mantissa = value.Mantissa();
            exponent = value.Exponent();
        } else {
            mantissa = subtract ? -desc.Mantissa() : desc.Mantissa();
            exponent = desc.Exponent();
        }
    } else if (value.Exponent() > desc.Exponent()) {
        const Decimal scaled = value.Mantissa() * Decimal::PowerOfTen(gap);
        mantissa = subtract ? scaled - desc.Mantissa() : scaled + desc.Mantissa();
        exponent = desc.Exponent();
    } else {
        const Decimal scaled = gap == 0 ? desc.Mantissa() : desc.Mantissa() * Decimal::PowerOfTen(gap);
        mantissa = subtract ? value.Mantissa() - scaled : value.Mantissa() + scaled;
        exponent = value.Exponent();
    }
    value = BigDecimal(mantissa, exponent);
}

}  // namespace

void BigDecimal::Add(const BigDecimal& desc) { AddInPlace(*this, desc, false); }
void BigDecimal::Subtract(const BigDecimal& desc) { AddInPlace(*this, desc, true); }
void BigDecimal::Multiply(const BigDecimal& desc) { *this = *this * desc; }
void BigDecimal::Divide(const BigDecimal& desc) { *this = *this / desc; }

bool BigDecimal::Greater(const BigDecimal& src, const BigDecimal& desc) {
    const bool positiveSrc = !src.m_mantissa.IsZero() && !src.m_mantissa.IsNegative();
    const bool positiveDesc = !desc.m_mantissa.IsZero() && !desc.m_mantissa.IsNegative();
    if (positiveSrc != positiveDesc) return positiveSrc;
    if (src.m_exponent == desc.m_exponent) return src.m_mantissa > desc.m_mantissa;
    if (src.m_exponent > desc.m_exponent)
        return src.m_mantissa > ScaledDown(desc.m_mantissa, Gap(src.m_exponent, desc.m_exponent));
    return ScaledDown(src.m_mantissa, Gap(desc.m_exponent, src.m_exponent)) > desc.m_mantissa;
}

int32_t BigDecimal::CompareTo(const BigDecimal& other) const {
    if (*this > other) return 1;
    if (*this < other) return -1;
    return 0;
}

int32_t BigDecimal::GetHashCode() const {
    const uint64_t e = uint64_t(m_exponent);
    return m_mantissa.GetHashCode() ^ int32_t(uint32_t((e ^ (e >> 32)) * 0x9E3779B1u));
}

BigDecimal BigDecimal::Ceiling() {
    Decimal mantissa;
    int64_t exponent = m_exponent;
    const UInt128 coefficient = m_mantissa.Coefficient();
    if (m_exponent >= 0 && (coefficient >> 64) == 0 && m_mantissa.Scale() - m_exponent <= 19) {
        // The same steps on a coefficient below 2^64: round up to `exponent` places, then drop
        // the zeros at the end of the fraction.
        uint64_t c = uint64_t(coefficient);
        int scale = m_mantissa.Scale();
        if (scale > m_exponent) {
            const uint64_t divisor = uint64_t(kPow10[scale - m_exponent]);
            const bool up = !IsNegative() && c % divisor != 0;
            c = c / divisor + (up ? 1 : 0);
            scale = int(m_exponent);
        }
        while (scale > 0 && c % 10 == 0) {
            c /= 10;
            --scale;
        }
        *this = BigDecimal(Decimal::FromParts(c, scale, IsNegative()), exponent);
        return *this;
    }
    if (m_exponent >= 0) {
        // mantissa x 10^exponent is exact, so rounding it up and dividing back by 10^exponent
        // is rounding the mantissa up to `exponent` places; the division gives the smallest
        // scale that holds the quotient. Whole values (exponent >= scale) just lose trailing
        // zeros, also where 10^exponent is beyond the decimal's range.
        mantissa = m_mantissa.Ceiling(int(std::min<int64_t>(m_exponent, Decimal::kMaxScale))).WithoutTrailingZeros();
    } else if (m_exponent < -Decimal::kMaxScale) {
        // Below 10^-28 in magnitude: a positive value rounds up to 1, a negative one to 0.
        mantissa = m_mantissa.IsNegative() || m_mantissa.IsZero() ? 0 : 1;
        exponent = 0;
    } else {
        const Decimal factor = Decimal::PowerOfTen(m_exponent);
        mantissa = (m_mantissa * factor).Ceiling() / factor;
    }
    *this = BigDecimal(mantissa, exponent);
    return *this;
}

BigDecimal BigDecimal::Pow(double x, int32_t y) { return BigDecimal(std::pow(x, y)); }

BigDecimal BigDecimal::Pow(const Decimal& x, int32_t y) {
    Decimal result = 1;
    int64_t exponent = 0;
    for (int32_t i = 0; i < y; ++i) {
        result = result * x;
        while (result > _10x14) {
            result = result / 10;
            ++exponent;
        }
    }
    return BigDecimal(result, exponent);
}

int64_t BigDecimal::ToInt64() const {
    // A non-zero mantissa is at least 10^-28 and below 2^96 < 10^29.
    if (m_mantissa.IsZero() || m_exponent < -60) return 0;
    if (m_exponent > 60) throw OverflowError("Value was either too large or too small for an Int64.");
    // The value is coefficient x 10^power; the whole part is taken exactly.
    const int64_t power = m_exponent - m_mantissa.Scale();
    const UInt128 c = m_mantissa.Coefficient();
    UInt128 whole = 0;
    bool tooLarge = power > 19;
    if (power >= 0 && !tooLarge) {
        const UInt192 product = UInt192::Multiply(c, kPow10[power]);
        tooLarge = !product.FitsIn128();
        whole = product.Low128();
    } else if (power < 0 && power >= -38) {
        whole = c / kPow10[-power];
    }
    const UInt128 limit = UInt128(1) << 63;
    if (tooLarge || (IsNegative() ? whole > limit : whole >= limit))
        throw OverflowError("Value was either too large or too small for an Int64.");
    return IsNegative() ? int64_t(0 - uint64_t(whole)) : int64_t(whole);
}

}  // namespace ProjectQZR::Shared
