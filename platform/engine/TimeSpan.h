/*
 * Represents a span as a single signed 64-bit tick count. Whole-number parts are multiplied by the
 * unit constants at compile time where possible, while fractional amounts go through RoundToTicks.
 * The accessors work the parts or totals out of the count on each call, and arithmetic and
 * comparison use the count alone.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time in 100 ns ticks. Conversions from fractional units round to the
// nearest tick; values past the tick range saturate at its ends and a NaN gives zero.
class TimeSpan {
public:
    // 10,000 ticks of 100 ns make one millisecond. The larger units build on this one, up to
    // 864,000,000,000 ticks in a day.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer is not silently taken as a number of ticks.
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // Three arguments start at hours, four or five at days: TimeSpan(1, 2, 3) is 3,723 seconds,
    // but TimeSpan(1, 2, 3, 0) is one day, two hours and three minutes.
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The parts need not stay within their usual ranges, since they are only summed: 0 hours and
    // 90 minutes make 1.5 hours. The constants are int64_t, so the products are worked out in 64
    // bits.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                  milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan zero() { return TimeSpan(); }
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t ticks() const { return m_ticks; }
    // The parts of the span; each carries the span's sign (-1.5 h: hours -1, minutes -30).
    constexpr int days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    // Division and remainder both truncate toward zero, which gives the parts their sign. For 26.5
    // hours, days() is 1, hours() is 26 % 24 = 2 and minutes() is 1590 % 60 = 30.
    constexpr int hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
    // The totals express the whole span in one unit, fraction included: 90 minutes is 1.5 total
    // hours.
    constexpr double totalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan Duration() const { return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks); }
    constexpr TimeSpan Negate() const { return TimeSpan(-m_ticks); }

    constexpr TimeSpan& operator+=(TimeSpan o) { m_ticks += o.m_ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { m_ticks -= o.m_ticks; return *this; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks + b.m_ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.m_ticks); }
    // Also supplies ==. Only the tick count is compared, so 60 seconds equals 1 minute.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // Rounds value x unitTicks to whole ticks, saturating (see the class comment).
    static int64_t RoundToTicks(double value, int64_t unitTicks);

private:
    int64_t m_ticks = 0;
};

}  // namespace engine
