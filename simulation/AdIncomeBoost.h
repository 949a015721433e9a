#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"

// The advertisement income boost of the running game: the seconds of boosted income left, the
// gauge's maximum and the rate shown for it. Each advertisement watched adds minutes up to a cap;
// the ends of the boost and of its gauge are kept in the preferences "AdBoost" and "AdBoostMax"
// (UTC, "yyyy-MM-dd HH:mm:ss"), so a boost goes on across a restart. Held by the Stage and run
// down by its clock (AdIncomeBoostClock, on the boost button, so only while the button is shown);
// the order payment asks it whether the boost runs, and the main screen's boost button
// (BtnAdBoost) shows it and starts it after an advertisement. See docs/main-screen.md.
class AdIncomeBoost {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
    static constexpr const char* AdBoostKey = "AdBoost";
    static constexpr const char* AdBoostMaxKey = "AdBoostMax";

    // Seconds of boost left; 0 or less: no boost (-1 until the first one).
    float RewardIntervalTime = -1;
    // The gauge's maximum in seconds.
    float maxRewardIntervalTime = 0;
    // The rate shown for the boost: the collection's boost value / 100, as last read.
    float AddRate = 1;

    // The running game's boost (the Stage's); nothing without a Stage.
    static AdIncomeBoost* Running();

    bool IsBoosting() const { return RewardIntervalTime > 0; }
    // Boosting at a rate above 1: payments are multiplied.
    bool IsBoost() const { return IsBoosting() && AddRate > 1; }
    float GetRate() const { return IsBoosting() ? AddRate : 1; }
    // Reads the rate again from the collection's boost bonus.
    void ReadRate();
    // The payment for a price: while the boost runs, price x (v + a) / 100 in single precision,
    // v the collection's boost value and a its level part (so the level part counts twice: the
    // rate shown is v / 100); else the price.
    BigDecimal Pay(const BigDecimal& price) const;
    // One advertisement's boost: the seconds added to what is left (a boost not running starts
    // from 0), at most capMinutes x 60; the gauge maximum is the next multiple of capMinutes taken
    // as seconds. Both ends are stored.
    void Add(float seconds, float capMinutes);
    // The boost left by the stored ends (at most capMinutes x 60 each); nothing stored or its end
    // passed: the boost as it was.
    void Restore(float capMinutes);
    // Runs the boost down by the frame's seconds.
    void RunDown(float seconds);
    // Whether the last run-down ended the boost (the button plays its end animation then).
    bool EndedInLastRunDown() const { return _endedInLastRunDown; }
    // No boost, as before the first one; the stored ends are kept, so a Restore finds the boost
    // again. The boost button does this when it is made and when it goes: a boost runs only while
    // its button is there.
    void Forget();

    // "04m59s": whole minutes and seconds of the time left.
    static std::string TimeText(float seconds);

private:
    bool _endedInLastRunDown = false;
};
