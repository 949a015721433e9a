/*
 * Pins down the calendar, arithmetic and text forms of DateTime and TimeSpan with tables of
 * expected values. Both count ticks of 100 ns, a DateTime from 0001-01-01. Results beyond the
 * supported range stop at MinValue or MaxValue instead of wrapping. The Unix and text test first
 * resets the Clock, because Local values are converted with the clock's offset.
 */
#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/DateTime.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(DateTime, CalendarFieldsFromTicks) {
    struct Case {
        int64_t ticks;
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows cover the first and last tick, the Unix epoch, a leap day (31 + 29 = day 60) and
    // the end of 1900, which has 365 days because it is not a leap year.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {621'355'968'000'000'000, 1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {630'822'816'000'000'000, 2000, 1, 1, 0, 0, 0, 0, DayOfWeek::Saturday, 1},
        {638'448'479'991'230'000, 2024, 2, 29, 23, 59, 59, 123, DayOfWeek::Thursday, 60},
        {599'580'576'000'000'000, 1900, 12, 31, 0, 0, 0, 0, DayOfWeek::Monday, 365},
        {DateTime::MaxTicks, 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        const DateTime t(c.ticks);
        EXPECT_EQ(t.year(), c.year);
        EXPECT_EQ(t.month(), c.month);
        EXPECT_EQ(t.day(), c.day);
        EXPECT_EQ(t.hour(), c.hour);
        EXPECT_EQ(t.minute(), c.minute);
        EXPECT_EQ(t.second(), c.second);
        EXPECT_EQ(t.millisecond(), c.millisecond);
        EXPECT_EQ(t.dayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(t.dayOfYear(), c.dayOfYear);
        // The constructor takes nothing finer than milliseconds, so the rest is cut from the
        // expected ticks. Only the MaxTicks row has such a rest, 9,999 ticks.
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond,
                           DateTimeKind::Unspecified).ticks(),
                  c.ticks - c.ticks % TimeSpan::TicksPerMillisecond);
    }
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
    };
    // A century year is a leap year only when 400 divides it: 2000 and 2400 are, 1900 and 2100 are
    // not.
    for (const Case& c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true}, Case{2100, false},
                          Case{2400, true}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28);
        EXPECT_EQ(DateTime(c.year, 12, 31).dayOfYear(), c.leap ? 366 : 365);
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A month outside 1 to 12 gives 0 days, not an exception.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTime, AddMonthsCutsToTheTargetMonth) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // A day the target month lacks becomes its last day, so January 31 plus one month is February
    // 29 in 2024 but February 28 in 2023. Minus 13 months from January 2024 passes two year ends
    // and lands in December 2022. The last two rows would reach years 0 and 10000, so they stop at
    // the limits.
    const Case cases[] = {
        {DateTime(2024, 1, 31, 10, 30, 0), 1, DateTime(2024, 2, 29, 10, 30, 0)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 31), 2, DateTime(2025, 2, 28)},
        {DateTime(2024, 8, 31), 1, DateTime(2024, 9, 30)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
        {DateTime(1, 2, 1), -2, DateTime::MinValue()},
        {DateTime(9999, 11, 1), 5, DateTime::MaxValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToRoundTripString() + " + " + std::to_string(c.months));
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected);
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // The result is a new value, and it must carry over the kind of the one it came from.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddMonths(1).kind(), DateTimeKind::Utc);
}

TEST(DateTime, ArithmeticSaturatesAndSpansSplit) {
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(1.5), DateTime(2024, 1, 1, 0, 30, 0));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // This many seconds fits no 64-bit tick count, and C++ leaves the conversion of such a double
    // to an integer undefined, so the limit has to apply before any conversion.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e300), DateTime::MaxValue());

    // Every part of a negative span carries the sign. The split goes toward zero, so it is not -2
    // days with positive hours.
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.days(), -1);
    EXPECT_EQ(span.hours(), -2);
    EXPECT_EQ(span.minutes(), -3);
    EXPECT_EQ(span.seconds(), -4);
    EXPECT_EQ(span.milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).totalHours(), 1.5);
    // 50 ns is half a tick and rounds up to one.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005), TimeSpan(1));
}

TEST(DateTime, UnixSecondsAndRoundTripAndFixedText) {
    // Sets the nine-hour offset behind the Local cases and the "+09:00" text below.
    engine::Clock::Reset(engine::ClockSource::Virtual, DateTime(2024, 1, 1), TimeSpan(9, 0, 0));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(951'782'400), DateTime(2000, 2, 29, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    // Half a second before the epoch is -0.5, which is rounded down to -1; cutting toward zero
    // would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    // 09:00 local at +09:00 is midnight UTC, the same instant as the first check.
    EXPECT_EQ(DateTime(2000, 2, 29, 9, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 951'782'400);

    struct Case {
        DateTime value;
        const char* text;
        const char* fixed;  // whole seconds, the fraction cut, no kind
    };
    // The suffix carries the kind: Z for Utc, an offset for Local, nothing for Unspecified. Seven
    // fraction digits hold a full tick, so parsing gets back the exact value.
    const Case cases[] = {
        {DateTime(638'448'479'991'234'567, DateTimeKind::Utc), "2024-02-29T23:59:59.1234567Z", "2024-02-29 23:59:59"},
        {DateTime(2024, 3, 1, 8, 5, 9, DateTimeKind::Local), "2024-03-01T08:05:09.0000000+09:00", "2024-03-01 08:05:09"},
        {DateTime(1, 1, 1), "0001-01-01T00:00:00.0000000", "0001-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        EXPECT_EQ(c.value.ToFixedString(), c.fixed);
        const auto parsed = DateTime::ParseRoundTrip(c.text);
        // Must stop the test on failure, since the result is dereferenced next.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.value);
        EXPECT_EQ(parsed->kind(), c.value.kind());
    }
    // Another offset comes back as local time; fewer fraction digits are fine.
    EXPECT_EQ(*DateTime::ParseRoundTrip("2024-03-01T00:00:00.5-01:30"),
              DateTime(2024, 3, 1, 10, 30, 0, 500, DateTimeKind::Local));
    // Each text breaks one rule, in order: empty, day not in the month, one-digit month, hour 24,
    // a dot without digits, trailing text, offset without a colon, year 0, and a space in place of
    // the T.
    for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-1-01T00:00:00Z", "2024-01-01T24:00:00Z",
                            "2024-01-01T00:00:00.Z", "2024-01-01T00:00:00Zjunk", "2024-01-01T00:00:00+0900",
                            "0000-01-01T00:00:00", "2024-01-01 00:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad));
    }
}
