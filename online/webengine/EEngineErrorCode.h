#pragma once
#include <cstdint>

namespace YARQ::WebEngine::NetworkCommon {

// Why the web-protocol client reports a failure; a server's error notice carries its own code.
enum class EEngineErrorCode : int32_t {
    SUCCESS = 0,
    UNKNOWN = -1,
    INVALID = -2,
    CANNOT_SENDING_MESSAGE = -3,
    FAILED_PROCESS_MESSAGE = -4,
    FAILED_SENDING_MESSAGE = -5,
    OVER_RESEND_COUNT = -6,
    CANNOT_CONNECT_SERVER = -7,
};

}  // namespace YARQ::WebEngine::NetworkCommon
