#include "core/numbers/Decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/numbers/NumberErrors.h"

using uint192::kPow10;
using uint192::kTwoTo96;

namespace {

constexpr uint64_t kTen19 = 10000000000000000000ull;

// Every power of ten that is exact as a double.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// floor(value / 10^k) into value, for k >= 1; true when rounding half to even goes up.
// `tail` says that the digits below `value` were not all zero.
bool DivideByPowerOfTen(UInt192& value, int k, bool tail) {
    while (k > 19) {
        tail |= value.DivideSmall(kTen19) != 0;
        k -= 19;
    }
    const uint64_t rem = value.DivideSmall(uint64_t(kPow10[k]));
    const uint64_t half = 5 * uint64_t(kPow10[k - 1]);
    return rem > half || (rem == half && (tail || value.IsOdd()));
}

int BitLength(const UInt192& v) {
    for (int i = 2; i >= 0; --i)
        if (v.w[i] != 0) return 64 * i + 64 - __builtin_clzll(v.w[i]);
    return 0;
}

// 2^96 * 10^k, for k <= 28.
UInt192 FitLimit(int k) {
    const UInt128 p = kPow10[k];
    return {{0, uint64_t(p) << 32, uint64_t(p >> 32)}};
}

// The coefficient scaled up to `scale`.
UInt192 Aligned(const Decimal& d, int scale) {
    if (scale == d.Scale()) return UInt192::From(d.Coefficient());
    return UInt192::Multiply(d.Coefficient(), kPow10[scale - d.Scale()]);
}

// Rounds a binary floating-point number, exactly and once, half to even, to `digits`
// significant digits or 28 decimal places, whichever keeps fewer.
template <class Binary>
Decimal FromBinary(Binary value, int digits) {
    if (!std::isfinite(value) || std::fabs(value) >= Binary(0x1p96))
        throw OverflowError("Value was either too large or too small for a Decimal.");
    if (value == 0) return Decimal();
    // |value| = m x 2^power exactly, with m a whole number of the type's precision.
    constexpr int kBits = std::numeric_limits<Binary>::digits;
    int binaryExponent;
    const uint64_t m = uint64_t(std::ldexp(std::frexp(std::fabs(value), &binaryExponent), kBits));
    const int power = binaryExponent - kBits;
    // A first guess at floor(log10 |value|), corrected below when the digits come out wrong.
    int decimalExponent = (binaryExponent - 1) * 78913 >> 18;
    for (;;) {
        const int scale = std::min(digits - 1 - decimalExponent, Decimal::kMaxScale);
        UInt192 n = UInt192::From(m);
        bool roundUp = false;
        if (scale >= 0) {
            n = UInt192::Multiply(m, kPow10[scale]);
            if (power >= 0) {
                n.ShiftLeft(power);
            } else if (-power >= 192) {
                n = UInt192();  // under 2^-45 of the last place kept: rounds to zero
            } else {
                roundUp = n.ShiftRightRounded(-power);
            }
        } else if (power >= 0) {
            n.ShiftLeft(power);
            roundUp = DivideByPowerOfTen(n, -scale, false);
        } else {
            // A few fraction bits and a few dropped digits: m / (10^-scale x 2^-power).
            const UInt128 divisor = kPow10[-scale] << -power;
            const UInt128 rem = m % divisor;
            n = UInt192::From(m / divisor);
            roundUp = 2 * rem > divisor || (2 * rem == divisor && n.IsOdd());
        }
        const UInt128 whole = n.Low128();
        if (whole >= kPow10[digits]) {
            ++decimalExponent;
            continue;
        }
        if (whole < kPow10[digits - 1] && scale < Decimal::kMaxScale) {
            --decimalExponent;
            continue;
        }
        UInt128 c = whole + (roundUp ? 1 : 0);
        if (scale < 0) return Decimal::FromParts(c * kPow10[-scale], 0, value < 0);
        const int zeros = uint192::TrailingZeros(c, scale);
        return Decimal::FromParts(c / kPow10[zeros], scale - zeros, value < 0);
    }
}

// Drops K zeros at the end of the fraction of c / 10^scale when it has them.
template <int K>
void DropZeros(uint64_t& c, int& scale) {
    constexpr uint64_t kDivisor = uint64_t(kPow10[K]);
    if (scale >= K && c % kDivisor == 0) {
        c /= kDivisor;
        scale -= K;
    }
}

// The short decimal a double was written as (1.15, 0.05, 2), for magnitudes from 10^-7 to
// below 10^15: a decimal c / 10^s with c below 10^15 whose nearest double is the value. Such
// a decimal lies within half a unit in the double's last place of the value, which is less
// than half a unit in its 15th significant digit, so it is the value rounded to 15 digits,
// with the zeros at the end of the fraction dropped. False when the double has no such short
// form; the exact rounding then decides.
bool ShortDecimalOf(double value, Decimal* result) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-7 && magnitude < 1e15)) return false;
    // floor(log10 magnitude) or one less, so c has 15 or 16 digits before the zeros go.
    const int binaryExponent = int((std::bit_cast<uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int scale = 14 - (binaryExponent * 78913 >> 18);
    uint64_t c = uint64_t(magnitude * kExactPow10[scale] + 0.5);
    DropZeros<8>(c, scale);
    DropZeros<4>(c, scale);
    DropZeros<2>(c, scale);
    DropZeros<1>(c, scale);
    if (c >= 1000000000000000ull || double(c) / kExactPow10[scale] != magnitude) return false;
    *result = Decimal::FromParts(c, scale, value < 0);
    return true;
}

}  // namespace

