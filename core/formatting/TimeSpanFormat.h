#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/formatting/CultureInfo.h"
#include "platform/engine/TimeSpan.h"

// Time-span text. Standard formats: "" and "c" ([-][d.]hh:mm:ss[.fffffff]) and "g"
// ([-][d:]h:mm:ss[.FFFFFFF], with the culture's decimal separator). Custom formats: d..dddddddd
// (days), h hh, m mm, s ss, f..fffffff, F..FFFFFFF, quoted literals and "\" escapes; any other
// character must be quoted or escaped ("mm\:ss\.fff"). Custom formats show no sign.
class TimeSpanFormat {
public:
    // nullopt for a malformed format.
    static std::optional<std::string> Format(engine::TimeSpan value, std::string_view format,
                                             const CultureInfo& culture);
};
