#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/formatting/CultureInfo.h"
#include "platform/engine/DateTime.h"

// Date-time text in a culture, and reading it back.
//
// Standard formats: "" and "G" (the culture's short date and long time), "g" (short date and
// time without seconds), "d" (short date), "T" (long time), "t" (time without seconds), "s"
// (sortable, 2024-03-01T08:05:09), "u" (2024-03-01 08:05:09Z) and "o"/"O" (round trip).
// Custom formats: d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH, m mm, s ss, f..fffffff,
// F..FFFFFFF, t tt, K, "/" (date separator), ":" (time separator), quoted literals, "\"
// escapes and "%" before a single-letter format. Day and month names are English.
class DateTimeFormat {
public:
    // nullopt for an unknown standard format.
    static std::optional<std::string> Format(engine::DateTime value, std::string_view format,
                                             const CultureInfo& culture);

    // Reads a date-time written in the culture's general pattern (with or without seconds),
    // its short date alone, the invariant general pattern, "yyyy-MM-dd HH:mm:ss" or the round-trip
    // form. Field widths are loose (1 or 2 digits), spaces are loose, letter case of the AM/PM
    // designator is ignored; a trailing "Z" makes the result UTC. nullopt when nothing fits or
    // a field is out of range.
    static std::optional<engine::DateTime> Parse(std::string_view text, const CultureInfo& culture);
};
