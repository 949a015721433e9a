#include "ui/screens/BtnAdBoost.h"

#include <cmath>

#include "core/formatting/CultureInfo.h"
#include "core/formatting/DateTimeFormat.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "core/singletons/CSingleton.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "refdata/CReferenceManager.h"
#include "refdata/DataManager.h"
#include "simulation/CollectionManager.h"
#include "simulation/TutorialManager.h"
#include "ui/screens/TransformUtility.h"

namespace {

using Step = TutorialManager::eTutorialStep;
constexpr const char* FixedPattern = "yyyy-MM-dd HH:mm:ss";

const YARQ::ReferenceTable::CReferenceManager& References() {
    return YARQ::Engine::Utility::CSingleton<YARQ::ReferenceTable::CReferenceManager>::Instance();
}

bool AtStep(Step step) { return TutorialManager::Instance().GetTutorialStep() == static_cast<int>(step); }

}  // namespace

void BtnAdBoost::UpdateBtn() {
    AdsRevenueBoosterTimeMin = static_cast<float>(DataManager::Instance().GetCommonConfig<int>("AdsRevenueBoosterTimeMin"));
    AdsRevenueBoosterMaxTimeMin =
        static_cast<float>(DataManager::Instance().GetCommonConfig<int>("AdsRevenueBoosterMaxTimeMin"));
    Init();
}

void BtnAdBoost::Init() {
    CollectionManager& collection = CollectionManager::Instance();
    const float bonus = collection.GetAddedValue(CollectionManager::ConditionType::eAdIncomeBoostTime);
    AddTimeReward = AdsRevenueBoosterTimeMin * (1 + bonus / 100);
    GameObjectUtility::SafeTextFormat(labelAddTime.get(), "+{0}M", AddTimeReward);
    AddRate = collection.GetValue(CollectionManager::ConditionType::eAdIncomeBoost) / 100;
    GameObjectUtility::SafeTextFormat(labelRate.get(), "x{0}", AddRate);
    GameObjectUtility::SafeSetActive(goTime, RewardIntervalTime > 0);
}

float BtnAdBoost::SetCoolTime() {
    return static_cast<float>(References().FindRefCommonConfig("AdBoostCoolTime", -10000) / 10000);
}

std::string BtnAdBoost::TimeText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return Utility::SafeStringFormat("{0:00}m{1:00}s", whole / 60, whole % 60);
}

std::string BtnAdBoost::FixedForm(engine::DateTime utc) {
    return DateTimeFormat::Format(utc, FixedPattern, CultureInfo::Invariant()).value_or(std::string());
}

engine::DateTime BtnAdBoost::ReadFixedForm(const std::string& text) {
    const std::optional<engine::DateTime> read = DateTimeFormat::Parse(text, CultureInfo::Invariant());
    if (!read) return engine::DateTime::MinValue();
    return engine::DateTime::SpecifyKind(*read, engine::DateTimeKind::Utc);
}

void BtnAdBoost::ShowAd() {
    cooltime = SetCoolTime();
    const float cap = AdsRevenueBoosterMaxTimeMin * 60;
    // A boost that is not running starts from nothing, so the first one lasts its full time.
    RewardIntervalTime = std::min(std::max(RewardIntervalTime, 0.0f) + AddTimeReward * 60, cap);
    maxRewardIntervalTime = 0;
    if (AdsRevenueBoosterMaxTimeMin > 0 && RewardIntervalTime > 0)
        maxRewardIntervalTime = std::ceil(RewardIntervalTime / AdsRevenueBoosterMaxTimeMin) * AdsRevenueBoosterMaxTimeMin;
    const engine::DateTime now = engine::Clock::UtcNow();
    engine::PlayerPrefs::SetString(AdBoostKey, FixedForm(now.Add(engine::TimeSpan::FromSeconds(RewardIntervalTime))));
    engine::PlayerPrefs::SetString(AdBoostMaxKey, FixedForm(now.Add(engine::TimeSpan::FromSeconds(maxRewardIntervalTime))));
    engine::PlayerPrefs::Save();
    if (AtStep(Step::eShowAdBoost)) {
        TutorialManager::Instance().SetTutorialStep(Step::eActiveAdBoost, 0);
        UpdateFree();
    }
}

void BtnAdBoost::UpdateFree() {
    const bool free = AtStep(Step::eShowAdBoost);
    GameObjectUtility::SafeSetActive(goFree, free);
    GameObjectUtility::SafeSetActive(goMovie, !free);
}

