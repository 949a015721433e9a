#pragma once
#include <cstdint>

namespace UserLog::WebAPI {

// The kind of a user-log record; its name is also the last segment of the address it is
// posted to.
enum class EUserLogType : uint8_t { None = 0, Login = 1, TenMinRetention = 2, Funnel = 3, ADS = 4, RestUpgrade = 5, Collection = 6 };

// The name of a kind ("Login", "ADS", ...); "None" for a value outside the list.
const char* UserLogTypeName(EUserLogType type);

// The platform of the device.
enum class EOSType : uint8_t { None = 0, Google = 1, Apple = 2 };

// The user-log server's answer codes.
enum class EErrorCode : int32_t { INVALID = -100, WEB_ERROR = -99, DATABASE_ERROR = -98, SUCCESS = 0 };

// The name of a code ("INVALID", ...), or nullptr for a number without a name.
const char* ErrorCodeName(EErrorCode code);

}  // namespace UserLog::WebAPI
