/*
 * Implements decimal arithmetic on a 96-bit coefficient, a scale of 0 to 28 and a sign, the value
 * being coefficient / 10^scale. Addition, subtraction and multiplication work exactly in 192 bits,
 * then FromScaled drops digits until the result fits; division builds its own digits and ends in
 * FromParts. These operators round half to even and throw OverflowError when the whole part is too
 * large. Every result passes through Make, which keeps zero from being negative.
 */
#include "core/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/NumberErrors.h"

using uint192::kPow10;
using uint192::kTwoTo96;

namespace {

constexpr uint64_t kTen19 = 10000000000000000000ull;

// floor(value / 10^k) into value, for k >= 1; true when rounding half to even goes up.
// `tail` says that the digits below `value` were not all zero.
bool DivideByPowerOfTen(UInt192& value, int k, bool tail) {
    // 10^19 is the largest power of ten a 64-bit divisor can hold, so longer cuts go in steps.
    // What a step drops lies below the deciding digits and only matters as a tail.
    while (k > 19) {
        tail |= value.DivideSmall(kTen19) != 0;
        k -= 19;
    }
    const uint64_t rem = value.DivideSmall(uint64_t(kPow10[k]));
    const uint64_t half = 5 * uint64_t(kPow10[k - 1]);
    // Cutting one digit from 25 leaves 2 and a tie, which stays at the even 2; 35 goes up to 4.
    // With a tail, 25 is past the half and becomes 3.
    return rem > half || (rem == half && (tail || value.IsOdd()));
}

int BitLength(const UInt192& v) {
    // Skipping zero words also matters because __builtin_clzll is undefined for 0.
    for (int i = 2; i >= 0; --i)
        if (v.w[i] != 0) return 64 * i + 64 - __builtin_clzll(v.w[i]);
    return 0;
}

// 2^96 * 10^k, for k <= 28.
UInt192 FitLimit(int k) {
    // Shifting by 96 bits is one whole word plus 32 bits. 10^28 is below 2^94, so the upper part
    // fits the last word.
    const UInt128 p = kPow10[k];
    return {{0, uint64_t(p) << 32, uint64_t(p >> 32)}};
}

// The coefficient scaled up to `scale`.
UInt192 Aligned(const Decimal& d, int scale) {
    if (scale == d.Scale()) return UInt192::From(d.Coefficient());
    // The target scale must not be below the number's own. A 96-bit coefficient times at most
    // 10^28 stays within 192 bits.
    return UInt192::Multiply(d.Coefficient(), kPow10[scale - d.Scale()]);
}

// Rounds a binary floating-point number to `digits` significant digits and at most 28
// decimal places, in one correctly rounded step of the standard library's conversion.
template <class Binary>
Decimal FromBinary(Binary value, int digits) {
    if (!std::isfinite(value) || std::fabs(value) >= Binary(0x1p96))
        throw OverflowError("Value was either too large or too small for a Decimal.");
    if (value == 0) return Decimal();
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    const std::string_view sci(text, written.ptr);
    const size_t e = sci.find('e');
    int exponent = 0;
    // from_chars accepts no leading plus sign, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    std::string_view digitsText = sci.substr(0, e);
    // For the double 0.1, 15 digits and exponent -1 give scale 15 and coefficient 10^14; the
    // trimming below leaves 1 at scale 1.
    int scale = digits - 1 - exponent;
    if (scale > Decimal::kMaxScale) {
        // Formats the original value again instead of shortening the text, since rounding twice
        // could give another last digit.
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, Decimal::kMaxScale);
        digitsText = std::string_view(text, written.ptr);
        scale = Decimal::kMaxScale;
    }
    const bool negative = value < 0;
    UInt128 c = 0;
    for (char ch : digitsText)
        if (ch >= '0' && ch <= '9') c = c * 10 + UInt128(ch - '0');
    // A negative scale means whole-number zeros are missing: 1e20 as a double gives 10^14 at scale
    // -6, so the coefficient is multiplied by 10^6.
    if (scale < 0) {
        c *= kPow10[-scale];
        scale = 0;
    }
    while (scale > 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    return Decimal::FromParts(c, scale, negative);
}

}  // namespace

