/*
 * Checks the text forms of dates and time spans, and the way back from text to a date, under
 * several cultures. Format and Parse return an empty optional for a format or text they can't
 * handle, so a result is tested before it is dereferenced. TextFormat is run on both types to show
 * that a placeholder hands its format on to them.
 */
#include <gtest/gtest.h>

#include "core/formatting/DateTimeFormat.h"
#include "core/formatting/TextFormat.h"
#include "core/formatting/TimeSpanFormat.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// A tick is 100 ns, so the added ticks are 0.1234567 s; this gives the fraction formats something
// to print.
const DateTime kEvening = DateTime(DateTime(2024, 3, 1, 20, 5, 9, DateTimeKind::Unspecified).ticks() + 1'234'567);

// A single letter is a standard format, so "d" gives the whole short date, while "%d" forces the
// custom reading and gives the day, 1. In a custom format "/" stands for the culture's date
// separator, which turns "dd/MM" into "01.03" for German.
TEST(DateTimeFormatTest, StandardAndCustomFormats) {
    const struct {
        const char* culture;
        const char* format;
        const char* expected;
    } cases[] = {
        {"en-US", "", "3/1/2024 8:05:09 PM"},
        {"en-US", "G", "3/1/2024 8:05:09 PM"},
        {"en-US", "g", "3/1/2024 8:05 PM"},
        {"en-US", "d", "3/1/2024"},
        {"en-US", "t", "8:05 PM"},
        {"ko-KR", "G", "2024-03-01 \uC624\uD6C4 8:05:09"},
        {"de-DE", "G", "01.03.2024 20:05:09"},
        {"ja-JP", "G", "2024/03/01 20:05:09"},
        {"", "G", "03/01/2024 20:05:09"},
        {"en-US", "s", "2024-03-01T20:05:09"},
        {"en-US", "u", "2024-03-01 20:05:09Z"},
        {"en-US", "yyyy-MM-dd HH:mm:ss.fff", "2024-03-01 20:05:09.123"},
        {"en-US", "ddd, dd MMM yy", "Fri, 01 Mar 24"},
        {"en-US", "dddd MMMM", "Friday March"},
        {"en-US", "hh 'o''clock' \\h", "08 oclock h"},
        {"en-US", "%d", "1"},
        {"en-US", "s.FFF", "9.123"},
        {"de-DE", "dd/MM", "01.03"},
    };
    for (const auto& c : cases) {
        const auto text = DateTimeFormat::Format(kEvening, c.format, CultureInfo::Get(c.culture));
        ASSERT_TRUE(text.has_value()) << c.culture << " " << c.format;
        EXPECT_EQ(*text, c.expected) << c.culture << " " << c.format;
    }
    EXPECT_FALSE(DateTimeFormat::Format(kEvening, "Q", CultureInfo::Invariant()).has_value());
    // The format is everything after the first colon, so later colons belong to it.
    EXPECT_EQ(TextFormat::Format("at {0:HH:mm}", CultureInfo::Invariant(), kEvening), "at 20:05");
}

TEST(DateTimeFormatTest, ParsesWhatItWritesInEachCulture) {
    // Whole seconds, because "G" writes no fraction and the round trip would lose one. Day 30
    // can't be taken for a month, so a swapped day and month would show up.
    const DateTime whole(2025, 11, 30, 7, 0, 1);
    for (const char* name : {"", "en-US", "ko-KR", "de-DE", "fr-FR", "ja-JP", "sv-SE"}) {
        const CultureInfo& culture = CultureInfo::Get(name);
        const auto text = DateTimeFormat::Format(whole, "G", culture);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(DateTimeFormat::Parse(*text, culture), whole) << name << ": " << *text;
    }
}

TEST(DateTimeFormatTest, LooseAndFallbackForms) {
    const CultureInfo& en = CultureInfo::Get("en-US");
    EXPECT_EQ(DateTimeFormat::Parse(" 12/31/2024  11:59 pm ", en), DateTime(2024, 12, 31, 23, 59, 0));
    // 12 AM is hour 0, not hour 12.
    EXPECT_EQ(DateTimeFormat::Parse("1/2/2024 12:00:00 AM", en), DateTime(2024, 1, 2, 0, 0, 0));
    EXPECT_EQ(DateTimeFormat::Parse("1/2/2024", en), DateTime(2024, 1, 2));
    // The year-first form is accepted although en-US itself writes the month first.
    EXPECT_EQ(DateTimeFormat::Parse("2024-01-02 03:04:05", en), DateTime(2024, 1, 2, 3, 4, 5));
    const auto utc = DateTimeFormat::Parse("2024-01-02 03:04:05Z", en);
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->kind(), DateTimeKind::Utc);
    // Seven fraction digits reach down to single ticks, so none may be lost.
    EXPECT_EQ(DateTimeFormat::Parse("2024-03-01T08:05:09.1234567Z", en)->ticks(),
              DateTime(2024, 3, 1, 8, 5, 9, DateTimeKind::Utc).ticks() + 1'234'567);
    // The month comes first in en-US, so 13/1 has no valid month. Text left over after a valid
    // date fails the whole parse.
    for (const char* bad : {"", "not a date", "2/30/2024", "13/1/2024", "1/2/2024 25:00:00", "1/2/2024 13:00:00 PM",
                            "1/2/2024 8:00:00 XM", "1/2/2024 junk"})
        EXPECT_FALSE(DateTimeFormat::Parse(bad, en).has_value()) << bad;
}

TEST(TimeSpanFormatTest, StandardAndCustomFormats) {
    const CultureInfo& c = CultureInfo::Invariant();
    // This is 1 h 2 min 3.456 s. "mm" prints the minutes part, 02, and not the total of 62.
    const TimeSpan span = TimeSpan::FromMilliseconds(3'723'456);
    EXPECT_EQ(TimeSpanFormat::Format(span, "mm\\:ss\\.fff", c), "02:03.456");
    EXPECT_EQ(TimeSpanFormat::Format(span, "", c), "01:02:03.4560000");
    EXPECT_EQ(TimeSpanFormat::Format(TimeSpan(1, 2, 3, 4), "c", c), "1.02:03:04");
    // The sign goes once in front of the whole span, not on the seconds.
    EXPECT_EQ(TimeSpanFormat::Format(TimeSpan(0, 0, 0, -5), "c", c), "-00:00:05");
    EXPECT_EQ(TimeSpanFormat::Format(TimeSpan::FromSeconds(1.5), "g", CultureInfo::Get("de-DE")), "0:00:01,5");
    EXPECT_EQ(TimeSpanFormat::Format(TimeSpan(2, 3, 0, 0), "d'd 'h'h'", c), "2d 3h");
    // Unlike in a date format, a colon in a custom span format must be escaped.
    EXPECT_FALSE(TimeSpanFormat::Format(span, "mm:ss", c).has_value());
    EXPECT_FALSE(TimeSpanFormat::Format(span, "hhh", c).has_value());
    EXPECT_EQ(TextFormat::Format("{0:mm\\:ss}", c, span), "02:03");
}

}  // namespace
