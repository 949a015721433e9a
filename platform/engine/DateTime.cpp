/*
 * Represents a moment as a count of ticks since 0001-01-01 plus a kind (UTC, local or
 * unspecified), and converts it to and from calendar fields, Unix seconds and text. Field and text
 * input goes through DaysFromCivil to reach ticks, and the date getters go back through
 * CivilFromDays. Constructors log and clamp bad fields, while parsing rejects them. Conversions
 * between UTC and local time take their offset from Clock.
 */
#include "platform/engine/DateTime.h"

#include <cstdio>
#include <limits>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// Added to a day number counted from 1970, this gives days since 0001-01-01, the zero of the tick
// count.
constexpr int64_t kDaysFrom0001To1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the era-based method:
// 400-year eras of 146097 days, years starting on March 1 so leap days fall last).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February belong to the previous March-based year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year from 0: March 1 gives 0 and April 1 gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves the zero from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4 and day 135080 of
    // the era add up to 719468, giving 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 gives 145999 / 365 = 399, where without it the result would be year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months count from March as 0, so 10 and 11 are January and February, and the year below
    // moves on by one for them.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Returns the nearest bound for a value out of range, after logging the field and its limits.
int Clamped(int value, int min, int max, const char* field, bool& clamped) {
    if (value >= min && value <= max) return value;
    clamped = true;
    Log::Error(std::string("DateTime: ") + field + " " + std::to_string(value) + " is out of range " +
               std::to_string(min) + ".." + std::to_string(max));
    return value < min ? min : max;
}

int64_t TicksFromFields(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    bool clamped = false;
    year = Clamped(year, 1, 9999, "year", clamped);
    month = Clamped(month, 1, 12, "month", clamped);
    // The year and month must be clamped before this, as they set the day's limit: 2023-02-30
    // becomes 2023-02-28.
    day = Clamped(day, 1, DateTime::DaysInMonth(year, month), "day", clamped);
    hour = Clamped(hour, 0, 23, "hour", clamped);
    minute = Clamped(minute, 0, 59, "minute", clamped);
    second = Clamped(second, 0, 59, "second", clamped);
    millisecond = Clamped(millisecond, 0, 999, "millisecond", clamped);
    const int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// a + b clamped to the valid tick range.
int64_t SaturatedTicks(int64_t a, int64_t b) {
    int64_t sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum)) sum = b > 0 ? std::numeric_limits<int64_t>::max() : 0;
    return sum;
}

