/*
 * Keeps the next due time in the preferences: StoreNext writes it and IsDue compares it with the
 * UTC clock.
 */
#include "ui/screens/CheckAgeAgainTime.h"

#include <optional>

#include "platform/engine/Clock.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/PlayerPrefs.h"
#include "refdata/DataManager.h"
#include "core/formatting/StoredTime.h"

void CheckAgeAgainTime::StoreNext() {
    const int months = DataManager::Instance().GetCommonConfig<int>("CheckAgeAgain");
    StoredTime::Store(playerprefs_key, engine::Clock::UtcNow().AddMonths(months));
}

bool CheckAgeAgainTime::IsDue() {
    // Nothing stored means not due; this must come before Read, whose empty result counts as due.
    if (engine::PlayerPrefs::GetString(playerprefs_key, "").empty()) return false;
    const std::optional<engine::DateTime> due = StoredTime::Read(playerprefs_key);
    return !due || engine::Clock::UtcNow() >= *due;
}
