#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Animation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"


// The advertisement income booster on the main screen. Each advertisement watched adds
// minutes of boosted income up to a cap; a gauge, a countdown and a last-minute warning show
// the time left, a configured cool-down may hold back the next use, and a queue of short clips
// plays across every ten seconds of boost. The end of the boost and of its gauge survive a
// restart in the preferences "AdBoost" and "AdBoostMax" (UTC, "yyyy-MM-dd HH:mm:ss").
class BtnAdBoost : public engine::Behaviour {
public:
    static constexpr const char* AdBoostKey = "AdBoost";
    static constexpr const char* AdBoostMaxKey = "AdBoostMax";
    static constexpr float WarningSeconds = 60;

    float AdsRevenueBoosterTimeMin = 1;
    float AdsRevenueBoosterMaxTimeMin = 10;
    float AddTimeReward = 1;
    float AddRate = 1;
    float cooltime = 0;
    float maxRewardIntervalTime = 0;
    float RewardIntervalTime = -1;
    engine::Ref<widgets::ProgressBar> slider;
    engine::Ref<engine::GameObject> goSlider;
    engine::Ref<widgets::Label> labelTime;
    engine::Ref<widgets::Label> labelRate;
    engine::Ref<widgets::Label> labelAddTime;
    engine::Ref<engine::GameObject> goRedDot;
    engine::Ref<engine::GameObject> goTime;
    engine::Ref<engine::GameObject> goBottle;
    engine::Ref<engine::GameObject> goMovie;
    engine::Ref<engine::GameObject> goFree;
    engine::Ref<engine::GameObject> goAdBoostWarning;
    int productAmount = 0;
    int maxAmount = 1;
    engine::Ref<engine::Animation> rootingAnimation;
    engine::Ref<engine::Animation> Ani;
    engine::Ref<engine::Animation> itemAutoCoinGainAnimation;
    engine::Ref<engine::GameObject> fxCompleteCharge;
    // Clips of itemAutoCoinGainAnimation, by name.
    std::string endWaitingClip;
    std::string startWaitingClip;
    std::vector<std::string> waitingClips;

    static constexpr auto Fields() {
        using B = BtnAdBoost;
        return engine::FieldList(
            engine::F("AdsRevenueBoosterTimeMin", &B::AdsRevenueBoosterTimeMin),
            engine::F("AdsRevenueBoosterMaxTimeMin", &B::AdsRevenueBoosterMaxTimeMin),
            engine::F("AddTimeReward", &B::AddTimeReward), engine::F("AddRate", &B::AddRate),
            engine::F("cooltime", &B::cooltime), engine::F("maxRewardIntervalTime", &B::maxRewardIntervalTime),
            engine::F("RewardIntervalTime", &B::RewardIntervalTime), engine::F("slider", &B::slider),
            engine::F("goSlider", &B::goSlider), engine::F("labelTime", &B::labelTime),
            engine::F("labelRate", &B::labelRate), engine::F("labelAddTime", &B::labelAddTime),
            engine::F("goRedDot", &B::goRedDot), engine::F("goTime", &B::goTime), engine::F("goBottle", &B::goBottle),
            engine::F("goMovie", &B::goMovie), engine::F("goFree", &B::goFree),
            engine::F("goAdBoostWarning", &B::goAdBoostWarning), engine::F("productAmount", &B::productAmount),
            engine::F("maxAmount", &B::maxAmount), engine::F("rootingAnimation", &B::rootingAnimation),
            engine::F("Ani", &B::Ani), engine::F("itemAutoCoinGainAnimation", &B::itemAutoCoinGainAnimation),
            engine::F("fxCompleteCharge", &B::fxCompleteCharge), engine::F("endWaitingClip", &B::endWaitingClip),
            engine::F("startWaitingClip", &B::startWaitingClip), engine::F("waitingClips", &B::waitingClips));
    }

    // Reads the two minute values of the configuration, then Init().
    void UpdateBtn();
    // The minutes one advertisement adds and the rate, with the collection bonuses.
    void Init();
    // One boost: after a watched advertisement, or free at tutorial step 27.
    void ShowAd();
    // "AdBoostCoolTime" (1/10000 s, default -10000) in whole seconds.
    static float SetCoolTime();
    float GetRate() const { return IsBoosting() ? AddRate : 1; }
    bool IsBoosting() const { return RewardIntervalTime > 0; }
    bool IsCanUseBoost() const { return cooltime <= 0; }
    void UpdateFree();
    void SetCoinBtn(engine::DateTime time);
    void CheckFullChargeFX();
    // "04m59s": whole minutes and seconds of the time left.
    static std::string TimeText(float seconds);
    // The fixed text form of the two preferences, and its reading (unreadable: the earliest
    // time, so nothing is left of it).
    static std::string FixedForm(engine::DateTime utc);
    static engine::DateTime ReadFixedForm(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void PlayWaitingClip();

    engine::DateTime productEndTime;
    std::deque<std::pair<int, std::string>> waitingAnimQueue;
};
