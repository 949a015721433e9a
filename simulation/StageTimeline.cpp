/*
 * Keeps one running total per coin source for the whole process and writes log lines that end with
 * a balance.
 */
#include "simulation/StageTimeline.h"

#include <array>

#include "online/services/AccountManager.h"
#include "platform/engine/Log.h"
#include "simulation/Stage.h"

namespace {

// In the order of Source, whose value is the index here and in Totals(); a new source needs its
// name at the same place.
constexpr std::array<const char*, 4> kSourceNames{"customers", "tips", "offline earnings", "instant rewards"};

std::array<StageTimeline::BigDecimal, kSourceNames.size()>& Totals() {
    static std::array<StageTimeline::BigDecimal, kSourceNames.size()> totals;
    return totals;
}

}  // namespace

void StageTimeline::Earned(Source source, const BigDecimal& coins) {
    BigDecimal whole = coins;
    // Rounding comes before adding: two tips of 1.2 count as 2 + 2 = 4, not as 2.4 rounded up to
    // 3.
    whole.Ceiling();
    Totals()[static_cast<size_t>(source)] += whole;
}

StageTimeline::BigDecimal StageTimeline::EarnedFrom(Source source) { return Totals()[static_cast<size_t>(source)]; }

void StageTimeline::WithCoins(const std::string& what) {
    const Stage* stage = Stage::Instance_noneCreate();
    // Without a running stage a default BigDecimal is shown.
    engine::Log::Info(what + "; coins " + (stage ? stage->CurrentCoin() : BigDecimal()).ToUnitString());
}

void StageTimeline::WithGems(const std::string& what) {
    engine::Log::Info(what + "; gems " + std::to_string(AccountManager::Instance().Cash()));
}

std::string StageTimeline::EarnedText() {
    BigDecimal total;
    std::string sources;
    for (size_t i = 0; i < kSourceNames.size(); ++i) {
        total += Totals()[i];
        sources += (i ? ", " : "") + std::string(kSourceNames[i]) + " " + Totals()[i].ToPlainString();
    }
    return total.ToPlainString() + " coins earned (" + sources + ")";
}

void StageTimeline::Reset() { Totals().fill(BigDecimal()); }
