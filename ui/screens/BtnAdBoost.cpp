/*
 * Drives the button that extends the advertisement income boost. UpdateBtn reads the table minutes
 * and Init turns them into the reward that ShowAd hands to AdIncomeBoost; Update then polls the
 * running boost each frame for the gauge, warning, countdown, red dot and waiting clips. The boost
 * keeps its own remaining time, while the button keeps the cooldown and the clip queue. Running
 * may return null, so each use of it is guarded.
 */
#include "ui/screens/BtnAdBoost.h"

#include <cmath>

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "refdata/CommonConfigValue.h"
#include "simulation/AdIncomeBoost.h"
#include "simulation/CollectionManager.h"
#include "simulation/TutorialManager.h"
#include "ui/screens/TransformUtility.h"

namespace {

using Step = TutorialManager::eTutorialStep;

bool AtStep(Step step) { return TutorialManager::Instance().GetTutorialStep() == static_cast<int>(step); }

}  // namespace

void BtnAdBoost::UpdateBtn() {
    // Asked at every coin change: read once per change of the tables.
    static const YARQ::ReferenceTable::CommonConfigValue<int> timeMin("AdsRevenueBoosterTimeMin", 0);
    static const YARQ::ReferenceTable::CommonConfigValue<int> maxTimeMin("AdsRevenueBoosterMaxTimeMin", 0);
    AdsRevenueBoosterTimeMin = static_cast<float>(timeMin.Get());
    AdsRevenueBoosterMaxTimeMin = static_cast<float>(maxTimeMin.Get());
    Init();
}

void BtnAdBoost::Init() {
    CollectionManager& collection = CollectionManager::Instance();
    const float bonus = collection.GetAddedValue(CollectionManager::ConditionType::eAdIncomeBoostTime);
    // The bonus is a percentage: 30 minutes with a bonus of 20 give 36.
    AddTimeReward = AdsRevenueBoosterTimeMin * (1 + bonus / 100);
    GameObjectUtility::SafeTextFormat(labelAddTime.get(), "+{0}M", AddTimeReward);
    AdIncomeBoost* boost = AdIncomeBoost::Running();
    // Called before AddRate is read for the label; with no boost the label shows x1.
    if (boost) boost->ReadRate();
    GameObjectUtility::SafeTextFormat(labelRate.get(), "x{0}", boost ? boost->AddRate : 1.0f);
    GameObjectUtility::SafeSetActive(goTime, boost && boost->IsBoosting());
}

float BtnAdBoost::SetCoolTime() {
    // Asked every frame: read once per change of the tables.
    static const YARQ::ReferenceTable::CommonConfigValue<int> coolTime("AdBoostCoolTime", -10000);
    // Whole-number division, so fractions are dropped: 25000 gives 2, 9999 gives 0, and the
    // default -10000 gives -1, which Update treats as no cooldown.
    return static_cast<float>(coolTime.Get() / 10000);
}

void BtnAdBoost::ShowAd() {
    cooltime = SetCoolTime();
    // The reward is in minutes and is passed on in seconds, while the limit goes over in minutes.
    if (AdIncomeBoost* boost = AdIncomeBoost::Running()) boost->Add(AddTimeReward * 60, AdsRevenueBoosterMaxTimeMin);
    if (AtStep(Step::eShowAdBoost)) {
        // Step first, as UpdateFree reads it to choose between the free mark and the movie mark.
        TutorialManager::Instance().SetTutorialStep(Step::eActiveAdBoost, 0);
        UpdateFree();
    }
}

void BtnAdBoost::UpdateFree() {
    const bool free = AtStep(Step::eShowAdBoost);
    GameObjectUtility::SafeSetActive(goFree, free);
    GameObjectUtility::SafeSetActive(goMovie, !free);
}

// A new button starts with no boost, as a boost runs only while its button is there; its first
// frame finds a stored one again.
void BtnAdBoost::Awake() {
    if (AdIncomeBoost* boost = AdIncomeBoost::Running()) boost->Forget();
}

void BtnAdBoost::OnDestroy() {
    if (AdIncomeBoost* boost = AdIncomeBoost::Running()) boost->Forget();
}

void BtnAdBoost::OnEnable() {
    UpdateFree();
    SetCoinBtn();
    CheckFullChargeFX();
}

void BtnAdBoost::OnDisable() { StopAllCoroutines(); }

void BtnAdBoost::Start() {
    if (AdIncomeBoost* boost = AdIncomeBoost::Running()) boost->Restore(AdsRevenueBoosterMaxTimeMin);
}

