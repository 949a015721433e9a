#pragma once
#include <cstdint>

namespace UserLog::WebAPI {

// The rewarded advertisement kinds; screens pass one when they ask for an advertisement and the
// same value goes into the analytics record.
enum class EAdsType : uint8_t { None = 0, OfflineRewardDouble = 1, RewardBooster = 2, CoinNowReward = 3, GemNowReward = 4 };

}  // namespace UserLog::WebAPI