void Decimal::ThrowPartsOutOfRange() { throw OverflowError("Decimal parts out of range."); }

Decimal Decimal::FromScaled(UInt192 value, int scale, bool negative, bool truncatedTail) {
    if (!truncatedTail && scale <= kMaxScale && value.FitsIn96()) return Make(value.Low128(), scale, negative);
    int k = std::max(scale - kMaxScale, truncatedTail ? 1 : 0);
    // Start from the fewest dropped digits that can bring the value below 2^96.
    k = std::max(k, (BitLength(value) - 97) * 1233 / 4096);
    while (k <= kMaxScale && UInt192::Compare(value, FitLimit(k)) >= 0) ++k;
    for (;; ++k) {
        if (k > scale) throw OverflowError("Value was either too large or too small for a Decimal.");
        UInt192 q = value;
        if (k > 0 && DivideByPowerOfTen(q, k, truncatedTail)) q.Add(UInt192::From(1));
        if (q.FitsIn96()) return Make(q.Low128(), scale - k, negative);
    }
}

Decimal Decimal::PowerOfTen(int64_t k) {
    if (k > kMaxScale) throw OverflowError("Value was either too large or too small for a Decimal.");
    if (k < -kMaxScale) return Decimal();
    return k >= 0 ? Make(kPow10[k], 0, false) : Make(1, int(-k), false);
}

Decimal::Decimal(float value) : Decimal(FromBinary(value, 7)) {}
Decimal::Decimal(double value) {
    if (!ShortDecimalOf(value, this)) *this = FromBinary(value, 15);
}

