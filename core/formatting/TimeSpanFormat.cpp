/*
 * Builds time-span text from the magnitude of the value, split once into days, hours, minutes,
 * seconds and leftover ticks. The named standard formats go to Standard, which adds the sign
 * itself. Any other format is walked run by run, where a run of one repeated letter selects a part
 * and its minimum digits.
 */
#include "core/formatting/TimeSpanFormat.h"

#include "core/formatting/FormatPattern.h"

using engine::TimeSpan;

namespace {

// Hours, minutes and seconds are remainders within the next larger unit, so 25 hours are held as 1
// day and 1 hour. The fraction is in ticks below one second.
struct Parts {
    int64_t days, hours, minutes, seconds, fraction;
};

Parts Split(TimeSpan value) {
    // Negating as unsigned keeps the most negative tick count well defined, where a signed
    // negation would overflow.
    const uint64_t t = value.ticks() < 0 ? 0 - static_cast<uint64_t>(value.ticks()) : static_cast<uint64_t>(value.ticks());
    const auto ticks = [](int64_t unit) { return static_cast<uint64_t>(unit); };
    return {static_cast<int64_t>(t / ticks(TimeSpan::TicksPerDay)),
            static_cast<int64_t>(t / ticks(TimeSpan::TicksPerHour) % 24),
            static_cast<int64_t>(t / ticks(TimeSpan::TicksPerMinute) % 60),
            static_cast<int64_t>(t / ticks(TimeSpan::TicksPerSecond) % 60),
            static_cast<int64_t>(t % ticks(TimeSpan::TicksPerSecond))};
}

// For 1 day, 2 hours, 3 minutes and 4.5 seconds the result is "1.02:03:04.5000000", or with
// general "1:2:03:04.5" when the culture's separator is a point.
std::string Standard(TimeSpan value, bool general, const CultureInfo& culture) {
    const Parts p = Split(value);
    std::string out = value.ticks() < 0 ? "-" : "";
    if (p.days != 0) out += std::to_string(p.days) + (general ? ":" : ".");
    out += general ? std::to_string(p.hours) : FormatPattern::Padded(p.hours, 2);
    out += ":" + FormatPattern::Padded(p.minutes, 2) + ":" + FormatPattern::Padded(p.seconds, 2);
    if (p.fraction != 0) {
        std::string digits = FormatPattern::Padded(p.fraction, 7);
        // The fraction is not zero here, so the loop stops before digits runs empty.
        if (general)
            while (digits.back() == '0') digits.pop_back();
        out += (general ? culture.numberDecimalSeparator : ".") + digits;
    }
    return out;
}

}  // namespace

std::optional<std::string> TimeSpanFormat::Format(TimeSpan value, std::string_view format, const CultureInfo& culture) {
    if (format.empty() || format == "c" || format == "t" || format == "T") return Standard(value, false, culture);
    if (format == "g") return Standard(value, true, culture);
    const Parts p = Split(value);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int n = FormatPattern::RunLength(format, i);
        switch (c) {
            case 'd':
                if (n > 8) return std::nullopt;
                out += FormatPattern::Padded(p.days, n);
                break;
            case 'h':
            case 'm':
            case 's': {
                if (n > 2) return std::nullopt;
                const int64_t part = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                out += FormatPattern::Padded(part, n);
                break;
            }
            case 'f':
            case 'F': {
                if (n > 7) return std::nullopt;
                // Extra digits are cut off, not rounded: a fraction of 1290000 ticks under "ff"
                // gives "12".
                std::string digits = FormatPattern::Padded(p.fraction, 7).substr(0, n);
                if (c == 'F')
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                const std::size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) return std::nullopt;
                out += format.substr(i + 1, end - i - 1);
                // Quotes, escapes and "%" move i themselves and continue, which skips the shared
                // advance by n below.
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) return std::nullopt;
                out += format[i + 1];
                i += 2;
                continue;
            case '%':
                // Adds nothing to the output; it lets a lone letter such as "%d" stand as a custom
                // format.
                i += 1;
                continue;
            default:
                return std::nullopt;
        }
        i += n;
    }
    return out;
}