void BtnAdBoost::Update() {
    const AdIncomeBoost* boost = AdIncomeBoost::Running();
    if (boost && boost->IsBoosting()) {
        GameObjectUtility::SafeSetActive(goSlider, true);
        GameObjectUtility::SafeSetActive(goAdBoostWarning, boost->RewardIntervalTime <= WarningSeconds);
        if (boost->maxRewardIntervalTime > 0)
            if (widgets::ProgressBar* gauge = slider.get())
                gauge->SetValue(boost->RewardIntervalTime / boost->maxRewardIntervalTime);
    } else {
        GameObjectUtility::SafeSetActive(goSlider, false);
        if (boost && boost->EndedInLastRunDown())
            if (engine::Animation* end = Ani.get()) end->Play();
    }
    const float t = boost ? boost->RewardIntervalTime : -1;
    if (widgets::Label* label = labelTime.get()) {
        GameObjectUtility::SafeSetActive(goTime, t > 0);
        // The countdown shows whole seconds: written out when the second or the label changes.
        if (t > 0 && (static_cast<int>(t) != _timeShown || !(labelTime == _timeLabel))) {
            label->text = AdIncomeBoost::TimeText(t);
            _timeShown = static_cast<int>(t);
            _timeLabel = labelTime;
        }
    }
    // Counts down until it falls below zero and then rests there, which the red dot reads as
    // ready.
    if (cooltime >= 0) cooltime -= engine::Time::deltaTime();
    // Each looked up once: nothing between the lookups and the use can take them away.
    engine::GameObject* sliderObject = goSlider.get();
    if (engine::GameObject* redDot = sliderObject ? goRedDot.get() : nullptr) {
        // With no cooldown the dot shows while the gauge is hidden, which was settled earlier in
        // this frame; otherwise it waits for cooltime to run out.
        const bool shown = SetCoolTime() <= 0 ? !sliderObject->activeSelf() : cooltime <= 0;
        GameObjectUtility::SafeSetActive(redDot, shown);
    }
    const int w = static_cast<int>(t);
    // The last digit of the remaining seconds sets the place in a ten-second cycle: 37 gives 0.3,
    // and with 5 clips k is 1. A digit of 0 gives 1 and, like the -1 of no boost (1.1), goes to
    // SetCoinBtn.
    const float f = 1 - static_cast<float>(w % 10) / 10;
    if (f > 0.9f) {
        SetCoinBtn();
        return;
    }
    const int k = static_cast<int>(std::floor(f * static_cast<float>(waitingClips.size())));
    if (waitingAnimQueue.empty()) return;
    // A clip plays once, when k reaches its index; clips that were passed over are played and
    // dropped by the loop below.
    if (waitingAnimQueue.front().first == k) {
        PlayWaitingClip();
        return;
    }
    while (!waitingAnimQueue.empty() && waitingAnimQueue.front().first < k) PlayWaitingClip();
}

// The queue must not be empty; the clip is dropped even if there is no animation to play it.
void BtnAdBoost::PlayWaitingClip() {
    if (engine::Animation* animation = itemAutoCoinGainAnimation.get()) animation->Play(waitingAnimQueue.front().second);
    waitingAnimQueue.pop_front();
}

void BtnAdBoost::RefillWaitingClips() {
    waitingAnimQueue.clear();
    for (size_t i = 0; i < waitingClips.size(); ++i) waitingAnimQueue.emplace_back(static_cast<int>(i), waitingClips[i]);
}

void BtnAdBoost::CheckFullChargeFX() {
    if (productAmount == maxAmount) {
        if (engine::Animation* rooting = rootingAnimation.get()) rooting->Play();
        // Left alone if already playing, so repeated checks do not restart it.
        if (engine::Animation* waiting = itemAutoCoinGainAnimation.get(); waiting && !waiting->IsPlaying(endWaitingClip))
            waiting->Play(endWaitingClip);
        GameObjectUtility::SafeSetActive(fxCompleteCharge, true);
        if (fxCompleteCharge)
            if (auto* particles = fxCompleteCharge->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
        return;
    }
    // Not full: one clip moves the queue on, whatever k Update has reached.
    if (!waitingAnimQueue.empty()) PlayWaitingClip();
    if (engine::Animation* rooting = rootingAnimation.get()) {
        TransformUtility::Reset(rooting->transform(), TransformUtility::Space::Self, false);
        rooting->Stop();
    }
    GameObjectUtility::SafeSetActive(fxCompleteCharge, false);
}
