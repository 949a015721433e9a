// Checks the decimal type against exact rational arithmetic (GMP) on random operands that
// lean toward the corners: full 96-bit coefficients, powers of ten, trailing zeros, the
// largest and smallest scales.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "core/numbers/Decimal.h"
#include "core/numbers/NumberErrors.h"

namespace {

// Passes the value over in two 64-bit halves. This relies on unsigned long having 64 bits; a
// narrower one would cut off part of each half.
mpz_class ToMpz(UInt128 v) {
    mpz_class result(static_cast<unsigned long>(uint64_t(v >> 64)));
    result <<= 64;
    result += static_cast<unsigned long>(uint64_t(v));
    return result;
}

// The power must not be negative, since the cast would turn it into a huge one; callers negate it
// and divide instead.
mpz_class Pow10(int k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return p;
}

// GMP expects rationals in lowest terms, so 1.50 has to go from 150/100 to 3/2 before it is used.
// The explicit mpq_class around -q gives both branches the same type, because negation yields an
// expression object.
mpq_class Exact(const Decimal& d) {
    mpq_class q(ToMpz(d.Coefficient()), Pow10(d.Scale()));
    q.canonicalize();
    return d.IsNegative() ? mpq_class(-q) : q;
}

// Taking the floor first makes one rule work for both signs, since the remaining fraction is never
// negative. 2.5 has floor 2, which is even and stays; -2.5 has floor -3, which is odd and moves up
// to -2.
mpz_class RoundHalfEven(const mpq_class& v) {
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    const int c = cmp(mpq_class(v - floor), mpq_class(1, 2));
    if (c > 0 || (c == 0 && mpz_odd_p(floor.get_mpz_t()))) floor += 1;
    return floor;
}

// Stands for coefficient / 10^scale. Both fields are compared, so 1.5 and 1.50 count as different
// results.
struct Expected {
    mpz_class coefficient;  // signed
    int scale;
};

const mpz_class kLimit = mpz_class(1) << 96;

// The rules: the exact value at `preferred` scale (at most 28); when it needs more than 96
// bits, the largest lower scale at which it fits, rounded once half to even.
std::optional<Expected> Rounded(const mpq_class& exact, int preferred) {
    // Each pass rounds the exact value again instead of the previous result, which avoids double
    // rounding. The size is tested after rounding because rounding up can itself reach 2^96. When
    // not even scale 0 fits, the empty result means that an overflow is expected.
    for (int t = std::min(preferred, 28); t >= 0; --t) {
        mpz_class q = RoundHalfEven(exact * Pow10(t));
        if (abs(q) < kLimit) return Expected{q, t};
    }
    return std::nullopt;
}

// Division uses the smallest scale, from minScale up, at which the quotient is exact: 1/8 gives
// 0.125 at scale 3. 1/3 is exact at none of them and is rounded from scale 28.
std::optional<Expected> Quotient(const mpq_class& exact, int minScale) {
    for (int t = minScale; t <= 28; ++t) {
        const mpq_class scaled = exact * Pow10(t);
        // GMP keeps the product in lowest terms, so a denominator of 1 means that the scaled
        // quotient is whole.
        if (scaled.get_den() == 1) {
            if (abs(scaled.get_num()) < kLimit) return Expected{scaled.get_num(), t};
            // Exact but too wide; higher scales would only make the coefficient larger, so it has
            // to be rounded.
            break;
        }
    }
    return Rounded(exact, 28);
}

class RandomDecimals {
public:
    Decimal Next() {
        UInt128 c;
        switch (Pick(6)) {
            case 0: c = Pick(1000); break;
            // Within 1000 of the largest coefficient, where carries and overflow happen.
            case 1: c = uint192::kTwoTo96 - 1 - Pick(1000); break;
            // The factor stops at 7 because 7 x 10^28 still fits in 96 bits and 8 x 10^28 does
            // not.
            case 2: c = uint192::kPow10[Pick(29)] * (1 + Pick(7)); break;
            default: {
                // Picks a bit length from 0 to 96 first, so small and large coefficients are
                // equally likely; 0 bits gives zero.
                const int bits = int(Pick(97));
                c = (UInt128(m_rng()) << 64 | m_rng()) & ((UInt128(1) << bits) - 1);
                while (Pick(3) == 0 && c * 10 < uint192::kTwoTo96) c *= 10;
            }
        }
        if (c >= uint192::kTwoTo96) c = uint192::kTwoTo96 - 1;
        // A quarter of the draws go straight to one of the two extreme scales.
        const int scale = Pick(4) == 0 ? (Pick(2) ? 28 : 0) : int(Pick(29));
        return Decimal::FromParts(c, scale, Pick(2) == 0);
    }

