#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"

// What the timeline tells a reader of the restaurant beside the per-frame lines: one line for
// each level-up, purchase, opened box, stage change and claimed reward, each ending with the
// coins of the running stage after it (or the account's gems, where gems moved), and the
// coins the restaurants earned since the process started, by source, for the quit summary.
// The lines are listed in docs/flow.md.
class StageTimeline {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
    enum class Source { Customers, Tips, OfflineEarnings, InstantRewards };

    // Counts coins earned, each amount rounded up as the balance takes it.
    static void Earned(Source source, const BigDecimal& coins);
    static BigDecimal EarnedFrom(Source source);
    // Logs "<what>; coins <the running stage's coins>".
    static void WithCoins(const std::string& what);
    // Logs "<what>; gems <the account's gems>".
    static void WithGems(const std::string& what);
    // "<total> coins earned (customers <a>, tips <b>, offline earnings <c>, instant rewards <d>)".
    static std::string EarnedText();
    // Forgets the counts (a test's fresh start).
    static void Reset();
};