Decimal Decimal::Make(UInt128 coefficient, int scale, bool negative) {
    Decimal d;
    d.m_lo = uint64_t(coefficient);
    d.m_hi = uint32_t(coefficient >> 64);
    d.m_scale = uint8_t(scale);
    // Callers may pass any sign with a zero coefficient. The range is not checked here; FromParts
    // does that.
    d.m_negative = negative && coefficient != 0;
    return d;
}

Decimal Decimal::FromParts(UInt128 coefficient, int scale, bool negative) {
    if (coefficient >= kTwoTo96 || scale < 0 || scale > kMaxScale)
        throw OverflowError("Decimal parts out of range.");
    return Make(coefficient, scale, negative);
}

Decimal Decimal::FromScaled(UInt192 value, int scale, bool negative, bool truncatedTail) {
    if (!truncatedTail && scale <= kMaxScale && value.FitsIn96()) return Make(value.Low128(), scale, negative);
    // A truncated tail forces at least one dropped digit, because only the rounding division takes
    // the tail into account.
    int k = std::max(scale - kMaxScale, truncatedTail ? 1 : 0);
    // Start from the fewest dropped digits that can bring the value below 2^96.
    k = std::max(k, (BitLength(value) - 97) * 1233 / 4096);
    while (k <= kMaxScale && UInt192::Compare(value, FitLimit(k)) >= 0) ++k;
    for (;; ++k) {
        // Only digits after the decimal point may be dropped; needing more than scale of them
        // means the whole part does not fit.
        if (k > scale) throw OverflowError("Value was either too large or too small for a Decimal.");
        // Each attempt starts again from the full value, so it is rounded once. Another round is
        // needed when rounding up reaches exactly 2^96.
        UInt192 q = value;
        if (k > 0 && DivideByPowerOfTen(q, k, truncatedTail)) q.Add(UInt192::From(1));
        if (q.FitsIn96()) return Make(q.Low128(), scale - k, negative);
    }
}

Decimal Decimal::PowerOfTen(int64_t k) {
    if (k > kMaxScale) throw OverflowError("Value was either too large or too small for a Decimal.");
    // Too small a power becomes zero, while too large a one throws.
    if (k < -kMaxScale) return Decimal();
    return k >= 0 ? Make(kPow10[k], 0, false) : Make(1, int(-k), false);
}

Decimal::Decimal(float value) : Decimal(FromBinary(value, 7)) {}
Decimal::Decimal(double value) : Decimal(FromBinary(value, 15)) {}

namespace {

Decimal AddSigned(const Decimal& a, const Decimal& b, bool bNegative) {
    const int scale = std::max(a.Scale(), b.Scale());
    UInt192 x = Aligned(a, scale);
    UInt192 y = Aligned(b, scale);
    // The sign of b comes as a parameter so that subtraction can share this code. Like signs add;
    // otherwise the smaller magnitude is taken from the larger, whose sign wins. 1.5 + 2.25
    // becomes 150 + 225 = 375 at scale 2.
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
    // 1.5 * 0.25 is 15 * 25 = 375 at scale 3; a combined scale can reach 56, which FromScaled
    // brings back to 28.
    return Decimal::FromScaled(UInt192::Multiply(a.Coefficient(), b.Coefficient()), a.Scale() + b.Scale(),
                               a.IsNegative() != b.IsNegative());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
    const bool negative = a.IsNegative() != b.IsNegative();
    const UInt128 divisor = b.Coefficient();
    const int minScale = std::max(0, a.Scale() - b.Scale());
    // Scales a up when b has more decimals, so the integer quotient starts at minScale.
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
            // The remainder is below 2^96 and 10^9 below 2^30, so neither this product nor the
            // longer quotient overflows 128 bits.
            const UInt128 shifted = rem * kPow10[k];
            const UInt128 digits = shifted / divisor;
            nextRem = shifted - digits * divisor;
            nextQ = q * kPow10[k] + digits;
            if (nextQ < kTwoTo96) break;
        }
        // Not even one more digit fits, so the remainder is left for rounding.
        if (k == 0) break;
        q = nextQ;
        rem = nextRem;
        scale += k;
    }
    if (rem == 0) {
        // Digits come in blocks, leaving surplus zeros: 1 / 8 gives 125000000 at scale 9, reduced
        // to 125 at scale 3.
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
        // 2^96 ends in 6, so its tenth rounds up to the integer quotient plus one.
        q = kTwoTo96 / 10 + 1;
        --scale;
    }
    return Decimal::FromParts(q, scale, negative);
}

