/*
 * Runs one dish through its timers, its special draw and its payment. CookStart and EatStart load
 * the same pair of timer fields, RemainTime counts them down, and Cooking only checks whether the
 * countdown is over, so something must call RemainTime for cooking to end. SetEatDirect cuts the
 * eating timer short and changes the price, so it has to come before PayForFood to affect what is
 * earned.
 */
#include "simulation/Order.h"

#include <algorithm>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "core/singletons/CSingleton.h"
#include "refdata/CommonConfigValue.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"

namespace {

using YARQ::ReferenceTable::CommonConfigValue;

constexpr int kEatPauseStep = static_cast<int>(TutorialManager::eTutorialStep::eClickToEat);

const CommonConfigValue<int> kManagerPerfectCookingProb("ManagerPerfectCookingProb", 0);
const CommonConfigValue<int> kStaffPerfectCookingProb("StaffPerfectCookingProb", 0);

int PerfectCookingProb(CatType type) {
    switch (type) {
        case CatType::Master: return kManagerPerfectCookingProb.Get();
        case CatType::Chef:
        case CatType::Waiter: return kStaffPerfectCookingProb.Get();
        default: return 0;
    }
}

float EatTime() {
    const Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->GetEatTime() : 0.0f;
}

}  // namespace

// A negative count is raised to 0 before the cast, since size_t would turn -1 into an enormous
// length.
Order::Order(int menuID_, int count) : menuID(menuID_), orderList(static_cast<size_t>(std::max(0, count)), menuID_) {}

void Order::CookStart(CatType type, bool IsTired) {
    const int p = PerfectCookingProb(type);
    // The probability is in parts per million: p = 50000 passes about 5% of draws. Up to and
    // including the eChapter2Complete step no number is drawn at all.
    if (p > 0 && TutorialManager::Instance().GetTutorialStep() > static_cast<int>(TutorialManager::eTutorialStep::eChapter2Complete) &&
        static_cast<float>(p) >= engine::Random::Range(0.0f, 1000000.0f))
        isSpecial = true;
    const Stage* stage = Stage::Instance_noneCreate();
    float t = stage ? stage->GetCookingTime(menuID) : 0.0f;
    if (IsTired && stage) t *= stage->GetTiredDebuffRate();
    cookTimeSec = cookCompleteTime = t;
    state = State::Cook;
}

void Order::Cooking() {
    if (cookCompleteTime <= 0) state = State::CookEnd;
}

float Order::RemainTime() {
    // At the tutorial's eating step the timer stops once 60% or less is left, e.g. at 6 of 10
    // seconds, and waits there for the tap.
    if (state == State::Eat && TutorialManager::Instance().GetTutorialStep() == kEatPauseStep &&
        cookCompleteTime <= 0.6f * EatTime())
        return cookCompleteTime;
    if (cookCompleteTime > 0) cookCompleteTime -= engine::Time::deltaTime();
    // A zero length returns 0 here instead of reaching the division below; the negated test
    // catches NaN too.
    if (!(cookTimeSec > 0)) return 0;
    return std::max(cookCompleteTime / cookTimeSec, 0.0f);
}

void Order::EatStart() {
    cookCompleteTime = cookTimeSec = EatTime();
    state = State::Eat;
}

void Order::SetEatDirect() {
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.GetTutorialStep() == kEatPauseStep) {
        // An earlier tap is ignored until the timer has reached the point where RemainTime holds
        // it.
        if (cookCompleteTime > 0.6f * EatTime()) return;
        tutorial.SetTutorialStep(TutorialManager::eTutorialStep::eWait6Level, 0);
    }
    cookCompleteTime = 0;
    // Every tap ends the dish, but the bonus is earned once per dish.
    if (_eatDirectApplied) return;
    _eatDirectApplied = true;
    const Stage* stage = Stage::Instance_noneCreate();
    price = price * BigDecimal(stage ? stage->GetDirectEatBonusRate() : 0.0f);
}

void Order::Consume() {
    if (!orderList.empty()) orderList.erase(orderList.begin());
    // The reservation goes with its unit: 3 units with 1 reserved become 2 with 0, so WaitCount
    // stays 2.
    if (resCount > 0) --resCount;
}

Order::BigDecimal Order::PayForFood() {
    Stage* stage = Stage::Instance_noneCreate();
    if (!stage) return price;
    const BigDecimal paid = stage->AdIncomeBoost().Pay(price);
    stage->EarnPayment(paid);
    return paid;
}

bool Order::ResServe() {
    if (resCount >= Count()) return false;
    ++resCount;
    return true;
}