namespace {

Decimal AddSigned(const Decimal& a, const Decimal& b, bool bNegative) {
    const int scale = std::max(a.Scale(), b.Scale());
    if ((a.Coefficient() >> 64) == 0 && (b.Coefficient() >> 64) == 0 && std::abs(a.Scale() - b.Scale()) <= 19) {
        // Both coefficients below 2^64 and aligned by at most 10^19: the sum fits 128 bits.
        UInt128 x = UInt128(uint64_t(a.Coefficient())) * uint64_t(kPow10[scale - a.Scale()]);
        UInt128 y = UInt128(uint64_t(b.Coefficient())) * uint64_t(kPow10[scale - b.Scale()]);
        bool negative = bNegative;
        if (a.IsNegative() == bNegative) {
            x += y;
        } else if (x >= y) {
            x -= y;
            negative = a.IsNegative();
        } else {
            x = y - x;
        }
        return x < kTwoTo96 ? Decimal::FromParts(x, scale, negative) : Decimal::FromScaled(UInt192::From(x), scale, negative);
    }
    UInt192 x = Aligned(a, scale);
    UInt192 y = Aligned(b, scale);
    if (a.IsNegative() == bNegative) {
        x.Add(y);
        return Decimal::FromScaled(x, scale, bNegative);
    }
    if (UInt192::Compare(x, y) >= 0) {
        x.Subtract(y);
        return Decimal::FromScaled(x, scale, a.IsNegative());
    }
    y.Subtract(x);
    return Decimal::FromScaled(y, scale, bNegative);
}

}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, b, b.IsNegative()); }

Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, b, !b.IsNegative() && !b.IsZero()); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    const int scale = a.Scale() + b.Scale();
    if ((a.Coefficient() >> 64) == 0 && (b.Coefficient() >> 64) == 0 && scale <= Decimal::kMaxScale) {
        const UInt128 product = UInt128(uint64_t(a.Coefficient())) * uint64_t(b.Coefficient());
        if (product < kTwoTo96) return Decimal::FromParts(product, scale, a.IsNegative() != b.IsNegative());
    }
    return Decimal::FromScaled(UInt192::Multiply(a.Coefficient(), b.Coefficient()), a.Scale() + b.Scale(),
                               a.IsNegative() != b.IsNegative());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
    const bool negative = a.IsNegative() != b.IsNegative();
    const UInt128 divisor = b.Coefficient();
    const int minScale = std::max(0, a.Scale() - b.Scale());
    UInt192 n = UInt192::Multiply(a.Coefficient(), kPow10[std::max(0, b.Scale() - a.Scale())]);
    UInt128 rem = n.Divide(divisor);
    if (!n.FitsIn96()) throw OverflowError("Value was either too large or too small for a Decimal.");
    UInt128 q = n.Low128();
    int scale = minScale;
    // Take in up to 9 more digits at a time while the quotient is inexact and still fits.
    while (rem != 0 && scale < Decimal::kMaxScale) {
        int k = std::min(9, Decimal::kMaxScale - scale);
        UInt128 nextQ = 0, nextRem = 0;
        for (; k > 0; --k) {
            const UInt128 shifted = rem * kPow10[k];
            UInt128 digits;
            if ((divisor >> 64) == 0) {
                // shifted < divisor x 2^64, so one 128-by-64-bit division does.
                uint64_t smallRem;
                digits = uint192::DivideWide(uint64_t(shifted >> 64), uint64_t(shifted), uint64_t(divisor), &smallRem);
                nextRem = smallRem;
            } else {
                digits = shifted / divisor;
                nextRem = shifted - digits * divisor;
            }
            nextQ = q * kPow10[k] + digits;
            if (nextQ < kTwoTo96) break;
        }
        if (k == 0) break;
        q = nextQ;
        rem = nextRem;
        scale += k;
    }
    if (rem == 0) {
        while (scale > minScale && q % 10 == 0) {
            q /= 10;
            --scale;
        }
        return Decimal::FromParts(q, scale, negative);
    }
    const UInt128 twice = rem << 1;
    if (twice > divisor || (twice == divisor && (q & 1) != 0)) ++q;
    if (q == kTwoTo96) {
        // The quotient lies in [2^96 - 1/2, 2^96) units: one digit less rounds it to this.
        if (scale == 0) throw OverflowError("Value was either too large or too small for a Decimal.");
        q = kTwoTo96 / 10 + 1;
        --scale;
    }
    return Decimal::FromParts(q, scale, negative);
}

