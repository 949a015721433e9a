// The operators against their definitions written out step by step on the decimal type, for
// the values where a shortcut could go wrong: signs, zero (also with a scale), parts stored
// out of normal form, exponent gaps around 27, 28 and 29, coefficients near 2^64 and 2^96 and
// scales near 28.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <type_traits>
#include <vector>

#include "core/numbers/BigDecimal.h"
#include "core/numbers/NumberErrors.h"
#include "Parts.h"

using ProjectQZR::Shared::BigDecimal;

// Values are copied as plain bytes, and the mantissa stays two machine words.
static_assert(std::is_trivially_copyable_v<BigDecimal> && std::is_trivially_copyable_v<Decimal>);
// The eight bytes beyond the Decimal are just enough for the 64-bit exponent, so one more data
// member in BigDecimal would fail here.
static_assert(sizeof(Decimal) == 16 && sizeof(BigDecimal) == 24);

namespace {

// FromStoredParts keeps the parts as they are given, so the explicit _ModifyExponent call is what
// brings a hand-computed result to normal form. Without it the text comparisons below would differ
// on equal values.
BigDecimal Normal(const Decimal& mantissa, int64_t exponent) {
    BigDecimal value = BigDecimal::FromStoredParts(mantissa, exponent);
    value._ModifyExponent();
    return value;
}

// mantissa x 10^-gap through the power-of-ten factor.
Decimal ScaledDown(const Decimal& mantissa, int64_t gap) {
    // Callers pass a gap of zero or more. Zero returns the mantissa without a multiplication that
    // could round it, and gaps above 40 share one factor: exponents 45 and -29 give 74, which is
    // cut to 40.
    return gap == 0 ? mantissa : mantissa * Decimal::PowerOfTen(gap > 40 ? -40 : -gap);
}

// Brings the operand with the smaller exponent to the larger one, then adds or subtracts
// mantissas. For 1.5e0 - 2e1 the left side scales to 0.15, and 0.15 - 2 = -1.85 at exponent 1 is
// -18.5.
BigDecimal SumSteps(const BigDecimal& left, const BigDecimal& right, bool subtract) {
    const bool leftIsLarger = left.Exponent() >= right.Exponent();
    const BigDecimal& larger = leftIsLarger ? left : right;
    const BigDecimal& smaller = leftIsLarger ? right : left;
    const Decimal scaled = ScaledDown(smaller.Mantissa(), larger.Exponent() - smaller.Exponent());
    Decimal mantissa;
    // Subtraction must keep left minus right even when right has the larger exponent, hence the
    // swapped order in the last branch.
    if (!subtract)
        mantissa = larger.Mantissa() + scaled;
    else
        mantissa = leftIsLarger ? larger.Mantissa() - scaled : scaled - larger.Mantissa();
    return Normal(mantissa, larger.Exponent());
}

BigDecimal ProductSteps(const BigDecimal& left, const BigDecimal& right) {
    return Normal(left.Mantissa() * right.Mantissa(), left.Exponent() + right.Exponent());
}

bool GreaterSteps(const BigDecimal& src, const BigDecimal& desc) {
    // Zero counts as not positive here, so zero against a negative value gets past the sign check
    // and is decided by the mantissas further down.
    const bool pa = src.Mantissa() > Decimal(0), pb = desc.Mantissa() > Decimal(0);
    if (pa != pb) return pa;
    if (src.Exponent() == desc.Exponent()) return src.Mantissa() > desc.Mantissa();
    if (src.Exponent() > desc.Exponent())
        return src.Mantissa() > ScaledDown(desc.Mantissa(), src.Exponent() - desc.Exponent());
    return ScaledDown(src.Mantissa(), desc.Exponent() - src.Exponent()) > desc.Mantissa();
}

// The parts of a result, or "overflow".
std::string Outcome(const std::function<BigDecimal()>& operation) {
    try {
        return Parts(operation());
    } catch (const OverflowError&) {
        return "overflow";
    }
}

// Crosses 26 mantissas with 15 exponents into 390 values, so the pairwise tests run 152,100
// ordered pairs. FromStoredParts is used so that entries such as 10 or 0.5 stay out of normal
// form.
std::vector<BigDecimal> CornerValues() {
    const char* mantissas[] = {
        "0", "0.00", "1", "-1", "1.5", "-1.5", "9", "9.99", "-9.99", "1.0000000000000000000000000000",
        "5.0000000000000000000000000001", "-5.0000000000000000000000000001",
        "7.9228162514264337593543950335",                       // 2^96 - 1 at scale 28
        "9.999999999999999999999999999", "-9.999999999999999999999999999",  // scale 27
        "1.8446744073709551615", "1.8446744073709551616",       // 2^64 - 1 and 2^64 at scale 19
        "9.999999999999999999", "1.15", "1.371",
        // Parts stored out of normal form.
        "10", "-12.50", "0.5", "0.0000000000000000000000000001", "79228162514264337593543950335", "1500",
    };
    const int64_t exponents[] = {0, 1, 2, 3, 26, 27, 28, 29, 30, 45, -1, -26, -27, -28, -29};
    std::vector<BigDecimal> values;
    for (const char* m : mantissas)
        for (int64_t e : exponents) values.push_back(BigDecimal::FromStoredParts(Dec(m), e));
    return values;
}

TEST(BigDecimalSteps, SumsDifferencesAndProductsFollowTheSteps) {
    const std::vector<BigDecimal> values = CornerValues();
    for (const BigDecimal& a : values) {
        for (const BigDecimal& b : values) {
            ASSERT_EQ(Outcome([&] { return a + b; }), Outcome([&] { return SumSteps(a, b, false); }))
                << Parts(a) << " + " << Parts(b);
            ASSERT_EQ(Outcome([&] { return a - b; }), Outcome([&] { return SumSteps(a, b, true); }))
                << Parts(a) << " - " << Parts(b);
            ASSERT_EQ(Outcome([&] { return a * b; }), Outcome([&] { return ProductSteps(a, b); }))
                << Parts(a) << " * " << Parts(b);
        }
    }
}

TEST(BigDecimalSteps, ComparisonsFollowTheSteps) {
    const std::vector<BigDecimal> values = CornerValues();
    for (const BigDecimal& a : values) {
        for (const BigDecimal& b : values) {
            const bool greater = GreaterSteps(a, b);
            // Equality needs the same exponent, not just the same value. 10e0 and 1e1 are both
            // ten, yet neither is greater and they are not equal, so each is expected to be less
            // than the other.
            const bool equal = a.Exponent() == b.Exponent() && a.Mantissa() == b.Mantissa();
            ASSERT_EQ(a > b, greater) << Parts(a) << " > " << Parts(b);
            ASSERT_EQ(a >= b, greater || equal) << Parts(a) << " >= " << Parts(b);
            ASSERT_EQ(a < b, !greater && !equal) << Parts(a) << " < " << Parts(b);
            ASSERT_EQ(a <= b, !greater) << Parts(a) << " <= " << Parts(b);
        }
    }
}

TEST(BigDecimalSteps, RoundingTheScaledSideCanMakeUnequalValuesTie) {
    // Stored out of normal form: 2 x 10^-27 and 1.5 x 10^-27. Scaled down to 29 places and
    // rounded half to even to 28, the second becomes the first's mantissa, so neither is
    // greater; not equal either, each is less than the other.
    const BigDecimal a = BigDecimal::FromStoredParts(Dec("0.0000000000000000000000000002"), 1);
    const BigDecimal b = BigDecimal::FromStoredParts(Dec("0.0000000000000000000000000015"), 0);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(b > a);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b < a);
    // By the formulas of the previous test, >= needs greater or equal and both are false, while <=
    // only needs not greater.
    EXPECT_FALSE(a >= b);
    EXPECT_TRUE(a <= b);
}

