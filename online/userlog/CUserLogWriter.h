#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "online/userlog/CUserLog.h"

namespace UserLog::WebAPI {

// Posts one analytics record as JSON to "<base address>/<kind name>" and reads the server's
// answer ({"PID":..., "ErrorCode":...}). Blocking, on the caller's thread; safe from several
// threads at once. Never throws: every failure comes back as false with a text that begins
// with "URL(<base address>)".
class CUserLogWriter {
public:
    static constexpr int TimeoutSec = 10;
    // Answers are a few dozen bytes; anything far larger is refused.
    static constexpr size_t MaxAnswerBytes = 64 * 1024;

    struct CResponse {
        int64_t PID = 0;
        EErrorCode ErrorCode = EErrorCode::SUCCESS;
    };

    static void SetApiURL(const std::string& apiURL);
    static std::optional<std::string> apiURL();

    // On true, pid holds the answer's player ID and errorMessage is empty; on false,
    // errorMessage says why and pid holds the answer's ID when an answer was read, else 0.
    static bool WriteLog(const CUserLog* userLog, int64_t& pid, std::optional<std::string>& errorMessage);

    // The answer text read as a response; nullopt with the reason for anything that is not a
    // JSON object of those members.
    static std::optional<CResponse> ReadResponse(const std::string& body, std::string& error);
};

}  // namespace UserLog::WebAPI
