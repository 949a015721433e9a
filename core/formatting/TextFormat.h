#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/formatting/CultureInfo.h"
#include "core/formatting/FormatArg.h"

// The one text formatter. Composite formats take numbered placeholders "{index[,alignment]
// [:format]}" ("{0}", "{1,-8}", "{0:n0}", "{0:#,###,##0.00}"); "{{" and "}}" are literal
// braces. A positive alignment pads on the left, a negative one on the right, counting
// characters. Numbers go through NumberFormat, date-times through DateTimeFormat, time spans
// through TimeSpanFormat; texts and flags ignore the format.
class TextFormat {
public:
    // nullopt when the format is malformed, names a missing argument or carries a format
    // that its argument does not accept.
    static std::optional<std::string> Format(std::string_view composite, std::span<const FormatArg> args,
                                             const CultureInfo& culture);

    template <class... Args>
    static std::optional<std::string> Format(std::string_view composite, const CultureInfo& culture,
                                             const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return Format(composite, std::span<const FormatArg>(list), culture);
    }

    // One argument in one format (the part after ":" in a placeholder).
    static std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view format,
                                                  const CultureInfo& culture);
};
