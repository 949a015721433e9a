#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/formatting/CultureInfo.h"
#include "core/formatting/FormatArg.h"

// Number text in a culture, by a standard format (a letter and an optional precision:
// "D5", "N0", "n2", "F1", "E3", "G", "R", "X8") or a custom one built from "0", "#", ".",
// ",", "%", "‰", "E0", quoted literals, "\" escapes and up to three ";" sections
// ("#,###,##0", "#.##", "0000000000").
//
// Rounding: halves go away from zero, on the number's decimal digits. Integers use all their
// digits; custom formats see a double as its 15 significant digits and a float as its 7;
// fixed-point standard formats ("F", "N", "E") see the exact binary value. Without a format
// a double shows the shortest text that reads back as the same double (scientific from 1E+15
// and below 1E-05), a float likewise. A value that rounds to zero shows no minus sign.
class NumberFormat {
public:
    // nullopt when the format is not valid for the value (an unknown standard letter, "D" or
    // "X" for a fraction) or the argument is no number.
    static std::optional<std::string> Format(const FormatArg& number, std::string_view format,
                                             const CultureInfo& culture);
};