TEST(BigDecimalSteps, CeilingFollowsTheSteps) {
    for (BigDecimal value : CornerValues()) {
        // Ceiling works in place on the loop's copy, so the failure message needs the starting
        // value saved. For the same reason the expected text is built before the call.
        const BigDecimal start = value;
        const int64_t exponent = value.Exponent();
        std::string expected;
        if (exponent >= 0 && exponent <= Decimal::kMaxScale) {
            const Decimal factor = Decimal::PowerOfTen(exponent);
            // Shifts the point so that the mantissa holds the whole value, rounds up, and shifts
            // back: 1.371 at exponent 2 gives 137.1, then 138, then 1.38 again at exponent 2.
            expected = Outcome([&] { return Normal((value.Mantissa() * factor).Ceiling() / factor, exponent); });
        } else if (exponent > Decimal::kMaxScale) {
            // A mantissa has at most kMaxScale decimal places, so with a larger exponent the value
            // is already whole and only trailing zeros go.
            expected = Parts(Normal(value.Mantissa().WithoutTrailingZeros(), exponent));
        } else {
            continue;  // covered by the table of CeilingRoundsUpInPlace
        }
        // The steps can overflow in their own intermediate product, as
        // 79228162514264337593543950335 x 10 does, and then they give no answer to compare with.
        if (expected == "overflow") continue;
        ASSERT_EQ(Outcome([&] { return value.Ceiling(); }), expected) << Parts(start);
    }
}

