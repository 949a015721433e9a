/*
 * Writes date-times as text and reads them back, in both directions by walking a pattern one run
 * of equal characters at a time. Format turns a one-letter standard format into a full pattern and
 * hands it to Custom. Parse tries the round-trip form first, then a list of patterns: Match fills
 * a Fields from the text, and Build checks the ranges and makes the value. The culture supplies
 * the patterns, separators and AM/PM designators for both.
 */
#include "core/formatting/DateTimeFormat.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/formatting/FormatPattern.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// Indexed by the numeric value of dayOfWeek(), so the order must follow that enumeration.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",
                                                     "May",     "June",     "July",      "August",
                                                     "September", "October", "November", "December"};

// The pattern without its seconds (and the separator before them).
std::string WithoutSeconds(std::string pattern) {
    // Only the seconds go and what follows them stays: "h:mm:ss tt" becomes "h:mm tt". A pattern
    // without ":ss" comes back unchanged.
    const std::size_t s = pattern.find(":ss");
    if (s != std::string::npos) pattern.erase(s, 3);
    return pattern;
}

// Text for "K". Local time takes its offset from the last six characters of the round-trip text,
// the length of "+09:00"; an unspecified kind gives nothing.
std::string KindSuffix(DateTime value) {
    if (value.kind() == DateTimeKind::Utc) return "Z";
    if (value.kind() == DateTimeKind::Local) {
        const std::string roundTrip = value.ToRoundTripString();
        return roundTrip.size() >= 6 ? roundTrip.substr(roundTrip.size() - 6) : std::string();
    }
    return std::string();
}

