#pragma once
#include <exception>
#include <stdexcept>
#include <string>

#include "online/webengine/EEngineErrorCode.h"

namespace YARQ::WebEngine::NetworkCommon {

// A failure of the web-protocol client with its engine error code and, optionally, the error
// that caused it.
class EngineException : public std::runtime_error {
public:
    EngineException(EEngineErrorCode code, const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), m_code(code), m_inner(std::move(inner)) {}

    EEngineErrorCode ErrorCode() const { return m_code; }
    std::exception_ptr InnerException() const { return m_inner; }

private:
    EEngineErrorCode m_code;
    std::exception_ptr m_inner;
};

}  // namespace YARQ::WebEngine::NetworkCommon
