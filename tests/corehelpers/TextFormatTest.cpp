/*
 * Checks TextFormat::Format in four steps: numeric formats under one culture, the separators of
 * other cultures, the layout of composite strings, and formats that must be refused. The number
 * tables run through ExpectAll, which formats one argument per row under the given culture, while
 * the other tests call Format directly. The result is an optional string, so a refused format
 * stays distinct from a valid empty text, such as the one "{0:#.##}" gives for 0.0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/formatting/TextFormat.h"

namespace {

struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

void ExpectAll(const std::vector<Case>& cases, const CultureInfo& culture) {
    for (const Case& c : cases) {
        const std::optional<std::string> text = TextFormat::Format(c.format, culture, c.arg);
        // Stops before an empty optional is dereferenced. ASSERT returns from this function only,
        // so the remaining rows are skipped but the calling test goes on with its next table.
        ASSERT_TRUE(text.has_value()) << c.format;
        EXPECT_EQ(*text, c.expected) << c.format;
    }
}

TEST(TextFormatTest, NumbersInTheEnglishCulture) {
    // In the three-part formats the section is settled after rounding: 0.01 rounds to 0.0 and so
    // takes the "zero" section. A comma just behind the last digit divides by a thousand, so
    // 1234567 becomes 1234.567 and prints as 1,235K.
    ExpectAll(
        {
            {"{0}", 1234567, "1234567"},
            {"{0}", -42, "-42"},
            {"{0}", int64_t{std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
            {"{0}", 0.1, "0.1"},
            {"{0}", 0.1f, "0.1"},
            {"{0}", 1.10000002384186f, "1.1"},
            {"{0}", double{1.1f}, "1.100000023841858"},
            {"{0}", 1e15, "1E+15"},
            {"{0}", 123456789012345.0, "123456789012345"},
            {"{0}", 0.0001, "0.0001"},
            {"{0}", 0.00001, "1E-05"},
            {"{0}", 1e7f, "1E+07"},
            {"{0}", -60.0, "-60"},
            {"{0:n0}", 1234567, "1,234,567"},
            {"{0:n0}", -5000, "-5,000"},
            {"{0:n0}", 999.5, "1,000"},
            {"{0:N2}", 1234.5678, "1,234.57"},
            {"{0:F2}", 1.005, "1.00"},    // the double lies below 1.005
            {"{0:F2}", 0.125, "0.13"},    // an exact half rounds away from zero
            {"{0:F1}", -0.04, "0.0"},     // no minus sign on a rounded zero
            {"{0:D5}", 42, "00042"},
            {"{0:D}", -7, "-7"},
            {"{0:x}", -1, "ffffffff"},
            {"{0:X4}", 255, "00FF"},
            {"{0:x}", int64_t{-1}, "ffffffffffffffff"},
            {"{0:E2}", 12345.0, "1.23E+004"},
            {"{0:G3}", 12345.0, "1.23E+04"},
            {"{0:#,###,##0}", 1234567, "1,234,567"},
            {"{0:#,###,##0}", 0, "0"},
            {"{0:#,###,##0}", 12345678, "12,345,678"},
            {"{0:#,###,##0.00}", 0.5f, "0.50"},
            {"{0:#,###,##0.00}", 1234.567f, "1,234.57"},
            {"{0:0000000000}", 5, "0000000005"},
            {"{0:0000000000}", int64_t{9999999994}, "9999999994"},
            {"{0:#.##}", 1.0, "1"},
            {"{0:#.##}", 1.5, "1.5"},
            {"{0:#.##}", 1.234, "1.23"},
            {"{0:#.##}", 1.005, "1.01"},  // custom formats see 15 digits: 1.00500000000000
            {"{0:#.##}", 0.5, ".5"},
            {"{0:#.##}", 0.0, ""},
            {"{0:0.0;(0.0);zero}", -1.25, "(1.3)"},
            {"{0:0.0;(0.0);zero}", 0, "zero"},
            {"{0:0.0;(0.0);zero}", 0.01, "zero"},
            {"{0:0%}", 0.25, "25%"},
            {"{0:#,##0,K}", 1234567, "1,235K"},
            {"{0:'#'0}", 7, "#7"},
            {"{0:\\#0}", 7, "#7"},
            {"{0:0.00E+00}", 12345.0, "1.23E+04"},
            {"{0:0.0E0}", 0.00012, "1.2E-4"},
        },
        CultureInfo::Get("en-US"));
}

TEST(TextFormatTest, CultureSeparatorsAndMinusSign) {
    ExpectAll(
        {
            {"{0:n0}", 1234567, "1.234.567"},
            {"{0:#,###,##0.00}", 1234.5, "1.234,50"},
            {"{0}", 0.5, "0,5"},
        },
        CultureInfo::Get("de-DE"));
    // Swedish text uses U+2212 as its minus sign and a no-break space between groups, so a
    // comparison with an ASCII hyphen or a plain space would fail.
    ExpectAll({{"{0:n0}", -1234, "\u22121\u00A0234"}}, CultureInfo::Get("sv-SE"));
    ExpectAll({{"{0:n0}", 1234, "1,234"}}, CultureInfo::Invariant());
}

TEST(TextFormatTest, CompositeLayout) {
    const CultureInfo& c = CultureInfo::Invariant();
    EXPECT_EQ(TextFormat::Format("no placeholders", c), "no placeholders");
    EXPECT_EQ(TextFormat::Format("{1} then {0}", c, "a", "b"), "b then a");
    EXPECT_EQ(TextFormat::Format("{0}K", c, 3), "3K");
    EXPECT_EQ(TextFormat::Format("{{{0}}}", c, 5), "{5}");
    EXPECT_EQ(TextFormat::Format("[{0,5}]", c, 42), "[   42]");
    EXPECT_EQ(TextFormat::Format("[{0,-5}]", c, "ab"), "[ab   ]");
    // Width counts characters, not bytes: the two Hangul syllables take six bytes in UTF-8, yet a
    // width of 3 still adds one space.
    EXPECT_EQ(TextFormat::Format("[{0,3}]", c, "\uD55C\uAE00"), "[ \uD55C\uAE00]");
    // Spaces around the index and the width are accepted, and a width is a minimum: the five
    // characters of "1,000" are not cut to 4.
    EXPECT_EQ(TextFormat::Format("{0 , 4 :n0}", c, 1000), "1,000");
    EXPECT_EQ(TextFormat::Format("{0}|{1}|{2}", c, true, nullptr, "x"), "True||x");
    EXPECT_EQ(TextFormat::Format("{0:n0}", c, "text ignores formats"), "text ignores formats");
}

TEST(TextFormatTest, MalformedFormatsFail) {
    const CultureInfo& c = CultureInfo::Invariant();
    // One argument is passed, so "{1}" is well formed but names an argument that is not there; the
    // other strings break the brace, index, width or format syntax.
    for (const char* bad : {"{1}", "{0", "{0}}", "}", "{", "{x}", "{0,}", "{0:n0{}", "{-1}"})
        EXPECT_FALSE(TextFormat::Format(bad, c, 1).has_value()) << bad;
    // D and X take integers only, so the double 1.5 makes them fail, although both work on the
    // integers in the tables above.
    for (const char* bad : {"{0:D}", "{0:X}", "{0:Q}"})
        EXPECT_FALSE(TextFormat::Format(bad, c, 1.5).has_value()) << bad;
}

}  // namespace
