#pragma once
#include <stdexcept>
#include <string>

#include "online/gameclient/EResourceErrorCode.h"

namespace YARQ::WebEngine::NetworkCommon {

// A resource-server error with its code; the message is the given one, or the code's name.
class ResourceException : public std::runtime_error {
public:
    ResourceException(EResourceErrorCode errorCode, const std::string& message)
        : std::runtime_error(message.empty() ? ResourceErrorCodeName(errorCode) : message), ErrorCode(errorCode) {}
    EResourceErrorCode ErrorCode;
};

}  // namespace YARQ::WebEngine::NetworkCommon