// GMP has no constructor for 128-bit integers, so the value goes in as two halves, high one first.
// This relies on unsigned long having 64 bits.
mpz_class ToMpz(UInt128 v) {
    mpz_class result(static_cast<unsigned long>(uint64_t(v >> 64)));
    result <<= 64;
    return result + static_cast<unsigned long>(uint64_t(v));
}

// Inverse of ToMpz, for values from zero up to 2^128 - 1.
UInt128 FromMpz(const mpz_class& v) {
    const mpz_class high = v >> 64;
    const mpz_class low = v - (high << 64);
    return UInt128(high.get_ui()) << 64 | low.get_ui();
}

TEST(BigDecimalSteps, RemainderIsExactForEveryDividend) {
    const struct {
        BigDecimal left, right;
        const char* parts;
    } cases[] = {
        // Whole mantissas beyond 2^96 / 10: writing them with a zero at the end overflows.
        {BigDecimal(Dec("8659906477090838120422227926"), 0), BigDecimal(843637), "8.8293e4"},
        {BigDecimal(Dec("79228162514264337593543950335"), 0), BigDecimal(843637), "4.2041e4"},
        {BigDecimal(Dec("79228162514264337593543950335"), 5), BigDecimal(97), "0e0"},
        {BigDecimal(Dec("79228162514264337593543950335"), 0), BigDecimal(Dec("84363.7"), 0), "4.2041e4"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parts(c.left % c.right), c.parts) << Parts(c.left) << " % " << Parts(c.right);

    // Random positive operands against exact integers: the remainder in units of the smaller
    // power of ten of the two.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const auto coefficient = [&rng] {
            // Shifting 128 random bits right by 32 to 127 leaves 1 to 96 bits, so coefficients of
            // many sizes occur and none exceeds 2^96 - 1. Replacing zero by one keeps the divisor
            // nonzero.
            const UInt128 c = (UInt128(rng()) << 64 | rng()) >> (32 + rng() % 96);
            return c == 0 ? UInt128(1) : c;
        };
        const Decimal lm = Decimal::FromParts(coefficient(), int(rng() % 29), false);
        const Decimal rm = Decimal::FromParts(coefficient(), int(rng() % 29), false);
        const BigDecimal left(lm, int64_t(rng() % 60) - 20), right(rm, int64_t(rng() % 60) - 20);
        if (left < right) continue;
        // The power of ten of the last coefficient digit: 1.15 at exponent 2 is 115 x 10^0.
        // Exponent and scale are read back from the built values, so this holds even if
        // construction changed the parts.
        const int64_t lp = left.Exponent() - left.Mantissa().Scale(), rp = right.Exponent() - right.Mantissa().Scale();
        // Taking the smaller power keeps both differences below at zero or more, as the unsigned
        // casts require. With lp = 3 and rp = -2, l is multiplied by 10^5 and r by 1.
        const int64_t unit = std::min(lp, rp);
        mpz_class l = ToMpz(left.Mantissa().Coefficient()), r = ToMpz(right.Mantissa().Coefficient());
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(lp - unit));
        l *= p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(rp - unit));
        r *= p;
        const mpz_class remainder = l % r;
        // The remainder fits a 96-bit coefficient: if left has the smaller power, it is at most
        // left's unscaled coefficient, otherwise it is below right's unscaled one.
        const BigDecimal expected(Decimal::FromParts(FromMpz(remainder), 0, false), unit);
        ASSERT_EQ(Parts(left % right), Parts(expected)) << Parts(left) << " % " << Parts(right);
    }
}

TEST(BigDecimalSteps, TheGamesFactorsConvertToTheirShortForms) {
    // The text includes trailing zeros, and values below one keep as many mantissa places as they
    // had themselves: 0.05 has two, giving 5.00, and 1e-7 has seven.
    const struct {
        double factor;
        const char* parts;
    } cases[] = {
        {1.15, "1.15e0"}, {1.1, "1.1e0"}, {1.5, "1.5e0"}, {2.0, "2e0"}, {-1.15, "-1.15e0"}, {0.05, "5.00e-2"},
        {1e-7, "1.0000000e-7"}, {123456789012345.0, "1.23456789012345e14"}, {999999999999999.0, "9.99999999999999e14"},
        {0.1 + 0.2, "3.0e-1"},  // 0.30000000000000004: 17 digits, rounded to 15
        {1.0 / 3.0, "3.333333333333330e-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parts(BigDecimal(c.factor)), c.parts) << c.factor;
}

}  // namespace
