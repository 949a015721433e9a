/*
 * Checks the value side of BigDecimal, a Decimal mantissa paired with an int64_t power of ten.
 * Most tests walk a table, compute a value and compare the text from Parts, which shows the stored
 * mantissa with its trailing zeros and the exponent; operator== would not notice a difference in
 * trailing zeros. Inputs mostly come from constructors or Big, which normalise, while
 * FromStoredParts supplies pairs that must stay unnormalised. The tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

#include "core/numbers/BigDecimal.h"
#include "core/numbers/NumberErrors.h"
#include "Parts.h"

using ProjectQZR::Shared::BigDecimal;

namespace {

// Goes through the normalising constructor, so the pair given need not be the pair stored:
// Big("15.0", 0) is held as 1.5e1. The mantissa is text because a double could not carry trailing
// zeros or 29 digits.
BigDecimal Big(const char* mantissa, int64_t exponent) { return BigDecimal(Dec(mantissa), exponent); }

// In normal form the mantissa's magnitude is at least 1 and below 10, and zero has exponent 0
// whatever exponent was given. Zeros of a whole number go into the exponent, as in 1000 to 1e3,
// but zeros in a fraction survive, as in 1.0e3 and 0.00e0. A float contributes 7 significant
// digits and a double 15, which is why 1.1f reads 1.1 directly but 1.10000002384186 once widened.
TEST(BigDecimal, ConstructionNormalisesAndCarriesTheScale) {
    const struct {
        BigDecimal value;
        const char* parts;
    } cases[] = {
        {BigDecimal(), "0e0"},
        {BigDecimal(0), "0e0"},
        {BigDecimal(1000), "1e3"},
        {BigDecimal(1500), "1.5e3"},
        {BigDecimal(1234567), "1.234567e6"},
        {BigDecimal(int8_t(-7)), "-7e0"},
        {BigDecimal(uint8_t(200)), "2e2"},
        {BigDecimal(int16_t(-1500)), "-1.5e3"},
        {BigDecimal(int64_t(9223372036854775807)), "9.223372036854775807e18"},
        {BigDecimal(1.1f), "1.1e0"},
        // Multiplying by 10 keeps the scale: 0.1 becomes 1.0, 0.05 becomes 5.00.
        {BigDecimal(0.1f), "1.0e-1"},
        {BigDecimal(double(1.1f)), "1.10000002384186e0"},
        {BigDecimal(12.5), "1.25e1"},
        {BigDecimal(0.05), "5.00e-2"},
        {BigDecimal(25e8), "2.5e9"},
        {Big("15.0", 0), "1.5e1"},
        {Big("1.0", 3), "1.0e3"},
        {Big("0.00", 7), "0.00e0"},
        {Big("-0.05", 0), "-5.00e-2"},
        {Big("79228162514264337593543950335", 0), "7.9228162514264337593543950335e28"},
        {Big("0.9999999999999999999999999999", 0), "9.999999999999999999999999999e-1"},
        {Big("1", 78), "1e78"},
    };
    // The row with 28 nines loses a decimal place when its mantissa is multiplied by 10: at scale
    // 28 the coefficient would be about 9.99 x 10^28, above the 96-bit limit of about 7.92 x
    // 10^28, so the result is held at scale 27.
    for (const auto& c : cases) EXPECT_EQ(Parts(c.value), c.parts);
}

// The scale of a result shows how it was aligned. 1000 - 1 is formed as 1 - 0.001 = 0.999 at
// exponent 3, then multiplied by 10 to give 9.990e2; 999 + 1 is 9.99 + 0.01 = 10.00, hence 1.00e3.
// With a gap of 40 the smaller operand is dropped and the larger keeps its scale, so 1e40 gains no
// zeros.
TEST(BigDecimal, OperatorsFormExactNormalResults) {
    const struct {
        BigDecimal value;
        const char* parts;
    } cases[] = {
        {BigDecimal(0) + BigDecimal(0), "0e0"},
        {BigDecimal(5) - BigDecimal(5), "0e0"},
        {BigDecimal(0) * BigDecimal(12345), "0.0000e0"},
        {BigDecimal(999) + BigDecimal(1), "1.00e3"},
        {BigDecimal(1000) - BigDecimal(1), "9.990e2"},
        {BigDecimal(5) - BigDecimal(50), "-4.5e1"},
        {BigDecimal(50) - BigDecimal(5), "4.5e1"},
        {Big("1", 40) + BigDecimal(1), "1e40"},
        {BigDecimal(1) + Big("1", 40), "1e40"},
        {Big("1", 40) - Big("1", 40), "0e0"},
        {BigDecimal(1) - Big("1", 40), "-1e40"},
        // Digits below the 28th decimal place of the larger mantissa are rounded away.
        {Big("1", 27) + Big("1.2345", 0), "1.0000000000000000000000000012e27"},
        {Big("1.5", 3) * Big("2", 4), "3.0e7"},
        {BigDecimal(1.5) * BigDecimal(1.1f), "1.65e0"},
        {BigDecimal(150) / BigDecimal(10), "1.5e1"},
        {BigDecimal(1) / BigDecimal(3), "3.3333333333333333333333333330e-1"},
        {Big("-6", 10) / Big("1.5", -3), "-4e13"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parts(c.value), c.parts);
    // A zero divisor is reported as DivideByZeroError, not as an overflow.
    EXPECT_THROW(BigDecimal(5) / BigDecimal(0), DivideByZeroError);
}

// With exponents 30 apart, the operand with the larger exponent is the whole result, and it is
// negated when it is the one being subtracted: 1 - 1e30 gives -1e30. For closer exponents the
// larger mantissa is scaled up: 5000 - 20 becomes 500 - 2 = 498 at exponent 1, stored as 4.98e3.
TEST(BigDecimal, InPlaceOperationsAlignOnTheSmallerExponent) {
    const struct {
        BigDecimal start;
        // A pointer to member lets one table drive all four operations; desc is the argument
        // passed to it.
        void (BigDecimal::*operation)(const BigDecimal&);
        BigDecimal desc;
        const char* parts;
    } cases[] = {
        {BigDecimal(1), &BigDecimal::Add, Big("1", 30), "1e30"},
        {BigDecimal(1), &BigDecimal::Subtract, Big("1", 30), "-1e30"},
        {Big("1", 30), &BigDecimal::Add, BigDecimal(1), "1e30"},
        {Big("1", 30), &BigDecimal::Subtract, BigDecimal(1), "1e30"},
        {BigDecimal(5000), &BigDecimal::Subtract, BigDecimal(20), "4.98e3"},
        {BigDecimal(20), &BigDecimal::Add, BigDecimal(5000), "5.02e3"},
        {BigDecimal(999), &BigDecimal::Add, BigDecimal(1), "1.00e3"},
        // A gap of 26 is still added: the larger mantissa is scaled up by 10^26.
        {Big("1", 26), &BigDecimal::Add, BigDecimal(1), "1.00000000000000000000000001e26"},
        {Big("1.5", 3), &BigDecimal::Multiply, Big("2", 4), "3.0e7"},
        {BigDecimal(15), &BigDecimal::Divide, BigDecimal(10), "1.5e0"},
    };
    for (const auto& c : cases) {
        // The table is const and the operation changes its object, so it runs on a copy.
        BigDecimal value = c.start;
        (value.*c.operation)(c.desc);
        EXPECT_EQ(Parts(value), c.parts);
    }
}

TEST(BigDecimal, AFailingOperationLeavesTheValueAsItWas) {
    BigDecimal value(1500);
    EXPECT_THROW(value.Divide(BigDecimal(0)), DivideByZeroError);
    EXPECT_EQ(Parts(value), "1.5e3");
    // The text starts with valid digits, so a reader that stored them before reaching the x would
    // be caught here.
    EXPECT_THROW(value._Init("12x"), FormatError);
    EXPECT_EQ(Parts(value), "1.5e3");
    // A mantissa of 2^96 - 1 at exponent 0, multiplied by 10^26 for the aligned sum.
    BigDecimal wide = BigDecimal::FromStoredParts(Dec("79228162514264337593543950335"), 26);
    EXPECT_THROW(wide.Add(BigDecimal(1)), OverflowError);
    // The parts are still unnormalised, which shows that the failed sum did not even adjust the
    // exponent.
    EXPECT_EQ(Parts(wide), "79228162514264337593543950335e26");
}

// For normalised values of the same sign the exponent decides before the mantissa: 1e40 is above
// 9.99e39 although 1 is below 9.99. For negative values the order turns round, so -1e40 is below
// -9.99e39.
TEST(BigDecimal, ComparisonsAcrossSignsAndExponents) {
    const struct {
        BigDecimal a, b;
        int compare;  // expected CompareTo
    } cases[] = {
        {BigDecimal(-5), BigDecimal(0), -1},
        {BigDecimal(0), BigDecimal(5), -1},
        {BigDecimal(-5), BigDecimal(5), -1},
        {BigDecimal(-5000), BigDecimal(-20), -1},
        {BigDecimal(0.5), BigDecimal(1), -1},
        {BigDecimal(1000), BigDecimal(999), 1},
        {Big("1", 40), Big("9.99", 39), 1},
        {Big("-1", 40), Big("-9.99", 39), -1},
        {Big("1.5", 3), Big("1.50", 3), 0},
        {BigDecimal(0), BigDecimal(0), 0},
        // 29 or more powers of ten apart, the smaller side counts as zero.
        {Big("1", 29), Big("1", 0), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.CompareTo(c.b), c.compare) << Parts(c.a) << " vs " << Parts(c.b);
        // Swapping the operands must negate the result, so each row covers both directions and an
        // equal pair stays 0.
        EXPECT_EQ(c.b.CompareTo(c.a), -c.compare) << Parts(c.b) << " vs " << Parts(c.a);
        // The six operators must agree with the sign of CompareTo for the same pair.
        EXPECT_EQ(c.a > c.b, c.compare > 0);
        EXPECT_EQ(c.a < c.b, c.compare < 0);
        EXPECT_EQ(c.a >= c.b, c.compare >= 0);
        EXPECT_EQ(c.a <= c.b, c.compare <= 0);
        EXPECT_EQ(c.a == c.b, c.compare == 0);
        EXPECT_EQ(c.a != c.b, c.compare != 0);
    }
}

// 10e5 and 1e6 are the same number, yet they are unequal because their exponents differ. Pairs
// built with FromStoredParts therefore have to be normalised before a comparison says anything
// about their numeric value.
TEST(BigDecimal, EqualityComparesStoredParts) {
    const BigDecimal stored = BigDecimal::FromStoredParts(Dec("10"), 5);
    const BigDecimal normal(1000000);
    EXPECT_EQ(Parts(stored), "10e5");
    EXPECT_FALSE(stored == normal);
    EXPECT_FALSE(stored > normal);
    EXPECT_FALSE(normal > stored);
    // Not greater and not equal counts as less, in both directions.
    EXPECT_TRUE(stored < normal);
    EXPECT_TRUE(normal < stored);
    EXPECT_EQ(stored.CompareTo(normal), -1);
    // The mantissas are compared by value, so a trailing zero makes no difference when the
    // exponents match.
    EXPECT_TRUE(Big("1.5", 3) == Big("1.50", 3));
}

// Values that compare equal need equal hashes, or unordered containers would hold duplicates. The
// scale must therefore stay out of the hash: 1.5 and 1.50 at exponent 3 agree, as do 0 and 0.00.
TEST(BigDecimal, EqualStoredPartsHashEqually) {
    EXPECT_EQ(Big("1.5", 3).GetHashCode(), Big("1.50", 3).GetHashCode());
    EXPECT_EQ(BigDecimal(0).GetHashCode(), Big("0.00", 0).GetHashCode());
    std::unordered_set<BigDecimal> set{BigDecimal(1500), Big("1.500", 3), BigDecimal(1501), Big("1.5", 4)};
    // 1500 and 1.500e3 are one key, while 1501 and 1.5e4 are separate, which leaves three.
    EXPECT_EQ(set.size(), 3u);
}

// Rounding applies to the full value, not to the mantissa: 1.2345e3 is 1234.5 and becomes 1235,
// stored as 1.235e3. Negative values move towards zero, and a carry can raise the exponent, as
// when 9999.5 becomes 1e4.
TEST(BigDecimal, CeilingRoundsUpInPlace) {
    const struct {
        BigDecimal value;
        const char* parts;
    } cases[] = {
        {Big("1.2345", 3), "1.235e3"},
        {Big("9.9995", 3), "1e4"},
        {Big("9.999995", 5), "1e6"},
        {Big("5", -1), "1e0"},
        {Big("1.5", 0), "2e0"},
        {Big("-1.5", 0), "-1e0"},
        {Big("-5", -1), "0e0"},
        {BigDecimal(1500), "1.5e3"},
        {Big("1.50", 3), "1.5e3"},
        {BigDecimal(0), "0e0"},
        // Whole beyond the decimal's range: kept, trailing zeros dropped.
        {Big("1.2340", 100), "1.234e100"},
        {Big("7.9228162514264337593543950335", 28), "7.9228162514264337593543950335e28"},
        // Below 10^-28: a positive value rounds up to 1, a negative one to 0.
        {Big("3", -40), "1e0"},
        {Big("-3", -40), "0e0"},
        {Big("3", -28), "1e0"},
    };
    for (const auto& c : cases) {
        BigDecimal value = c.value;
        // Ceiling changes the object and also returns the result, so both are checked.
        const BigDecimal returned = value.Ceiling();
        EXPECT_EQ(Parts(value), c.parts);
        EXPECT_EQ(Parts(returned), c.parts);
    }
    BigDecimal million = Big("9.999995", 5);
    // Equality looks at stored parts, so this holds only if the carry from 999999.5 to 1000000 is
    // normalised to 1e6.
    EXPECT_TRUE(million.Ceiling() == BigDecimal(1000000));
}

TEST(BigDecimal, CeilingIsTheScaledMantissaRoundedUpAndScaledBack) {
    // ceiling(mantissa x 10^e) / 10^e, wherever that fits the decimal.
    std::mt19937_64 rng(17);
    for (int i = 0; i < 20000; ++i) {
        const int scale = int(rng() % 29);
        // Shifting 128 random bits right by 32 to 127 leaves at most 96 to 1 bits. The coefficient
        // thus always fits a Decimal, and short ones turn up as often as long ones.
        const UInt128 coefficient = (UInt128(rng()) << 64 | rng()) >> (32 + rng() % 96);
        const Decimal mantissa = Decimal::FromParts(coefficient, scale, rng() % 2 == 0);
        // Exponents run from -28 to 28, the powers of ten that a Decimal can hold exactly.
        const int64_t exponent = int64_t(rng() % 57) - 28;
        // Kept unnormalised, so Ceiling also meets mantissas far outside the range from 1 to 10.
        BigDecimal value = BigDecimal::FromStoredParts(mantissa, exponent);
        const Decimal factor = Decimal::PowerOfTen(exponent);
        BigDecimal expected;
        try {
            expected = BigDecimal((mantissa * factor).Ceiling() / factor, exponent);
        } catch (const OverflowError&) {
            // The reference formula itself does not fit a Decimal here, for example a full 96-bit
            // whole mantissa times 10^28, so there is nothing to compare with.
            continue;
        }
        ASSERT_EQ(Parts(value.Ceiling()), Parts(expected)) << Parts(BigDecimal::FromStoredParts(mantissa, exponent));
    }
}

TEST(BigDecimal, Pow) {
    EXPECT_EQ(Parts(BigDecimal::Pow(Decimal(2), 10)), "1.024e3");
    EXPECT_EQ(Parts(BigDecimal::Pow(Decimal(10), 20)), "1e20");
    EXPECT_EQ(Parts(BigDecimal::Pow(Decimal(7), 0)), "1e0");
    // A power of zero or below is expected to give 1.
    EXPECT_EQ(Parts(BigDecimal::Pow(Decimal(7), -3)), "1e0");
    EXPECT_EQ(Parts(BigDecimal::Pow(Dec("1.5"), 2)), "2.25e0");
    // The mantissa text is taken from the result itself, so this line pins only the exponent: 3^40
    // is about 1.2157 x 10^19.
    EXPECT_EQ(Parts(BigDecimal::Pow(Decimal(3), 40)), BigDecimal::Pow(Decimal(3), 40).Mantissa().ToInvariantString() + "e19");
    EXPECT_EQ(Parts(BigDecimal::Pow(2.0, 10)), "1.024e3");
    EXPECT_EQ(Parts(BigDecimal::Pow(1.1, 2)), "1.21e0");
}

// The remainder stays exact when the operands have large exponents. For 1.5e30 % 1.1e28, work in
// units of 10^28: 150 holds 1.1 136 times, 136 x 1.1 = 149.6, and the 0.4 left over is 4e27.
TEST(BigDecimal, Remainder) {
    const struct {
        BigDecimal left, right;
        const char* parts;
    } cases[] = {
        {BigDecimal(7), BigDecimal(3), "1e0"},
        {BigDecimal(5), BigDecimal(3), "2e0"},
        {BigDecimal(2), BigDecimal(3), "2e0"},
        {BigDecimal(9), BigDecimal(3), "0e0"},
        {BigDecimal(7.5), BigDecimal(2), "1.5e0"},
        {BigDecimal(12.345), BigDecimal(1.5), "3.45e-1"},
        {BigDecimal(3000), BigDecimal(7), "4e0"},  // 3000 = 428 x 7 + 4
        // 1.5 x 10^30 = 15 x 10^29, and 10^29 = 5 (mod 7): 75 mod 7 = 5.
        {Big("1.5", 30), BigDecimal(7), "5e0"},
        {Big("1.5", 30), Big("1.1", 28), "4e27"},
        {BigDecimal(-7), BigDecimal(3), "-7e0"},  // left < right: left unchanged
    };
    for (const auto& c : cases) EXPECT_EQ(Parts(c.left % c.right), c.parts) << Parts(c.left) << " % " << Parts(c.right);
    EXPECT_THROW(BigDecimal(5) % BigDecimal(0), DivideByZeroError);
}

// The mantissa grows while the exponent falls by the same number of steps: 5 x 10^1 becomes 500 x
// 10^-1. The result is no longer in normal form, so it would not compare equal to the value it
// came from.
TEST(BigDecimal, ModifyIntegerMantissaKeepsTheValue) {
    BigDecimal fifty(50);
    fifty._ModifyIntegerMantissa();
    EXPECT_EQ(Parts(fifty), "500e-1");
    BigDecimal big = Big("1.5", 30);
    big._ModifyIntegerMantissa();
    EXPECT_EQ(Parts(big), "15.0e29");
}

// The fraction is cut towards zero, giving 2 for 2.5 and -2 for -2.5. The scaling has to be done
// in decimal: 1.15 x 100 in double arithmetic is 114.99999999999999 and would truncate to 114.
TEST(BigDecimal, ToInt64TruncatesExactly) {
    const struct {
        BigDecimal value;
        int64_t expected;
    } cases[] = {
        {Big("1.15", 2), 115},
        {Big("1.5", 2), 150},
        {Big("2.5", 0), 2},
        {Big("-2.5", 0), -2},
        {Big("9.99", -1), 0},
        {Big("1", -100), 0},
        {Big("9.223372036854775807", 18), INT64_MAX},
        {Big("-9.223372036854775808", 18), INT64_MIN},
        {Big("1.2345678901234567890123456789", 18), 1234567890123456789},
        {BigDecimal::FromStoredParts(Dec("12345.6789"), -2), 123},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToInt64(), c.expected) << Parts(c.value);
    // One above INT64_MAX. The same magnitude with a minus sign is INT64_MIN and converts, so the
    // range check must take the sign into account.
    EXPECT_THROW(Big("9.223372036854775808", 18).ToInt64(), OverflowError);
    EXPECT_THROW(Big("1", 19).ToInt64(), OverflowError);
    EXPECT_THROW(Big("1", 1000).ToInt64(), OverflowError);
}

// A binary number has to fit the 96-bit mantissa before any exponent is split off, so the double
// 1e30 fails although Big("1", 30) is a valid value. 2^96 is one above the largest coefficient.
// Infinity and NaN are reported with the same error.
TEST(BigDecimal, ConversionFailures) {
    EXPECT_THROW(BigDecimal(1e30), OverflowError);
    EXPECT_THROW(BigDecimal(0x1p96), OverflowError);
    EXPECT_THROW((void)BigDecimal(std::numeric_limits<double>::infinity()), OverflowError);
    EXPECT_THROW((void)BigDecimal(std::numeric_limits<float>::quiet_NaN()), OverflowError);
    // Multiplication adds the exponents, and a sum above the int64_t maximum must throw instead of
    // wrapping round.
    EXPECT_THROW(Big("1", std::numeric_limits<int64_t>::max()) * Big("1", 1), OverflowError);
}

TEST(BigDecimal, StoredPartsAreKeptAsGiven) {
    const BigDecimal stored = BigDecimal::FromStoredParts(Dec("-12.50"), 7);
    EXPECT_EQ(Parts(stored), "-12.50e7");
    EXPECT_TRUE(stored.IsNegative());
    EXPECT_FALSE(BigDecimal(5).IsNegative());
    EXPECT_FALSE(BigDecimal(0).IsNegative());
    BigDecimal normalised = stored;
    // Normalises on demand: -12.50 is divided by 10 and the exponent goes from 7 to 8.
    normalised._ModifyExponent();
    EXPECT_EQ(Parts(normalised), "-1.25e8");
    BigDecimal updated;
    // Unlike FromStoredParts, Update normalises what it is given, so 250 at exponent 1 is stored
    // as 2.5e3.
    updated.Update(Dec("250"), 1);
    EXPECT_EQ(Parts(updated), "2.5e3");
}

}  // namespace
