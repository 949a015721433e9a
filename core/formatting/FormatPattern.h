#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Pieces shared by the pattern-driven formats (date-times, time spans).
class FormatPattern {
public:
    // `value` in decimal digits, padded on the left with zeros to `width`.
    static std::string Padded(int64_t value, int width) {
        std::string digits = std::to_string(value);
        if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        return digits;
    }
    // How many times the character at `i` repeats from `i` on ("yyyy" gives 4).
    static int RunLength(std::string_view format, std::size_t i) {
        std::size_t j = i;
        while (j < format.size() && format[j] == format[i]) ++j;
        return static_cast<int>(j - i);
    }
};
