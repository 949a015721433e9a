#include "ui/screens/CheckAgeAgainTime.h"

#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/PlayerPrefs.h"
#include "refdata/DataManager.h"

void CheckAgeAgainTime::StoreNext() {
    const int months = DataManager::Instance().GetCommonConfig<int>("CheckAgeAgain");
    engine::PlayerPrefs::SetString(playerprefs_key, engine::Clock::UtcNow().AddMonths(months).ToRoundTripString());
}

bool CheckAgeAgainTime::IsDue() {
    const std::string stored = engine::PlayerPrefs::GetString(playerprefs_key, "");
    if (stored.empty()) return false;
    const std::optional<engine::DateTime> due = engine::DateTime::ParseRoundTrip(stored);
    return !due || engine::Clock::UtcNow() >= *due;
}
