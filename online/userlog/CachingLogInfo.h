#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "online/userlog/CUserLog.h"

namespace UserLog::WebAPI {

// What a cached record keeps and how it is rebuilt. A cache line is the Base64 text of a JSON
// object holding the record's kind ("Kind", its user-log type), "LoggingTime" and the kind's
// own values by name. Not kept: the player ID, the platform and the login's language and
// device, which are taken again when the record is rebuilt.
class CachingLogInfo {
public:
    // What a rebuilt record gets at replay time.
    struct Now {
        int64_t pid = 0;
        std::string language;
        std::string device;
    };

    // The line of a record; nullopt for a kind the cache does not hold.
    static std::optional<std::string> Encode(const CUserLog& record);
    // The record of a line; throws std::invalid_argument for a line that does not decode.
    static std::unique_ptr<CUserLog> ConvertUserLog(const std::string& line, const Now& now);
};

}  // namespace UserLog::WebAPI
