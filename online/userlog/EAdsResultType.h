#pragma once
#include <cstdint>

namespace UserLog::WebAPI {

// How an advertisement request ended, as the analytics record carries it.
enum class EAdsResultType : uint8_t { None = 0, Success = 1, Failure_NotRefill = 2, Failure_UserCancel = 3, Failure_Unknown = 4 };

}  // namespace UserLog::WebAPI