std::string Custom(DateTime value, std::string_view format, const CultureInfo& culture) {
    std::string out;
    // Ticks past the last whole second, printed by "f" and "F" as up to seven digits.
    const int64_t fraction = value.ticks() % TimeSpan::TicksPerSecond;
    // A run of a known letter or separator is consumed as a whole by the step at the bottom.
    // Quotes, escapes, "%" and plain characters move i themselves and continue, so they must not
    // reach that step.
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int n = FormatPattern::RunLength(format, i);
        switch (c) {
            case 'd':
                if (n <= 2)
                    out += FormatPattern::Padded(value.day(), n);
                else
                    out += std::string(kDayNames[static_cast<int>(value.dayOfWeek())]).substr(0, n == 3 ? 3 : std::string::npos);
                break;
            case 'M':
                if (n <= 2)
                    out += FormatPattern::Padded(value.month(), n);
                else
                    out += std::string(kMonthNames[value.month() - 1]).substr(0, n == 3 ? 3 : std::string::npos);
                break;
            case 'y':
                // For 2024, "yy" gives 24 and "yyyy" gives 2024. Longer runs pad with zeros.
                out += n <= 2 ? FormatPattern::Padded(value.year() % 100, n) : FormatPattern::Padded(value.year(), n);
                break;
            case 'h':
                // Maps 0-23 onto a 12-hour clock without a zero hour: 0 gives 11 % 12 + 1 = 12, 12
                // gives 12, and 13 gives 24 % 12 + 1 = 1.
                out += FormatPattern::Padded((value.hour() + 11) % 12 + 1, std::min(n, 2));
                break;
            case 'H':
                out += FormatPattern::Padded(value.hour(), std::min(n, 2));
                break;
            case 'm':
                out += FormatPattern::Padded(value.minute(), std::min(n, 2));
                break;
            case 's':
                out += FormatPattern::Padded(value.second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                // Padding to seven digits comes first so that leading zeros survive: 500000 ticks
                // are "0500000", and "ff" gives "05". Extra digits are cut, not rounded.
                std::string digits = FormatPattern::Padded(fraction, 7).substr(0, std::min(n, 7));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // When no digit is left the point before it goes too, so "ss.FFF" on a whole
                    // second ends in "09" and not "09.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string& designator = value.hour() < 12 ? culture.amDesignator : culture.pmDesignator;
                out += n == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'K':
                out += KindSuffix(value);
                break;
            case '/':
                out += culture.dateSeparator;
                break;
            case ':':
                out += culture.timeSeparator;
                break;
            case '\'':
            case '"': {
                std::size_t j = i + 1;
                while (j < format.size() && format[j] != c) out += format[j++];
                // Steps over the closing quote. An unclosed quote copies the rest of the format.
                i = j + 1;
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            case '%':
                // The sign itself writes nothing. It makes "%d" two characters long, so Format
                // treats it as a custom day number and not as the standard short date.
                i += 1;
                continue;
            default:
                out += c;
                i += 1;
                continue;
        }
        i += n;
    }
    return out;
}

// --- Parsing -------------------------------------------------------------------------------

struct Fields {
    // The defaults stand for whatever the pattern leaves out, so a date alone gives midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    int pm = -1;           // -1 no designator, 0 AM, 1 PM
};

bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
    // An empty word counts as no match; otherwise the empty designators of a 24-hour culture would
    // set AM, and Build would then refuse an hour such as 15.
    if (word.empty() || pos + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[pos + i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

// Reads at most maxDigits digits and leaves pos on the first character not taken. Fails when there
// is no digit at all; value is then 0.
bool ReadDigits(std::string_view text, std::size_t& pos, int maxDigits, int& value) {
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) && std::isdigit(static_cast<unsigned char>(text[pos])))
        value = value * 10 + (text[pos++] - '0');
    return pos > start;
}

// Moves pos only on a match. pos must not be past the end of text, where substr would throw.
bool Literal(std::string_view text, std::size_t& pos, std::string_view literal) {
    if (text.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
}

// Matches `pattern` against the whole of `text`.
bool Match(std::string_view text, std::string_view pattern, const CultureInfo& culture, Fields& f) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const int n = FormatPattern::RunLength(pattern, i);
        int value = 0;
        switch (c) {
            case 'y':
                if (!ReadDigits(text, pos, n <= 2 ? 2 : 4, value)) return false;
                // Two-digit years all fall in 2000-2099: 99 is read as 2099.
                f.year = n <= 2 ? 2000 + value : value;
                break;
            case 'M':
                if (!ReadDigits(text, pos, 2, f.month)) return false;
                break;
            case 'd':
                if (!ReadDigits(text, pos, 2, f.day)) return false;
                break;
            case 'h':
            case 'H':
                // Both letters read the same digits. Whether the hour fits a 12-hour clock is
                // settled in Build, once the designator is known.
                if (!ReadDigits(text, pos, 2, f.hour)) return false;
                break;
            case 'm':
                if (!ReadDigits(text, pos, 2, f.minute)) return false;
                break;
            case 's':
                if (!ReadDigits(text, pos, 2, f.second)) return false;
                // A fraction may follow the seconds although the pattern does not mention it. Its
                // digits are scaled up to ticks: ".5" reads 5 and is multiplied by ten six times
                // to 5000000. Digits after the seventh are consumed but dropped.
                if (pos < text.size() && text[pos] == '.') {
                    ++pos;
                    std::size_t start = pos;
                    int64_t ticks = 0;
                    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
                        if (pos - start < 7) ticks = ticks * 10 + (text[pos] - '0');
                        ++pos;
                    }
                    if (pos == start) return false;
                    for (std::size_t k = pos - start; k < 7; ++k) ticks *= 10;
                    f.fraction = ticks;
                }
                break;
            case 't':
                if (StartsWithNoCase(text, pos, culture.amDesignator)) {
                    pos += culture.amDesignator.size();
                    f.pm = 0;
                } else if (StartsWithNoCase(text, pos, culture.pmDesignator)) {
                    pos += culture.pmDesignator.size();
                    f.pm = 1;
                } else if (!culture.amDesignator.empty()) {
                    return false;
                }
                break;
            case ' ':
                // One space in the pattern needs at least one in the text and swallows all that
                // follow.
                if (pos >= text.size() || text[pos] != ' ') {
                    // A designator that the culture leaves empty also drops its space.
                    if (i + 1 < pattern.size() && pattern[i + 1] == 't' && culture.amDesignator.empty()) break;
                    if (i > 0 && pattern[i - 1] == 't' && culture.amDesignator.empty()) break;
                    return false;
                }
                while (pos < text.size() && text[pos] == ' ') ++pos;
                break;
            case '/':
                if (!Literal(text, pos, culture.dateSeparator)) return false;
                break;
            case ':':
                if (!Literal(text, pos, culture.timeSeparator)) return false;
                break;
            case '\'': {
                const std::size_t end = pattern.find('\'', i + 1);
                // Quoted text must appear exactly, and a quote without its partner fails the
                // match.
                if (end == std::string_view::npos || !Literal(text, pos, pattern.substr(i + 1, end - i - 1))) return false;
                i = end + 1;
                continue;
            }
            default:
                if (!Literal(text, pos, pattern.substr(i, n))) return false;
                break;
        }
        i += n;
    }
    // Left-over text is a failure; without this the short date alone would accept a text with a
    // time and lose the time.
    return pos == text.size();
}

