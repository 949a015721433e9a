#pragma once
#include <cstdint>
#include <string>

namespace YARQ::WebEngine::NetworkCommon {

// Outcome of a resource-server check.
enum class EResourceErrorCode : int32_t {
    SUCCESS = 0,
    INVALID = 1,
    UNKNOWN = 2,
    NOT_FOUND_CONNECT_INFO = 100,
    MAINTENANCE_TIME = 101,
};

// The code's name ("INVALID"), or its number for a value without a name.
inline std::string ResourceErrorCodeName(EResourceErrorCode code) {
    switch (code) {
        case EResourceErrorCode::SUCCESS: return "SUCCESS";
        case EResourceErrorCode::INVALID: return "INVALID";
        case EResourceErrorCode::UNKNOWN: return "UNKNOWN";
        case EResourceErrorCode::NOT_FOUND_CONNECT_INFO: return "NOT_FOUND_CONNECT_INFO";
        case EResourceErrorCode::MAINTENANCE_TIME: return "MAINTENANCE_TIME";
    }
    return std::to_string(static_cast<int32_t>(code));
}

}  // namespace YARQ::WebEngine::NetworkCommon
