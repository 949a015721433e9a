#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace YARQ::WebEngine::NetworkCommon {

// A build version: pre, major and minor version and a build number, written as
// "1.01.01" (ToString) or "1.01.01.000004" (ToDetailString).
struct CBuildVersion {
    uint8_t PreVersion = 0;
    uint8_t MajorVersion = 0;
    int16_t MinorVersion = 0;
    int32_t BuildNum = 0;

    // Parses "pre.major.minor[.build]"; false (nothing changed) for anything else.
    bool Create(std::string_view text);
    // The version of a text, or nothing when it does not parse.
    static std::optional<CBuildVersion> FromString(std::string_view text);
    // The explicit conversion from text: nothing for an empty text; throws
    // std::invalid_argument "Invalid BuildVersion : <text>" for one that does not read.
    static std::optional<CBuildVersion> Convert(std::string_view text);
    static CBuildVersion MinValue();
    static CBuildVersion MaxValue();
    static CBuildVersion LQABuildVersion();

    // Pre, major and minor version in one number; with the build number in the 64-bit form.
    int32_t ToInt32() const;
    int64_t ToInt64() const;

    std::string ToString() const;
    std::string ToDetailString() const;
};

}  // namespace YARQ::WebEngine::NetworkCommon
