/*
 * Checks how BigDecimal values turn into short unit text and how text is read back into values.
 * Display goes from a value through ToUnitString and ToString, and reading goes from text through
 * the constructor and _Init to the stored parts. Both directions depend on the current culture,
 * which is shared state, so the tests run on a fixture that sets it to en-US before and after each
 * one.
 */
#include <gtest/gtest.h>

#include "core/numbers/BigDecimal.h"
#include "core/numbers/NumberErrors.h"
#include "Parts.h"

using ProjectQZR::Shared::BigDecimal;

namespace {

class BigDecimalText : public ::testing::Test {
protected:
    void SetUp() override { CultureInfo::SetCurrent("en-US"); }
    // Undoes a culture chosen inside a test, so that it cannot leak into whatever runs next in the
    // same program.
    void TearDown() override { CultureInfo::SetCurrent("en-US"); }
};

// The mantissa is text so that its trailing zeros reach the display: Big("1.0", 3) shows 1.0a,
// while BigDecimal(1000) shows 1a.
BigDecimal Big(const char* mantissa, int64_t exponent) { return BigDecimal(Dec(mantissa), exponent); }

TEST_F(BigDecimalText, DisplayTable) {
    const struct {
        BigDecimal value;
        const char* parts;
        const char* text;
    } cases[] = {
        {BigDecimal(0), "0e0", "0"},
        {BigDecimal(7), "7e0", "7"},
        {BigDecimal(12.5), "1.25e1", "12"},
        {BigDecimal(13.5), "1.35e1", "14"},
        {BigDecimal(999), "9.99e2", "999"},
        {BigDecimal(1000), "1e3", "1a"},
        {BigDecimal(999) + BigDecimal(1), "1.00e3", "1.00a"},
        {Big("1.0", 3), "1.0e3", "1.0a"},
        {BigDecimal(1500), "1.5e3", "1.5a"},
        {BigDecimal(1005), "1.005e3", "1.00a"},
        {BigDecimal(1234), "1.234e3", "1.23a"},
        {BigDecimal(1235), "1.235e3", "1.24a"},
        {BigDecimal(1245), "1.245e3", "1.24a"},
        {BigDecimal(15000), "1.5e4", "15.0a"},
        {BigDecimal(100000), "1e5", "100a"},
        {BigDecimal(120000), "1.2e5", "120.0a"},
        {BigDecimal(123456), "1.23456e5", "123.46a"},
        {BigDecimal(1000000), "1e6", "1b"},
        {BigDecimal(12345678), "1.2345678e7", "12.35b"},
        {BigDecimal(25e8), "2.5e9", "2.5c"},
        {BigDecimal(-1500), "-1.5e3", "-1.5a"},
        {Big("1", 8), "1e8", "100b"},
        {Big("1", 78), "1e78", "1z"},
        {Big("1", 80), "1e80", "100z"},
        {Big("1", 81), "1e81", "1aa"},
        {Big("1", 84), "1e84", "1ab"},
        {Big("1", 156), "1e156", "1az"},
        {Big("1", 159), "1e159", "1ba"},
        {Big("1", 2028), "1e2028", "1yz"},
        {Big("1", 2031), "1e2031", "1aaa"},
        // Values below 1 show the nearest whole number.
        {BigDecimal(0.5), "5.0e-1", "0"},
        {BigDecimal(0.7), "7.0e-1", "1"},
        {BigDecimal(0.001), "1.000e-3", "0"},
        {Big("-6", -1), "-6e-1", "-1"},
        {Big("1", -40), "1e-40", "0"},
    };
    for (const auto& c : cases) {
        // The stored parts are checked first, because the display depends on the scale as well as
        // the value: 1e3 and 1.00e3 print as 1a and 1.00a.
        EXPECT_EQ(Parts(c.value), c.parts);
        EXPECT_EQ(c.value.ToUnitString(), c.text) << c.parts;
        EXPECT_EQ(c.value.ToString(), c.text) << c.parts;
    }
}

// The culture supplies the decimal separator and the minus sign, while the unit letters stay the
// same. Swedish output uses U+2212 instead of the ASCII hyphen.
TEST_F(BigDecimalText, DisplayUsesTheCurrentCulture) {
    const struct {
        const char* culture;
        BigDecimal value;
        const char* text;
    } cases[] = {
        {"de-DE", BigDecimal(1500), "1,5a"},
        {"fr-FR", BigDecimal(-123456), "-123,46a"},
        {"sv-SE", BigDecimal(-1500), "\u22121,5a"},
        {"sv-SE", BigDecimal(-7), "\u22127"},
        {"ko-KR", BigDecimal(12345678), "12.35b"},
        {"", BigDecimal(1500), "1.5a"},
    };
    for (const auto& c : cases) {
        CultureInfo::SetCurrent(c.culture);
        EXPECT_EQ(c.value.ToUnitString(), c.text) << c.culture;
    }
}

// The exponent marker is e followed by a plus sign, so a negative exponent is written 1.5e+-3.
// Normalising can move the exponent: 12.5 at 9223372036854775806 becomes 1.25 at exactly the
// int64_t maximum. A tie at the 29th decimal goes to the even digit, so a last part of 05 rounds
// to 0 and 15 rounds to 2.
TEST_F(BigDecimalText, Reading) {
    const struct {
        const char* text;
        const char* parts;
    } cases[] = {
        {"12345", "1.2345e4"},
        {"1.5e+30", "1.5e30"},
        {"1.5E+30", "1.5e30"},
        {"-2.5e+3", "-2.5e3"},
        {"250", "2.5e2"},
        {"", "0e0"},
        {"  42  ", "4.2e1"},
        {"1.5e+-3", "1.5e-3"},
        {"1.5e+ 7 ", "1.5e7"},
        {"1,234,567", "1.234567e6"},
        {"1,000.50", "1.0005e3"},
        {"5-", "-5e0"},
        {"+5", "5e0"},
        {".5", "5.0e-1"},
        {"9223372036854775807", "9.223372036854775807e18"},
        {"12.5e+9223372036854775806", "1.25e9223372036854775807"},
        {"1e+-9223372036854775808", "1e-9223372036854775808"},
        // More than 28 decimals round once, half to even.
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000e0"},
        {"0.000000000000000000000000000051", "1.0000000000000000000000000000e-28"},
        {"1.00000000000000000000000000005", "1.0000000000000000000000000000e0"},
        {"1.00000000000000000000000000015", "1.0000000000000000000000000002e0"},
        {"79228162514264337593543950335.4999", "7.9228162514264337593543950335e28"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parts(BigDecimal(c.text)), c.parts) << '"' << c.text << '"';
        // Starts from a non-zero value, so _Init must replace the old parts even when the text
        // reads as zero.
        BigDecimal value(99);
        value._Init(std::string_view(c.text));
        EXPECT_EQ(Parts(value), c.parts) << '"' << c.text << '"';
    }
    // A null pointer reads as zero; the cast selects the constructor that takes const char*.
    EXPECT_EQ(Parts(BigDecimal(static_cast<const char*>(nullptr))), "0e0");
    EXPECT_EQ(Parts(BigDecimal(std::string("1500"))), "1.5e3");
}

TEST_F(BigDecimalText, ReadingUsesTheCurrentCulture) {
    CultureInfo::SetCurrent("de-DE");
    // In German text the point groups digits and the comma starts the fraction, so this is 1234.5.
    EXPECT_EQ(Parts(BigDecimal("1.234,5")), "1.2345e3");
    EXPECT_EQ(Parts(BigDecimal("-2,5e+3")), "-2.5e3");
    CultureInfo::SetCurrent("sv-SE");
    EXPECT_EQ(Parts(BigDecimal("\u22122,5")), "-2.5e0");
    // Swedish text may use the ASCII hyphen as well as U+2212, although display writes only the
    // latter.
    EXPECT_EQ(Parts(BigDecimal("-2,5")), "-2.5e0");
    EXPECT_EQ(Parts(BigDecimal("1\u00A0000")), "1e3");
}

// An exponent without its plus sign, as in 1.5e30, is rejected, and so is one outside int64_t.
// Exponent trouble counts as a format error, while a mantissa too large for 96 bits is an
// overflow.
TEST_F(BigDecimalText, ReadingFailures) {
    const char* formatErrors[] = {"abc", "1.5e30", "e+5", "1.5e+", "1.5e+x", "1.5e+1.5", "--5", "-5-",
                                  "1 2", ",5", "1.2.3", ".", "-", "1.5e+99999999999999999999",
                                  "1.5e+9223372036854775808"};
    for (const char* text : formatErrors) {
        EXPECT_THROW(BigDecimal{text}, FormatError) << '"' << text << '"';
        BigDecimal value(1500);
        EXPECT_THROW(value._Init(std::string_view(text)), FormatError) << '"' << text << '"';
        EXPECT_EQ(Parts(value), "1.5e3");
    }
    // The whole part is the largest coefficient, 2^96 - 1, which is odd, so the tie rounds up to
    // 2^96 and no longer fits. With .4999 the same number rounds down and is accepted.
    EXPECT_THROW(BigDecimal("79228162514264337593543950335.5"), OverflowError);
    EXPECT_THROW(BigDecimal("100000000000000000000000000000"), OverflowError);
}

}  // namespace
