/*
 * Counts boosted seconds down in memory and stores their end as a UTC time, so the time left can
 * be worked out again after a restart. Add extends the countdown and stores both ends, Restore
 * rebuilds it from them, and RunDown shortens it without touching the preferences.
 */
#include "simulation/AdIncomeBoost.h"

#include <algorithm>
#include <cmath>

#include "core/formatting/StoredTime.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "simulation/CollectionManager.h"
#include "simulation/Stage.h"

// Null without a Stage, so callers check the result before use.
AdIncomeBoost* AdIncomeBoost::Running() {
    Stage* stage = Stage::Instance_noneCreate();
    return stage ? &stage->AdIncomeBoost() : nullptr;
}

void AdIncomeBoost::ReadRate() {
    AddRate = CollectionManager::Instance().GetValue(CollectionManager::ConditionType::eAdIncomeBoost) / 100;
}

// AddRate, as last read by ReadRate, only decides whether to multiply; the factor itself is read
// from the collection at each call.
AdIncomeBoost::BigDecimal AdIncomeBoost::Pay(const BigDecimal& price) const {
    if (!IsBoost()) return price;
    CollectionManager& collection = CollectionManager::Instance();
    const float v = collection.GetValue(CollectionManager::ConditionType::eAdIncomeBoost);
    const float a = collection.GetAddedValue(CollectionManager::ConditionType::eAdIncomeBoost);
    return price * BigDecimal((v + a) / 100);
}

void AdIncomeBoost::Add(float seconds, float capMinutes) {
    // An idle boost holds -1, which max lifts to 0 so that no added second is lost.
    RewardIntervalTime = std::min(std::max(RewardIntervalTime, 0.0f) + seconds, capMinutes * 60);
    maxRewardIntervalTime = 0;
    // With a cap of 30 minutes and 250 seconds left, ceil(8.33) x 30 gives a gauge of 270; a cap
    // of 0 never reaches the division.
    if (capMinutes > 0 && RewardIntervalTime > 0)
        maxRewardIntervalTime = std::ceil(RewardIntervalTime / capMinutes) * capMinutes;
    const engine::DateTime now = engine::Clock::UtcNow();
    StoredTime::StoreFixed(AdBoostKey, now.Add(engine::TimeSpan::FromSeconds(RewardIntervalTime)));
    StoredTime::StoreFixed(AdBoostMaxKey, now.Add(engine::TimeSpan::FromSeconds(maxRewardIntervalTime)));
    engine::PlayerPrefs::Save();
}

void AdIncomeBoost::Restore(float capMinutes) {
    maxRewardIntervalTime = 0;
    const std::optional<engine::DateTime> boostEnd = StoredTime::ReadFixed(AdBoostKey);
    const std::optional<engine::DateTime> gaugeEnd = StoredTime::ReadFixed(AdBoostMaxKey);
    if (!boostEnd || !gaugeEnd) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    const float cap = capMinutes * 60;
    const double left = (*boostEnd - now).totalSeconds();
    if (left > 0) RewardIntervalTime = static_cast<float>(std::min<double>(left, cap));
    if (RewardIntervalTime <= 0) return;
    const double gaugeLeft = (*gaugeEnd - now).totalSeconds();
    if (gaugeLeft > 0) maxRewardIntervalTime = static_cast<float>(std::min<double>(gaugeLeft, cap));
}

void AdIncomeBoost::RunDown(float seconds) {
    _endedInLastRunDown = false;
    // An idle boost leaves here, so the ended flag is true only for the one run-down that reaches
    // 0.
    if (!(RewardIntervalTime > 0)) return;
    RewardIntervalTime -= seconds;
    if (RewardIntervalTime > 0) return;
    RewardIntervalTime = 0;
    _endedInLastRunDown = true;
}

void AdIncomeBoost::Forget() {
    _endedInLastRunDown = false;
    RewardIntervalTime = -1;
    maxRewardIntervalTime = 0;
}

std::string AdIncomeBoost::TimeText(float seconds) {
    // The fraction is cut off: 299.9 becomes 299, shown as 04m59s.
    const int whole = static_cast<int>(seconds);
    return Utility::SafeStringFormat("{0:00}m{1:00}s", whole / 60, whole % 60);
}
