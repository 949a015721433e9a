/*
 * Turns the text of one table field into a typed value, with one overload per column type. The
 * whole-number overloads delegate to ParseInvariantWhole, and bool goes through the 32-bit one.
 * The date-time overload is a small hand-written parser: the Take helpers read from the front of a
 * shared view and shorten it only when they succeed, so a failed attempt leaves the text ready for
 * the next alternative. Whatever is still in the view at the end makes the field invalid. The bool
 * and date-time overloads write their output only on success.
 */
#include "refdata/TableField.h"

#include <chrono>

#include "refdata/InvariantNumber.h"

namespace YARQ::ReferenceTable {

namespace {

// Reads exactly `digits` ASCII digits at the front of text.
bool TakeDigits(std::string_view& text, std::size_t digits, int& out) {
    // Checked before the loop so that indexing stays inside the view; a shorter text fails without
    // being consumed.
    if (text.size() < digits) return false;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        // Cannot overflow an int, because the callers here ask for four digits at most.
        value = value * 10 + (c - '0');
    }
    text.remove_prefix(digits);
    out = value;
    return true;
}

// Reads between minDigits and maxDigits ASCII digits at the front of text.
bool TakeDigitRun(std::string_view& text, std::size_t minDigits, std::size_t maxDigits, int& out) {
    // Counts first and consumes afterwards, so a run that is too short leaves text unchanged. A
    // run that is too long is cut: with a maximum of 2, "123" gives 12 and leaves "3" for the next
    // step, which then fails on it.
    std::size_t digits = 0;
    while (digits < text.size() && digits < maxDigits && text[digits] >= '0' && text[digits] <= '9') ++digits;
    return digits >= minDigits && TakeDigits(text, digits, out);
}

// Reads " AM" or " PM" (any case, the space optional): 0 for AM, 12 for PM, -1 for neither.
int TakeDayHalf(std::string_view& text) {
    // Works on a copy, so an optional space that turns out not to precede AM or PM stays in text
    // and is rejected by the caller's final check for leftovers.
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.size() < 2 || (rest[1] != 'M' && rest[1] != 'm')) return -1;
    const char half = rest[0];
    if (half != 'A' && half != 'a' && half != 'P' && half != 'p') return -1;
    text = rest.substr(2);
    // The result is the number of hours to add once the hour has been reduced modulo 12.
    return half == 'A' || half == 'a' ? 0 : 12;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

bool ParseTableField(std::string_view field, std::int32_t& out) { return ParseInvariantWhole(field, out); }
bool ParseTableField(std::string_view field, std::int64_t& out) { return ParseInvariantWhole(field, out); }
bool ParseTableField(std::string_view field, std::int16_t& out) { return ParseInvariantWhole(field, out); }
bool ParseTableField(std::string_view field, std::uint8_t& out) { return ParseInvariantWhole(field, out); }

// Any nonzero number is true, so "2" and "-1" both give true. When the number does not parse, out
// keeps its previous value.
bool ParseTableField(std::string_view field, bool& out) {
    std::int32_t value = 0;
    if (!ParseInvariantWhole(field, value)) return false;
    out = value != 0;
    return true;
}

// Never fails: an empty field gives an empty string, and surrounding spaces are kept because
// nothing is trimmed here.
bool ParseTableField(std::string_view field, std::string& out) {
    out.assign(field);
    return true;
}

bool ParseTableField(std::string_view field, engine::DateTime& out) {
    std::string_view text = TrimNumberSpace(field);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Year first ("2024-01-15", "2024/1/5") or month first ("01/15/2024", "1/5/2024").
    int first = 0;
    const std::size_t before = text.size();
    if (!TakeDigitRun(text, 1, 4, first)) return false;
    // The number of digits consumed, not the value, decides the order: "2024-" used four, so it is
    // a year; "01/" used two, so it is a month. "0024/1/5" is therefore year 24.
    const bool yearFirst = before - text.size() == 4;
    char dateSeparator = text.empty() ? '\0' : text.front();
    // Also catches a field that ends after the first number, since the separator is then '\0'.
    if (dateSeparator != '-' && dateSeparator != '/') return false;
    // Month-first dates are accepted with slashes only: "01/15/2024" passes, "01-15-2024" does
    // not.
    if (!yearFirst && dateSeparator != '/') return false;
    text.remove_prefix(1);
    if (yearFirst) {
        year = first;
        // The second separator must match the first, so "2024-1/5" fails.
        if (!TakeDigitRun(text, 1, 2, month) || !TakeChar(text, dateSeparator) || !TakeDigitRun(text, 1, 2, day))
            return false;
    } else {
        month = first;
        // The year needs exactly four digits here; "1/5/24" is rejected rather than assigned to a
        // century.
        if (!TakeDigitRun(text, 1, 2, day) || !TakeChar(text, '/') || !TakeDigits(text, 4, year)) return false;
    }
    std::int64_t fractionTicks = 0;
    // Once the space or "T" is consumed, a time must follow: "2024-01-15T" fails instead of being
    // read as a bare date.
    if (TakeChar(text, ' ') || TakeChar(text, 'T')) {
        if (!TakeDigitRun(text, 1, 2, hour) || !TakeChar(text, ':') || !TakeDigits(text, 2, minute)) return false;
        if (TakeChar(text, ':')) {
            if (!TakeDigits(text, 2, second)) return false;
            if (TakeChar(text, '.')) {
                std::size_t digits = 0;
                // Seven digits correspond to ticks of 1/10000000 s. An eighth digit stays in text
                // and makes the final leftover check fail.
                while (!text.empty() && text.front() >= '0' && text.front() <= '9' && digits < 7) {
                    fractionTicks = fractionTicks * 10 + (text.front() - '0');
                    text.remove_prefix(1);
                    ++digits;
                }
                if (digits == 0) return false;
                // Scales a short fraction up to full ticks: ".5" is read as 5 and multiplied by
                // ten six times, giving 5000000 ticks, half a second.
                for (; digits < 7; ++digits) fractionTicks *= 10;
            }
        }
    }
    if (const int half = TakeDayHalf(text); half >= 0) {
        // With AM or PM the hour must be on the 12-hour clock, so "13:00 PM" fails. This also
        // rejects a half written straight after a date without a time, where hour is still 0.
        if (hour < 1 || hour > 12) return false;
        // The modulo handles twelve: 12 AM becomes 0, 12 PM becomes 0 + 12 = 12, and 1 PM becomes
        // 13.
        hour = hour % 12 + half;
    }
    bool utc = TakeChar(text, 'Z');
    // Requires the whole field to have been used, which is what rejects trailing text after an
    // otherwise good date.
    if (!text.empty() || year < 1 || hour > 23 || minute > 59 || second > 59) return false;
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
    // The month range is tested on the int because a month-first field can carry three digits, and
    // std::chrono::month does not reliably hold values above 255. date.ok() then checks the day
    // against the month and leap years, so 2023-02-29 fails and 2024-02-29 passes.
    if (month < 1 || month > 12 || day < 1 || !date.ok()) return false;
    // Reached only with validated parts. The fraction is added afterwards, as the constructor call
    // carries whole seconds only.
    out = engine::DateTime(year, month, day, hour, minute, second,
                           utc ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified)
              .AddTicks(fractionTicks);
    return true;
}

}  // namespace YARQ::ReferenceTable
