#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// An instant on the proleptic Gregorian calendar: 100 ns ticks since 0001-01-01 00:00,
// from 0001-01-01 to 9999-12-31 23:59:59.9999999, with a kind saying whether it is UTC,
// local time (UTC + Clock::localOffset()) or unspecified. Comparisons and differences look
// at the ticks only, whatever the kinds.
//
// Arithmetic that would leave the range saturates at MinValue or MaxValue; construction
// from calendar fields out of range clamps each field and logs an error. Text formatting of
// dates for players belongs to the formatter; this class only writes and reads the
// round-trip form ("o"): 2024-03-01T08:05:09.1234567Z (UTC), ...+09:00 (local), no suffix
// (unspecified).
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_kind(kind) {}
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateTimeKind::Utc); }
    static bool IsLeapYear(int year);
    // Days in the month (1..12) of the year; 0 for a month out of range.
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind); }

    constexpr int64_t ticks() const { return m_ticks; }
    constexpr DateTimeKind kind() const { return m_kind; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek dayOfWeek() const;
    // 1..366.
    int dayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }
    TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Moves by whole months, keeping the time of day; the day is cut to the target month's
    // length (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Kind conversions with the clock's local offset. An unspecified time counts as local
    // for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Seconds since 1970-01-01 UTC (a local time is converted to UTC first; an unspecified
    // one counts as UTC), rounded down.
    int64_t ToUnixTimeSeconds() const;
    static DateTime FromUnixTimeSeconds(int64_t seconds);

    // The round-trip text held in place, for a caller that writes it somewhere without keeping
    // a string of its own (a time stored every few seconds).
    struct RoundTripText {
        char text[40];
        size_t length = 0;
        std::string_view view() const { return {text, length}; }
    };
    RoundTripText ToRoundTripText() const;
    std::string ToRoundTripString() const { return std::string(ToRoundTripText().view()); }
    // "yyyy-MM-dd HH:mm:ss" (whole seconds, no kind): the form the preferences keep times in and
    // the logs show them in.
    std::string ToFixedString() const;
    // Reads the round-trip form, with 0 to 7 fraction digits. A time with an offset comes
    // back as local time. Answers nothing for anything else.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    friend DateTime operator+(DateTime t, TimeSpan s) { return t.Add(s); }
    friend DateTime operator-(DateTime t, TimeSpan s) { return t.AddTicks(-s.ticks()); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }

private:
    struct Civil {
        int year, month, day;
    };
    Civil civil() const;

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace engine