// Reads exactly count digits, with no sign or spaces allowed. pos moves only on success, but value
// may be changed on failure.
bool ReadDigits(std::string_view text, size_t& pos, int count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_ticks(TicksFromFields(year, month, day, hour, minute, second, millisecond)), m_kind(kind) {}

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Returns 0 for a month outside 1..12, which also keeps the table index in range.
int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Worked out afresh on each call, so code needing several fields takes one Civil rather than
// calling year(), month() and day().
DateTime::Civil DateTime::civil() const {
    Civil c{};
    CivilFromDays(m_ticks / TimeSpan::TicksPerDay - kDaysFrom0001To1970, c.year, c.month, c.day);
    return c;
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }

// Day 0 gives (0 + 1) % 7 = 1, which relies on DayOfWeek numbering Monday as 1 and Sunday as 0.
DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// Counts from 1: March 1 is day 60, or 61 in a leap year.
int DateTime::dayOfYear() const {
    const Civil c = civil();
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

// The other Add methods that take a duration end here, so they share its overflow handling and
// keep the kind.
DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(SaturatedTicks(m_ticks, ticks), m_kind); }

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(TimeSpan::RoundToTicks(milliseconds, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(TimeSpan::RoundToTicks(seconds, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(TimeSpan::RoundToTicks(minutes, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(TimeSpan::RoundToTicks(hours, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double days) const { return AddTicks(TimeSpan::RoundToTicks(days, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    const Civil c = civil();
    // Months counted from year 0, in 64 bits so that no int argument overflows. 2024-01-31 plus
    // one month gives 24289, which splits into year 2024 and month 2, and the day drops from 31 to
    // 29.
    const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    // Index 12 is January of year 1 and 120000 would be January of year 10000; results beyond
    // either end become the first or last tick, without the original time of day.
    if (index < 12) return DateTime(0, m_kind);
    if (index >= 10000 * 12) return DateTime(MaxTicks, m_kind);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = c.day < DaysInMonth(year, month) ? c.day : DaysInMonth(year, month);
    const int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    return DateTime(days * TimeSpan::TicksPerDay + m_ticks % TimeSpan::TicksPerDay, m_kind);
}

// An unspecified time is taken as local here, whereas ToLocalTime takes it as UTC, so the two
// shift the same value in opposite directions.
DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    return DateTime(SaturatedTicks(m_ticks, -Clock::localOffset().ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(SaturatedTicks(m_ticks, Clock::localOffset().ticks()), DateTimeKind::Local);
}

// Unlike ToUniversalTime, this reads an unspecified time as UTC and does not shift it.
int64_t DateTime::ToUnixTimeSeconds() const {
    const int64_t utcTicks = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    const int64_t sinceEpoch = utcTicks - UnixEpoch().m_ticks;
    int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
    // Rounds down for times before the epoch: half a second before it divides to 0 and becomes -1.
    if (sinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    // The literal is the epoch in ticks, 719162 days' worth. Testing the range in seconds first
    // keeps the multiplication below from overflowing.
    constexpr int64_t kMaxSeconds = (MaxTicks - 621'355'968'000'000'000) / TimeSpan::TicksPerSecond;
    constexpr int64_t kMinSeconds = -621'355'968'000'000'000 / TimeSpan::TicksPerSecond;
    if (seconds > kMaxSeconds) return DateTime(MaxTicks, DateTimeKind::Utc);
    if (seconds < kMinSeconds) return DateTime(0, DateTimeKind::Utc);
    return DateTime(UnixEpoch().m_ticks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

// Leaves out the fraction and the kind, and has a space where ParseRoundTrip expects 'T', so that
// method does not read it back.
std::string DateTime::ToFixedString() const {
    const Civil c = civil();
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, hour(),
                                     minute(), second());
    return std::string(text, static_cast<size_t>(length));
}

DateTime::RoundTripText DateTime::ToRoundTripText() const {
    const Civil c = civil();
    RoundTripText out;
    char* text = out.text;
    // The ticks within the second are printed as seven padded digits, so 500 ticks become
    // ".0000500" and none are lost.
    const int fraction = static_cast<int>(m_ticks % TimeSpan::TicksPerSecond);
    int length = std::snprintf(text, sizeof out.text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", c.year, c.month, c.day,
                               hour(), minute(), second(), fraction);
    if (m_kind == DateTimeKind::Utc) {
        // This overwrites the terminator snprintf wrote; out.length marks the end of the text.
        text[length++] = 'Z';
    } else if (m_kind == DateTimeKind::Local) {
        const int64_t offsetMinutes = Clock::localOffset().ticks() / TimeSpan::TicksPerMinute;
        // The sign is written apart from the digits, since an offset of -30 minutes has 0 hours
        // and would lose it: it prints as "-00:30".
        const int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        length += std::snprintf(text + length, sizeof out.text - static_cast<size_t>(length), "%c%02d:%02d",
                                offsetMinutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                                static_cast<int>(magnitude % 60));
    }
    out.length = static_cast<size_t>(length);
    return out;
}

// Reads the form ToRoundTripText writes, also accepting a shorter fraction or none. The whole text
// must match, or nothing is returned.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    // ReadDigits cannot give a negative number, so the time fields need only upper limits. A leap
    // second written as 60 is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        // Stops after seven digits; an eighth is then taken for a suffix and fails the parse.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" reads as 5 and becomes 5000000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    const int64_t ticks = (DaysFromCivil(year, month, day) + kDaysFrom0001To1970) * TimeSpan::TicksPerDay +
                          hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                          second * TimeSpan::TicksPerSecond + fraction;
    if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(ticks, DateTimeKind::Utc);
    const char sign = text[pos++];
    int offsetHours, offsetMinutes;
    if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    // The written time is ahead of UTC by the offset, so it is subtracted: 12:00+02:00 is 10:00
    // UTC. The result is then given as local time, and the offset from the text is not kept.
    const int64_t offset = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute) *
                           (sign == '-' ? -1 : 1);
    return DateTime(ticks - offset, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace engine
