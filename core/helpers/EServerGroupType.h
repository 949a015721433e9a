#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace YARQ::WebEngine::NetworkCommon {

// The server group a client is put in by the resource server.
enum class EServerGroupType : int32_t { None = 0, Dev = 1, QA = 2, Review = 3, Release = 4, LQA = 5, Max = 6 };

inline constexpr std::array<std::string_view, 7> kServerGroupTypeNames = {"None",    "Dev", "QA", "Review",
                                                                          "Release", "LQA", "Max"};

inline std::string_view ToString(EServerGroupType type) {
    auto index = static_cast<size_t>(type);
    return index < kServerGroupTypeNames.size() ? kServerGroupTypeNames[index] : std::string_view{};
}

// A value name in exact case ("Release").
inline std::optional<EServerGroupType> ServerGroupTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kServerGroupTypeNames.size(); ++i)
        if (kServerGroupTypeNames[i] == name) return static_cast<EServerGroupType>(i);
    return std::nullopt;
}

}  // namespace YARQ::WebEngine::NetworkCommon