void BtnAdBoost::OnEnable() {
    UpdateFree();
    SetCoinBtn(engine::Clock::Now());
    CheckFullChargeFX();
}

void BtnAdBoost::OnDisable() { StopAllCoroutines(); }

void BtnAdBoost::Start() {
    maxRewardIntervalTime = 0;
    const std::string boostEnd = engine::PlayerPrefs::GetString(AdBoostKey, "");
    const std::string gaugeEnd = engine::PlayerPrefs::GetString(AdBoostMaxKey, "");
    if (boostEnd.empty() || gaugeEnd.empty()) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    const float cap = AdsRevenueBoosterMaxTimeMin * 60;
    const double left = (ReadFixedForm(boostEnd) - now).totalSeconds();
    if (left > 0) RewardIntervalTime = static_cast<float>(std::min<double>(left, cap));
    if (RewardIntervalTime <= 0) return;
    const double gaugeLeft = (ReadFixedForm(gaugeEnd) - now).totalSeconds();
    if (gaugeLeft > 0) maxRewardIntervalTime = static_cast<float>(std::min<double>(gaugeLeft, cap));
}

void BtnAdBoost::Update() {
    float& t = RewardIntervalTime;
    if (t > 0) {
        GameObjectUtility::SafeSetActive(goSlider, true);
        t -= engine::Time::deltaTime();
        if (t <= 0) {
            t = 0;
            GameObjectUtility::SafeSetActive(goSlider, false);
            if (engine::Animation* end = Ani.get()) end->Play();
        } else {
            GameObjectUtility::SafeSetActive(goAdBoostWarning, t <= WarningSeconds);
            if (maxRewardIntervalTime > 0)
                if (widgets::ProgressBar* gauge = slider.get()) gauge->SetValue(t / maxRewardIntervalTime);
        }
    } else {
        GameObjectUtility::SafeSetActive(goSlider, false);
    }
    if (widgets::Label* label = labelTime.get()) {
        GameObjectUtility::SafeSetActive(goTime, t > 0);
        if (t > 0) label->text = TimeText(t);
    }
    if (cooltime >= 0) cooltime -= engine::Time::deltaTime();
    if (goSlider && goRedDot) {
        const bool shown = SetCoolTime() <= 0 ? !goSlider->activeSelf() : cooltime <= 0;
        GameObjectUtility::SafeSetActive(goRedDot, shown);
    }
    const int w = static_cast<int>(t);
    const float f = 1 - static_cast<float>(w % 10) / 10;
    if (f > 0.9f) {
        SetCoinBtn(engine::Clock::Now());
        return;
    }
    const int k = static_cast<int>(std::floor(f * static_cast<float>(waitingClips.size())));
    if (waitingAnimQueue.empty()) return;
    if (waitingAnimQueue.front().first == k) {
        PlayWaitingClip();
        return;
    }
    while (!waitingAnimQueue.empty() && waitingAnimQueue.front().first < k) PlayWaitingClip();
}

void BtnAdBoost::PlayWaitingClip() {
    if (engine::Animation* animation = itemAutoCoinGainAnimation.get()) animation->Play(waitingAnimQueue.front().second);
    waitingAnimQueue.pop_front();
}

void BtnAdBoost::SetCoinBtn(engine::DateTime time) {
    productEndTime = time;
    waitingAnimQueue.clear();
    for (size_t i = 0; i < waitingClips.size(); ++i) waitingAnimQueue.emplace_back(static_cast<int>(i), waitingClips[i]);
}

void BtnAdBoost::CheckFullChargeFX() {
    if (productAmount == maxAmount) {
        if (engine::Animation* rooting = rootingAnimation.get()) rooting->Play();
        if (engine::Animation* waiting = itemAutoCoinGainAnimation.get(); waiting && !waiting->IsPlaying(endWaitingClip))
            waiting->Play(endWaitingClip);
        GameObjectUtility::SafeSetActive(fxCompleteCharge, true);
        if (fxCompleteCharge)
            if (auto* particles = fxCompleteCharge->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
        return;
    }
    if (!waitingAnimQueue.empty()) PlayWaitingClip();
    if (engine::Animation* rooting = rootingAnimation.get()) {
        TransformUtility::Reset(rooting->transform(), TransformUtility::Space::Self, false);
        rooting->Stop();
    }
    GameObjectUtility::SafeSetActive(fxCompleteCharge, false);
}
