#pragma once
#include <cstdint>

namespace YARQ::WebEngine::NetworkCommon {

// Outcome of a resource-server check.
enum class EResourceErrorCode : int32_t {
    SUCCESS = 0,
    INVALID = 1,
    UNKNOWN = 2,
    NOT_FOUND_CONNECT_INFO = 100,
    MAINTENANCE_TIME = 101,
};

}  // namespace YARQ::WebEngine::NetworkCommon
