/*
 * Checks Decimal arithmetic, rounding, conversions, comparison and text, mainly at the limits: a
 * coefficient below 2^96, at most 28 decimal places, exact halves and zeros written with a sign.
 * Operands are read from invariant text by Dec and results go back through Text, so these tests
 * lean on both directions, which have their own round-trip test near the end. The tables hold
 * finished results: their arithmetic runs while the table is built, and an exception there ends
 * the test before any row is compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/numbers/Decimal.h"
#include "core/numbers/NumberErrors.h"
#include "Parts.h"

namespace {

std::string Text(const Decimal& d) { return d.ToInvariantString(); }

// Sums take the larger of the two scales and products add them (0.05 x 10 stays 0.50). A quotient
// keeps at least the dividend's scale less the divisor's, so 1.00 / 2 is 0.50, and gains places
// only while digits remain, so 15 / 10 is 1.5. An endless quotient stops at the last place that
// fits: 100 / 3 has 27 places, because a 28th would push the coefficient past 2^96. A zero result
// keeps its places but carries no minus sign.
TEST(Decimal, ResultsKeepTheirScale) {
    const struct {
        Decimal result;
        const char* text;
    } cases[] = {
        {Dec("1.5") + Dec("2.25"), "3.75"},
        {Dec("1.50") - Dec("0.5"), "1.00"},
        {Dec("1.5") - Dec("1.5"), "0.0"},
        {Dec("-1.5") + Dec("1.5"), "0.0"},
        {Dec("-1.5") - Dec("2"), "-3.5"},
        {Dec("1.5") * Decimal(10), "15.0"},
        {Dec("0.05") * Decimal(10), "0.50"},
        {Dec("-0.05") * Dec("-2.0"), "0.100"},
        {Decimal(0) * Dec("-1.5"), "0.0"},
        {Decimal(150) / Decimal(10), "15"},
        {Decimal(15) / Decimal(10), "1.5"},
        {Dec("1.50") / Decimal(10), "0.15"},
        {Dec("1.00") / Decimal(2), "0.50"},
        {Decimal(150) / Dec("0.10"), "1500"},
        {Decimal(1) / Decimal(8), "0.125"},
        {Decimal(-2) / Decimal(3), "-0.6666666666666666666666666667"},
        {Decimal(100) / Decimal(3), "33.333333333333333333333333333"},
        {Dec("0.0000000000000000000000000001") / Decimal(2), "0.0000000000000000000000000000"},
        {Dec("0.0000000000000000000000000003") / Decimal(2), "0.0000000000000000000000000002"},
    };
    // Compared as text because Decimal equality ignores the scale: 0.5 in place of 0.50 would pass
    // an EXPECT_EQ on the values.
    for (const auto& c : cases) EXPECT_EQ(Text(c.result), c.text);
}

// The exact result is rounded once, straight to the largest scale that fits. For example
// 7922816251426433759354395032.5 + 0.049 ends in 32.549 and gives 32.5; going through 32.55 would
// give 32.6. Halves go to the even digit, so 32.55 becomes 32.6, while adding 0.5 to a whole
// number ending in 334 leaves 334.
TEST(Decimal, TooWideResultsRoundOnceHalfToEven) {
    const struct {
        Decimal result;
        const char* text;
    } cases[] = {
        // Exactly 149 x 10^-30: one rounding to 28 places gives 1 x 10^-28 (rounding one digit
        // at a time would give 15, then 2).
        {Dec("0.000000000000001") * Dec("0.000000000000149"), "0.0000000000000000000000000001"},
        {Dec("0.000000000000001") * Dec("0.000000000000150"), "0.0000000000000000000000000002"},
        {Dec("0.000000000000001") * Dec("0.000000000000250"), "0.0000000000000000000000000002"},
        {Dec("0.000000000000001") * Dec("0.000000000000251"), "0.0000000000000000000000000003"},
        // A sum that passes 2^96 gives up decimal places.
        {Dec("79228162514264337593543950334") + Dec("0.5"), "79228162514264337593543950334"},
        {Dec("79228162514264337593543950333") + Dec("0.5"), "79228162514264337593543950334"},
        {Dec("7922816251426433759354395032.5") + Dec("0.04"), "7922816251426433759354395032.5"},
        {Dec("7922816251426433759354395032.5") + Dec("0.05"), "7922816251426433759354395032.6"},
        {Dec("7922816251426433759354395032.5") + Dec("0.049"), "7922816251426433759354395032.5"},
        // Rounding up to 2^96 at one decimal does not fit either: rounded at scale 0 instead.
        {Dec("7922816251426433759354395033.5") + Dec("0.05"), "7922816251426433759354395034"},
        {Dec("1.0000000000000000000000000001") * Dec("1.0000000000000000000000000001"),
         "1.0000000000000000000000000002"},
        {Dec("3.0000000000000000000000000001") * Decimal(10), "30.000000000000000000000000001"},
        // Rounded at 28 places this quotient would be 2^96 x 10^-28; one place less it fits.
        {Dec("7.9228162514264337593543950328") / Dec("0.9999999999999999999999999999"),
         "7.922816251426433759354395034"},
        // A quotient that fits only at scale 0.
        {Dec("79228162514264337593543950335") / Dec("1.0000000000000000000000000001"),
         "79228162514264337593543950327"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.result), c.text);
}

// Halves go to the even neighbour at the chosen place: 1.005 is held exactly, so it is a true half
// between 1.00 and 1.01 and gives 1.00, while 1.015 gives 1.02. Anything beyond the half goes up,
// as 1.2451 does. Round does not pad: 1.5 to two places stays 1.5.
TEST(Decimal, RoundingAndWholeNumbers) {
    const struct {
        const char* value;
        int decimals;
        const char* rounded;
    } cases[] = {
        {"2.5", 0, "2"},       {"3.5", 0, "4"},       {"-2.5", 0, "-2"},    {"-0.4", 0, "0"},
        {"1.005", 2, "1.00"},  {"1.015", 2, "1.02"},  {"1.235", 2, "1.24"}, {"1.245", 2, "1.24"},
        {"1.2451", 2, "1.25"}, {"1.5", 2, "1.5"},     {"12", 2, "12"},      {"0.995", 2, "1.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(Dec(c.value).Round(c.decimals)), c.rounded) << c.value;

    EXPECT_EQ(Text(Dec("1.2").Ceiling()), "2");
    // Ceiling moves towards positive infinity, so a negative value loses its fraction and comes
    // nearer to zero.
    EXPECT_EQ(Text(Dec("-1.8").Ceiling()), "-1");
    // A negative fraction that reaches zero must print without a minus sign.
    EXPECT_EQ(Text(Dec("-0.8").Ceiling()), "0");
    EXPECT_EQ(Text(Dec("2.00").Ceiling()), "2");
    EXPECT_EQ(Text(Dec("-1.8").Truncate()), "-1");
    // Abs and negation change only the sign; the trailing zero stays until WithoutTrailingZeros is
    // asked for.
    EXPECT_EQ(Text(Dec("-1.50").Abs()), "1.50");
    EXPECT_EQ(Text(-Dec("1.50")), "-1.50");
    EXPECT_EQ(Text(Dec("-1.500").WithoutTrailingZeros()), "-1.5");
}

// A double is taken at 15 significant digits and a float at 7, with trailing zeros dropped. So
// 1.1f gives 1.1, but the same number widened to double first shows its binary error in the 15
// digits. 123456789.0f keeps seven digits, 1234568, and is filled up with zeros. Values below
// 10^-28 are rounded at the 28th place, so 4e-29 vanishes and 6e-29 becomes 10^-28.
TEST(Decimal, ConversionsFromBinaryNumbers) {
    const struct {
        Decimal value;
        const char* text;
    } cases[] = {
        {Decimal(10.0), "10"},
        {Decimal(0.1), "0.1"},
        {Decimal(0.0015), "0.0015"},
        {Decimal(0.1f), "0.1"},
        {Decimal(1.1f), "1.1"},
        {Decimal(double(1.1f)), "1.10000002384186"},
        {Decimal(-2.5), "-2.5"},
        {Decimal(-0.0), "0"},
        {Decimal(1.0 / 3.0), "0.333333333333333"},
        {Decimal(2.0f / 3.0f), "0.6666667"},
        {Decimal(123456789.0f), "123456800"},
        {Decimal(1e28), "10000000000000000000000000000"},
        {Decimal(1.5e-25), "0.00000000000000000000000015"},
        {Decimal(1.23456789e-20), "0.0000000000000000000123456789"},
        {Decimal(4e-29), "0"},
        {Decimal(6e-29), "0.0000000000000000000000000001"},
        {Decimal(1e-300), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.value), c.text);
    // 2^96 is refused by its own size: cut to 15 digits it would be 792281625142643 x 10^14, which
    // fits.
    for (double bad : {0x1p96, -0x1p96, 1e30, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(Decimal{bad}, OverflowError) << bad;
    EXPECT_THROW(Decimal{std::numeric_limits<float>::infinity()}, OverflowError);
    // The largest double below 2^96, since doubles in that range are 2^43 apart.
    EXPECT_NO_THROW(Decimal{0x1p96 - 0x1p43});
}

TEST(Decimal, ConversionsToIntegersAndDoubles) {
    // The fraction is cut off towards zero, not rounded: -9.99 gives -9.
    EXPECT_EQ(Dec("1.15").ToInt64(), 1);
    EXPECT_EQ(Dec("-9.99").ToInt64(), -9);
    // The magnitude of INT64_MIN is 2^63, one more than INT64_MAX, so the two signs need different
    // limits. The two throwing cases below lie exactly one past each.
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_EQ(Decimal(INT64_MAX).ToInt64(), INT64_MAX);
    // An unsigned argument must keep its full range and not turn into -1.
    EXPECT_EQ(Decimal(UINT64_MAX).Coefficient(), UInt128(UINT64_MAX));
    EXPECT_THROW(Dec("9223372036854775808").ToInt64(), OverflowError);
    EXPECT_THROW(Dec("-9223372036854775809").ToInt64(), OverflowError);
    EXPECT_EQ(Dec("0.1").ToDouble(), 0.1);
    EXPECT_EQ(Dec("-1.10000002384186").ToDouble(), -1.10000002384186);
    // 2^96 - 1 has more bits than a double holds, so the nearest double is 2^96, a value that the
    // conversion back refuses.
    EXPECT_EQ(Dec("79228162514264337593543950335").ToDouble(), 0x1p96);
    EXPECT_EQ(Dec("0.0000000000000000000000000001").ToDouble(), 1e-28);
    EXPECT_EQ(Dec("1.2345678901234567890123456789").ToDouble(), 1.2345678901234567);
}

TEST(Decimal, ComparisonsIgnoreTheScale) {
    EXPECT_EQ(Dec("1.5"), Dec("1.50"));
    EXPECT_EQ(Dec("0.00"), Decimal(0));
    EXPECT_LT(Dec("-1.5"), Dec("-1.49"));
    EXPECT_LT(Dec("-0.1"), Decimal(0));
    // Both sides have the same coefficient and differ only in scale, so comparing coefficients
    // alone would call them equal.
    EXPECT_GT(Dec("79228162514264337593543950335"), Dec("7.9228162514264337593543950335"));
    // Equal values must hash alike whatever their scale, or hashed containers would miss them.
    EXPECT_EQ(Dec("1.5").GetHashCode(), Dec("1.5000").GetHashCode());
    EXPECT_EQ(Dec("0.0").GetHashCode(), Decimal(0).GetHashCode());
}

TEST(Decimal, Failures) {
    const Decimal max = Dec("79228162514264337593543950335");
    EXPECT_THROW(max + Decimal(1), OverflowError);
    EXPECT_THROW(max + Dec("0.5"), OverflowError);  // rounds half to even up to 2^96
    EXPECT_THROW(max * Dec("1.1"), OverflowError);
    EXPECT_THROW(max / Dec("0.5"), OverflowError);
    // Opposite signs make this subtraction add the magnitudes: 2^95 + 2^96 - 1 does not fit.
    EXPECT_THROW(Dec("-39614081257132168796771975168") - max, OverflowError);
    EXPECT_THROW(Decimal(1) / Decimal(0), DivideByZeroError);
    // A zero divisor is refused before the dividend matters, and its two decimal places make no
    // difference.
    EXPECT_THROW(Decimal(0) / Dec("0.00"), DivideByZeroError);
    EXPECT_THROW(Decimal::FromParts(uint192::kTwoTo96, 0, false), OverflowError);
    EXPECT_THROW(Decimal::FromParts(1, 29, false), OverflowError);
    // The two ends differ: 10^29 exceeds 2^96 and throws, while 10^-29 is rounded to a plain 0.
    EXPECT_THROW(Decimal::PowerOfTen(29), OverflowError);
    EXPECT_EQ(Text(Decimal::PowerOfTen(-28)), "0.0000000000000000000000000001");
    EXPECT_EQ(Text(Decimal::PowerOfTen(-29)), "0");
    EXPECT_EQ(Text(Decimal::PowerOfTen(28)), "10000000000000000000000000000");
}

TEST(Decimal, InvariantTextRoundTripsExactly) {
    for (const char* text : {"0", "0.00", "1.50", "-0.005", "12", "-79228162514264337593543950335",
                             "7.9228162514264337593543950335", "0.0000000000000000000000000001"}) {
        EXPECT_EQ(Text(Dec(text)), text);
    }
    // The minus sign of a zero is dropped on reading, but its decimal places are kept.
    EXPECT_EQ(Text(Dec("-0.00")), "0.00");
    // The invariant form is strict: an optional leading minus, ASCII digits, and a point only with
    // digits on both sides. No blanks, plus sign, group separators or exponent are accepted.
    for (const char* bad : {"", " 1", "1 ", "+1", "1,000", "1.", ".5", "1e5", "--1", "-", "1.2.3", "٣"})
        EXPECT_THROW(Decimal::ParseInvariant(bad), FormatError) << '"' << bad << '"';
    // Well-formed text that is too large is an overflow, not a format error; too many decimal
    // places are merely rounded, once, as the next case shows.
    EXPECT_THROW(Decimal::ParseInvariant("79228162514264337593543950336"), OverflowError);
    EXPECT_EQ(Text(Dec("0.000000000000000000000000000149")), "0.0000000000000000000000000001");
}

TEST(Decimal, CultureText) {
    const CultureInfo& german = CultureInfo::Get("de-DE");
    const CultureInfo& swedish = CultureInfo::Get("sv-SE");
    EXPECT_EQ(Dec("-1234.50").ToString(german), "-1234,50");
    // Swedish text uses the minus sign U+2212, not the ASCII hyphen. Neither culture's output has
    // group separators, though Parse accepts them below.
    EXPECT_EQ(Dec("-1234.50").ToString(swedish), "\u22121234,50");
    EXPECT_EQ(Text(Decimal::Parse(" 1.234,5 ", german)), "1234.5");
    EXPECT_EQ(Text(Decimal::Parse("1.234.567", german)), "1234567");
    EXPECT_EQ(Text(Decimal::Parse("\u22121\u00A0234,5", swedish)), "-1234.5");
    // Culture parsing also takes a sign after the digits and blanks around the number; a blank
    // between sign and digits is refused below.
    EXPECT_EQ(Text(Decimal::Parse("12-", german)), "-12");
    EXPECT_EQ(Text(Decimal::Parse("+12 ", german)), "12");
    for (const char* bad : {"1,2,3", "- 5", "5 -5", "(5)", "1e5", "", "  "})
        EXPECT_THROW(Decimal::Parse(bad, german), FormatError) << '"' << bad << '"';
}

}  // namespace