Decimal Decimal::operator-() const { return Make(Coefficient(), m_scale, !m_negative); }

Decimal Decimal::Abs() const { return Make(Coefficient(), m_scale, false); }

int Decimal::CompareAligned(const Decimal& a, const Decimal& b) {
    const int signA = a.IsZero() ? 0 : (a.m_negative ? -1 : 1);
    const int signB = b.IsZero() ? 0 : (b.m_negative ? -1 : 1);
    if (signA != signB) return signA < signB ? -1 : 1;
    if (signA == 0) return 0;
    int magnitude;
    if (a.m_scale == b.m_scale) {
        const UInt128 ca = a.Coefficient(), cb = b.Coefficient();
        magnitude = ca == cb ? 0 : (ca < cb ? -1 : 1);
    } else if ((a.m_hi | b.m_hi) == 0 && std::abs(a.m_scale - b.m_scale) <= 19) {
        const int scale = std::max(a.m_scale, b.m_scale);
        const UInt128 ca = UInt128(a.m_lo) * uint64_t(kPow10[scale - a.m_scale]);
        const UInt128 cb = UInt128(b.m_lo) * uint64_t(kPow10[scale - b.m_scale]);
        magnitude = ca == cb ? 0 : (ca < cb ? -1 : 1);
    } else {
        const int scale = std::max(a.m_scale, b.m_scale);
        magnitude = UInt192::Compare(Aligned(a, scale), Aligned(b, scale));
    }
    return signA * magnitude;
}

Decimal Decimal::Round(int decimals) const {
    if (m_scale <= decimals) return *this;
    UInt192 v = UInt192::From(Coefficient());
    if (DivideByPowerOfTen(v, m_scale - decimals, false)) v.Add(UInt192::From(1));
    return Make(v.Low128(), decimals, m_negative);
}

Decimal Decimal::Ceiling(int decimals) const {
    if (m_scale <= decimals) return *this;
    const UInt128 divisor = kPow10[m_scale - decimals];
    UInt128 q = Coefficient() / divisor;
    if (!m_negative && q * divisor != Coefficient()) ++q;
    return Make(q, decimals, m_negative);
}

Decimal Decimal::Truncate() const { return Make(Coefficient() / kPow10[m_scale], 0, m_negative); }

Decimal Decimal::WithoutTrailingZeros() const {
    UInt128 c = Coefficient();
    const int zeros = uint192::TrailingZeros(c, m_scale);
    return Make(c / kPow10[zeros], m_scale - zeros, m_negative);
}

int64_t Decimal::ToInt64() const {
    const UInt128 whole = Coefficient() / kPow10[m_scale];
    const UInt128 limit = UInt128(1) << 63;
    if (m_negative ? whole > limit : whole >= limit)
        throw OverflowError("Value was either too large or too small for an Int64.");
    return m_negative ? int64_t(0 - uint64_t(whole)) : int64_t(whole);
}

double Decimal::ToDouble() const {
    const UInt128 c = Coefficient();
    double magnitude;
    if (c < (UInt128(1) << 53) && m_scale <= 22) {
        // Both operands are exact doubles, so the one division rounds correctly.
        magnitude = double(uint64_t(c)) / kExactPow10[m_scale];
    } else {
        const std::string text = Abs().ToInvariantString();
        std::from_chars(text.data(), text.data() + text.size(), magnitude);
    }
    return m_negative ? -magnitude : magnitude;
}

int32_t Decimal::GetHashCode() const {
    const Decimal reduced = WithoutTrailingZeros();
    uint64_t h = reduced.m_lo * 0x9E3779B97F4A7C15ull;
    h ^= (uint64_t(reduced.m_hi) << 8 | reduced.m_scale) * 0xC2B2AE3D27D4EB4Full;
    h ^= reduced.m_negative ? 0x165667B19E3779F9ull : 0;
    h ^= h >> 29;
    return int32_t(uint32_t(h ^ (h >> 32)));
}