Decimal Decimal::operator-() const { return Make(Coefficient(), m_scale, !m_negative); }

Decimal Decimal::Abs() const { return Make(Coefficient(), m_scale, false); }

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const int signA = a.IsZero() ? 0 : (a.m_negative ? -1 : 1);
    const int signB = b.IsZero() ? 0 : (b.m_negative ? -1 : 1);
    // Signs settle unequal cases first, and all zeros are equal. Magnitudes are compared at a
    // common scale: -2 against -1.5 compares 20 with 15, and the sign turns the answer to -1.
    if (signA != signB) return signA < signB ? -1 : 1;
    if (signA == 0) return 0;
    int magnitude;
    if (a.m_scale == b.m_scale) {
        const UInt128 ca = a.Coefficient(), cb = b.Coefficient();
        magnitude = ca == cb ? 0 : (ca < cb ? -1 : 1);
    } else {
        const int scale = std::max(a.m_scale, b.m_scale);
        magnitude = UInt192::Compare(Aligned(a, scale), Aligned(b, scale));
    }
    return signA * magnitude;
}

Decimal Decimal::Round(int decimals) const {
    // Shorter numbers keep their scale, with no zeros added. This also ensures at least one digit
    // to cut below.
    if (m_scale <= decimals) return *this;
    UInt192 v = UInt192::From(Coefficient());
    if (DivideByPowerOfTen(v, m_scale - decimals, false)) v.Add(UInt192::From(1));
    return Make(v.Low128(), decimals, m_negative);
}

Decimal Decimal::Ceiling() const {
    if (m_scale == 0) return *this;
    const UInt128 divisor = kPow10[m_scale];
    UInt128 q = Coefficient() / divisor;
    // Dropping the fraction already moves a negative number up: -1.5 becomes -1, while 1.2 needs
    // the step to 2.
    if (!m_negative && q * divisor != Coefficient()) ++q;
    return Make(q, 0, m_negative);
}

Decimal Decimal::Truncate() const { return Make(Coefficient() / kPow10[m_scale], 0, m_negative); }

Decimal Decimal::WithoutTrailingZeros() const {
    UInt128 c = Coefficient();
    int scale = m_scale;
    while (scale > 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    return Make(c, scale, m_negative);
}

int64_t Decimal::ToInt64() const {
    const UInt128 whole = Coefficient() / kPow10[m_scale];
    const UInt128 limit = UInt128(1) << 63;
    // The negative range reaches one further, to -2^63; negating as unsigned below handles that
    // magnitude without signed overflow. The fraction is dropped, not rounded.
    if (m_negative ? whole > limit : whole >= limit)
        throw OverflowError("Value was either too large or too small for an Int64.");
    return m_negative ? int64_t(0 - uint64_t(whole)) : int64_t(whole);
}

double Decimal::ToDouble() const {
    const UInt128 c = Coefficient();
    double magnitude;
    // Integers below 2^53 and powers of ten up to 10^22 are exact in a double; other values go
    // through text, so that the conversion rounds only once.
    if (c < (UInt128(1) << 53) && m_scale <= 22) {
        // Both operands are exact doubles, so the one division rounds correctly.
        static constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        magnitude = double(uint64_t(c)) / kExactPow10[m_scale];
    } else {
        const std::string text = Abs().ToInvariantString();
        std::from_chars(text.data(), text.data() + text.size(), magnitude);
    }
    return m_negative ? -magnitude : magnitude;
}

int32_t Decimal::GetHashCode() const {
    // Compare treats 1.0 and 1.00 as equal, so trailing zeros must go before hashing to give them
    // the same hash.
    const Decimal reduced = WithoutTrailingZeros();
    uint64_t h = reduced.m_lo * 0x9E3779B97F4A7C15ull;
    h ^= (uint64_t(reduced.m_hi) << 8 | reduced.m_scale) * 0xC2B2AE3D27D4EB4Full;
    h ^= reduced.m_negative ? 0x165667B19E3779F9ull : 0;
    h ^= h >> 29;
    return int32_t(uint32_t(h ^ (h >> 32)));
}
