#pragma once
#include <string>
#include <string_view>

class StringUtility {
public:
    // True when both are empty, else exact equality.
    static bool IsEqual(std::string_view left, std::string_view right) { return left == right; }
    // Removes trailing white space in place and returns the text.
    static std::string& TrimEnd(std::string& sb);
};
