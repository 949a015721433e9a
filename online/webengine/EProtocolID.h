#pragma once
#include <cstdint>
#include <string>

namespace YARQ::WebEngine::NetworkCommon {

// A protocol number: negative for the library's system protocols, positive for the
// application's content protocols, 0 for neither.
enum class EProtocolID : int32_t { None = 0, Max = 2147483647 };

// The ID as an enumeration text: "None", "Max", else the decimal number.
inline std::string ToString(EProtocolID id) {
    if (id == EProtocolID::None) return "None";
    if (id == EProtocolID::Max) return "Max";
    return std::to_string(static_cast<int32_t>(id));
}

constexpr bool IsSystemProtocol(EProtocolID id) { return static_cast<int32_t>(id) < 0; }
constexpr bool IsContentsProtocol(EProtocolID id) { return static_cast<int32_t>(id) > 0; }

}  // namespace YARQ::WebEngine::NetworkCommon
