#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Animation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"


// The advertisement income booster on the main screen: it shows the simulation's boost
// (AdIncomeBoost, held by the Stage) and starts it. Each advertisement watched adds minutes of
// boosted income up to a cap; a gauge, a countdown and a last-minute warning show the time left,
// a configured cool-down may hold back the next use, and a queue of short clips plays across
// every ten seconds of boost. The boost's clock (AdIncomeBoostClock) sits just before the button on
// its object, so the boost runs down while the button is shown.
class BtnAdBoost : public engine::Behaviour {
public:
    static constexpr float WarningSeconds = 60;

    float AdsRevenueBoosterTimeMin = 1;
    float AdsRevenueBoosterMaxTimeMin = 10;
    float AddTimeReward = 1;
    float cooltime = 0;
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

    template <class B = BtnAdBoost>
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::F("AdsRevenueBoosterTimeMin", &B::AdsRevenueBoosterTimeMin),
            engine::F("AdsRevenueBoosterMaxTimeMin", &B::AdsRevenueBoosterMaxTimeMin),
            engine::F("AddTimeReward", &B::AddTimeReward), engine::F("cooltime", &B::cooltime),
            engine::F("slider", &B::slider),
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
    // The minutes one advertisement adds and the boost's rate, with the collection bonuses.
    void Init();
    // One boost: after a watched advertisement, or free at tutorial step 27.
    void ShowAd();
    // "AdBoostCoolTime" (1/10000 s, default -10000) in whole seconds.
    static float SetCoolTime();
    bool IsCanUseBoost() const { return cooltime <= 0; }
    void UpdateFree();
    // Fills the queue of waiting clips again, unless it is whole. Asked every frame between the
    // clips' runs: a queue still whole (clips are only taken from its front, and `waitingClips`
    // is a template field, not changed in play) is left as it is, inline.
    void SetCoinBtn() {
        if (waitingAnimQueue.size() != waitingClips.size()) RefillWaitingClips();
    }
    void CheckFullChargeFX();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayWaitingClip();
    void RefillWaitingClips();

    std::deque<std::pair<int, std::string>> waitingAnimQueue;
    // The whole seconds the countdown label shows, and that label.
    int _timeShown = 0;
    engine::Ref<widgets::Label> _timeLabel;
};