    // Returns 0 to n - 1; n must not be zero.
    uint64_t Pick(uint64_t n) { return m_rng() % n; }

private:
    std::mt19937_64 m_rng{20240611};
};

// A failed ASSERT leaves only this function, so the loops that call it test HasFailure themselves.
// The operands serve just the message, and callers without a second one pass a filler. A negative
// zero matches an expected 0, since negating a zero coefficient changes nothing.
void ExpectMatches(const Decimal& actual, const Expected& expected, const char* what, const Decimal& a,
                   const Decimal& b) {
    const mpz_class signedCoefficient = actual.IsNegative() ? mpz_class(-ToMpz(actual.Coefficient()))
                                                            : ToMpz(actual.Coefficient());
    ASSERT_TRUE(signedCoefficient == expected.coefficient && actual.Scale() == expected.scale)
        << a.ToInvariantString() << ' ' << what << ' ' << b.ToInvariantString() << " gave "
        << actual.ToInvariantString() << ", expected " << expected.coefficient.get_str() << " at scale "
        << expected.scale;
}

// An empty expectation means that no scale can hold the result, so the operation has to throw.
template <class Op>
void Check(const Decimal& a, const Decimal& b, Op op, const std::optional<Expected>& expected, const char* what) {
    if (!expected) {
        EXPECT_THROW(op(a, b), OverflowError) << a.ToInvariantString() << ' ' << what << ' ' << b.ToInvariantString();
        return;
    }
    ExpectMatches(op(a, b), *expected, what, a, b);
}

TEST(DecimalReference, ArithmeticMatchesExactRationals) {
    RandomDecimals random;
    for (int i = 0; i < 60000; ++i) {
        const Decimal a = random.Next(), b = random.Next();
        const mpq_class x = Exact(a), y = Exact(b);
        const int larger = std::max(a.Scale(), b.Scale());
        Check(a, b, [](auto p, auto q) { return p + q; }, Rounded(x + y, larger), "+");
        Check(a, b, [](auto p, auto q) { return p - q; }, Rounded(x - y, larger), "-");
        // The two scales can add up to 56; Rounded brings the preferred scale down to 28.
        Check(a, b, [](auto p, auto q) { return p * q; }, Rounded(x * y, a.Scale() + b.Scale()), "*");
        if (!b.IsZero())
            Check(a, b, [](auto p, auto q) { return p / q; }, Quotient(x / y, std::max(0, a.Scale() - b.Scale())), "/");
        const int order = cmp(x, y);
        ASSERT_EQ((a <=> b) < 0, order < 0) << a.ToInvariantString() << " <=> " << b.ToInvariantString();
        ASSERT_EQ(a == b, order == 0) << a.ToInvariantString() << " == " << b.ToInvariantString();
        // Equal numbers may have different scales, and their hashes must still agree.
        if (a == b) {
            ASSERT_EQ(a.GetHashCode(), b.GetHashCode());
        }
        if (HasFailure()) return;
    }
}

TEST(DecimalReference, RoundingConversionsAndText) {
    RandomDecimals random;
    for (int i = 0; i < 60000; ++i) {
        const Decimal a = random.Next();
        const mpq_class x = Exact(a);
        for (int decimals : {0, 2}) {
            const Decimal r = a.Round(decimals);
            // Rounding must not add decimals: 1.5 rounded to two places stays 1.5, not 1.50.
            if (a.Scale() <= decimals) {
                ASSERT_EQ(r.ToInvariantString(), a.ToInvariantString());
            } else {
                ExpectMatches(r, {RoundHalfEven(x * Pow10(decimals)), decimals}, "round", a, decimals);
            }
        }
        mpz_class truncated;
        mpz_tdiv_q(truncated.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
        // Values outside a 64-bit long must throw, so the exact result decides which outcome is
        // expected.
        if (truncated.fits_slong_p())
            ASSERT_EQ(a.ToInt64(), truncated.get_si()) << a.ToInvariantString();
        else
            ASSERT_THROW(a.ToInt64(), OverflowError) << a.ToInvariantString();
        mpz_class ceiling;
        mpz_cdiv_q(ceiling.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
        ExpectMatches(a.Ceiling(), {ceiling, 0}, "ceiling", a, 0);

        // The nearest double: no neighbour of the result is closer to the exact value.
        const double d = a.ToDouble();
        // A double converts to a rational without loss, so the error and the comparisons with both
        // neighbours are exact. Ties are allowed.
        const mpq_class error = abs(mpq_class(d) - x);
        ASSERT_LE(error, abs(mpq_class(std::nextafter(d, INFINITY)) - x)) << a.ToInvariantString();
        ASSERT_LE(error, abs(mpq_class(std::nextafter(d, -INFINITY)) - x)) << a.ToInvariantString();

        const Decimal back = Decimal::ParseInvariant(a.ToInvariantString());
        // Comparing the parts instead of the value catches a round trip that loses trailing zeros
        // or the sign.
        ASSERT_TRUE(back.Coefficient() == a.Coefficient() && back.Scale() == a.Scale() &&
                    back.IsNegative() == a.IsNegative())
            << a.ToInvariantString();
    }
}

// A binary number rounded once to `digits` significant digits or 28 places, whichever
// keeps fewer, with zeros at the end of the fraction dropped.
Expected FromBinaryReference(const mpq_class& exact, int digits) {
    // Zero has no leading digit, and the second loop below would never end for it.
    if (exact == 0) return {0, 0};
    int decimalExponent = 0;  // floor(log10 |exact|)
    const mpq_class magnitude = abs(exact);
    const auto power = [](int k) { return k >= 0 ? mpq_class(Pow10(k)) : mpq_class(1, Pow10(-k)); };
    while (magnitude >= power(decimalExponent + 1)) ++decimalExponent;
    while (magnitude < power(decimalExponent)) --decimalExponent;
    // For 123.456 with 7 digits the decimal exponent is 2, which gives scale 7 - 1 - 2 = 4. A
    // negative result means that the whole part already has more digits than are kept.
    int scale = std::min(digits - 1 - decimalExponent, 28);
    mpz_class c = scale >= 0 ? RoundHalfEven(exact * Pow10(scale)) : RoundHalfEven(exact / Pow10(-scale));
    if (scale < 0) {
        // Puts zeros back in place of the dropped whole digits, since a Decimal scale cannot be
        // negative: 12345678000 at 7 digits rounds to 1234568, then becomes 12345680000.
        c *= Pow10(-scale);
        scale = 0;
    }
    while (scale > 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    return {c, scale};
}

template <class Binary>
void CheckBinaryConversions(int digits) {
    std::mt19937_64 rng(99);
    for (int i = 0; i < 20000; ++i) {
        // Random bits over the whole range below 2^96, and short decimals near their neighbours.
        Binary value;
        if (i % 2 == 0) {
            // Exponents from -323 to 96, applied to an integer of full mantissa width, reach from
            // the smallest doubles up to just below 2^96. For float, many of these underflow to
            // zero.
            const int exponent = int(rng() % 420) - 323;
            value = std::ldexp(Binary(rng() % (uint64_t(1) << std::numeric_limits<Binary>::digits)),
                               exponent - std::numeric_limits<Binary>::digits);
        } else {
            value = Binary(double(int64_t(rng() % 2000000) - 1000000) * std::pow(10.0, int(rng() % 40) - 30));
        }
        // Values that a Decimal cannot hold are left out, since the reference describes rounding,
        // not overflow.
        if (!std::isfinite(value) || std::fabs(value) >= Binary(0x1p96)) continue;
        const Expected expected = FromBinaryReference(mpq_class(double(value)), digits);
        ExpectMatches(Decimal(value), expected, "from binary", 0, 0);
        if (::testing::Test::HasFailure()) {
            // Hexadecimal output gives the exact bits needed to reproduce the failing input.
            ADD_FAILURE() << std::hexfloat << value;
            return;
        }
    }
}

TEST(DecimalReference, BinaryNumbersRoundOnce) {
    CheckBinaryConversions<double>(15);
    CheckBinaryConversions<float>(7);
}

TEST(DecimalReference, LongTextRoundsOnce) {
    RandomDecimals random;
    for (int i = 0; i < 30000; ++i) {
        std::string text = random.Pick(2) ? "-" : "";
        // Up to 31 whole digits, more than the 29 of the largest coefficient, so some texts must
        // overflow; up to 44 decimals go well past the 28 that can be kept.
        const int integerDigits = int(random.Pick(32));
        const int fractionDigits = int(random.Pick(45));
        for (int k = 0; k < integerDigits; ++k) text += char('0' + (random.Pick(4) == 0 ? 0 : random.Pick(10)));
        if (integerDigits == 0) text += '0';
        if (fractionDigits > 0) text += '.';
        for (int k = 0; k < fractionDigits; ++k) {
            // Runs of 0s, 9s and 5s make the rounding digits matter.
            const uint64_t kind = random.Pick(5);
            text += char(kind == 0 ? '0' : kind == 1 ? '9' : kind == 2 ? '5' : '0' + random.Pick(10));
        }
        // Drops the point and reads all digits as one integer, which is then divided by the
        // matching power of ten. Base 10 is given explicitly because GMP's default would take a
        // leading zero as octal.
        mpq_class exact(text.substr(0, text.find('.')) + (fractionDigits ? text.substr(text.find('.') + 1) : ""), 10);
        exact /= Pow10(fractionDigits);
        const std::optional<Expected> expected = Rounded(exact, fractionDigits);
        if (!expected) {
            ASSERT_THROW(Decimal::ParseInvariant(text), OverflowError) << text;
            continue;
        }
        ExpectMatches(Decimal::ParseInvariant(text), *expected, "parse", 0, 0);
        // The culture-aware parser must round just as the invariant one does.
        ExpectMatches(Decimal::Parse(text, CultureInfo::Invariant()), *expected, "parse", 0, 0);
        if (HasFailure()) {
            ADD_FAILURE() << text;
            return;
        }
    }
}

}  // namespace