std::optional<DateTime> Build(const Fields& f, DateTimeKind kind) {
    int hour = f.hour;
    // With a designator the hour must be 1-12, and 12 wraps to 0 before the PM half is added: 12
    // AM is 0, 12 PM is 12, 1 PM is 13.
    if (f.pm >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (f.pm == 1 ? 12 : 0);
    }
    // The order matters: year and month are checked before DaysInMonth is asked about them.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    // The fraction is added on the tick count, which is a plain number, so the kind has to be
    // passed again.
    return DateTime(DateTime(f.year, f.month, f.day, hour, f.minute, f.second, kind).ticks() + f.fraction, kind);
}

}  // namespace

std::optional<std::string> DateTimeFormat::Format(DateTime value, std::string_view format, const CultureInfo& culture) {
    // A single character is taken as a standard format, or refused; it does not reach Custom as a
    // pattern.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'G':
                return Custom(value, culture.GeneralDateTimePattern(), culture);
            case 'g':
                return Custom(value, culture.shortDatePattern + " " + WithoutSeconds(culture.longTimePattern), culture);
            case 'd':
                return Custom(value, culture.shortDatePattern, culture);
            case 'T':
                return Custom(value, culture.longTimePattern, culture);
            case 't':
                return Custom(value, WithoutSeconds(culture.longTimePattern), culture);
            case 's':
                // The quoted ":" is written as it stands; unquoted, it would become the culture's
                // time separator.
                return Custom(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", culture);
            case 'u':
                // The "Z" is literal text, and the value is not converted to UTC here.
                return Custom(value, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", culture);
            case 'o':
            case 'O':
                return value.ToRoundTripString();
            default:
                return std::nullopt;
        }
    }
    if (format.empty()) return Custom(value, culture.GeneralDateTimePattern(), culture);
    return Custom(value, format, culture);
}

std::optional<DateTime> DateTimeFormat::Parse(std::string_view text, const CultureInfo& culture) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (std::optional<DateTime> roundTrip = DateTime::ParseRoundTrip(text)) return roundTrip;
    DateTimeKind kind = DateTimeKind::Unspecified;
    // The patterns below have no place for "Z", so it is taken off here and remembered as the
    // kind.
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) {
        kind = DateTimeKind::Utc;
        text.remove_suffix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    }
    const CultureInfo& invariant = CultureInfo::Invariant();
    // The culture's own patterns come before the invariant ones because the same text can fit
    // both: "01/02/2024 10:00:00" is 1 February for fr-FR but 2 January for the invariant culture.
    const struct {
        std::string pattern;
        const CultureInfo& culture;
    } candidates[] = {
        {culture.GeneralDateTimePattern(), culture},
        {culture.shortDatePattern + " " + WithoutSeconds(culture.longTimePattern), culture},
        {culture.shortDatePattern, culture},
        {invariant.GeneralDateTimePattern(), invariant},
        {"yyyy'-'MM'-'dd HH':'mm':'ss", invariant},
        {"yyyy'-'MM'-'dd'T'HH':'mm':'ss", invariant},
        {"yyyy'-'MM'-'dd", invariant},
    };
    for (const auto& candidate : candidates) {
        // Fresh for each candidate, since a failed Match may already have written some fields. The
        // first pattern that fits decides: if Build then finds a field out of range, the result is
        // nullopt and the rest are not tried.
        Fields fields;
        if (Match(text, candidate.pattern, candidate.culture, fields)) return Build(fields, kind);
    }
    return std::nullopt;
}
