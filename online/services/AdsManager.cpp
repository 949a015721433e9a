/*
 * Carries an advertisement request from Show to its callback. Rewarded kinds open the notice and
 * wait in Update, other kinds go straight to _Show, which records the start and stores the kind
 * and callback before LoadAds picks a format. Results come back through the SDK listener set in
 * Awake. A request is pending while _adsType is not None; EndRequest resets that before the
 * callback runs, so a success, close or failure event that arrives later just tidies the screens.
 */
#include "online/services/AdsManager.h"

#include <memory>
#include <utility>

#include "online/services/AdJustManager.h"
#include "online/services/AdsScreens.h"
#include "online/services/GDPRManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdSdk.h"
#include "refdata/DataManager.h"

const char* const AdsManager::APP_KEY = WHISK_ADS_APP_KEY;

namespace {

using EAdsType = AdsManager::EAdsType;
using EAdsResultType = AdsManager::EAdsResultType;

// Relies on the order of EAdsType: a value placed between these two would also get the notice and
// the wait.
bool IsRewardedKind(EAdsType type) { return type >= EAdsType::OfflineRewardDouble && type <= EAdsType::GemNowReward; }

// The common-configuration key that orders the two formats for a kind, or nullptr.
const char* FormatOrderKey(EAdsType type) {
    switch (type) {
        case EAdsType::OfflineRewardDouble: return "OfflineAdsType";
        case EAdsType::RewardBooster: return "BoosterAdsType";
        case EAdsType::CoinNowReward: return "InstantCoinAdsType";
        case EAdsType::GemNowReward: return "InstantGemAdsType";
        default: return nullptr;
    }
}

// Value 2: rewarded video first; anything else (1 when missing): interstitial first.
bool VideoFirst(EAdsType type) {
    const char* key = FormatOrderKey(type);
    // A kind without a key never reads the configuration and tries the interstitial first.
    if (!key) return false;
    int order = 1;
    if (!Singleton<DataManager>::Instance().GetCommonConfig<int>(key, order)) order = 1;
    return order == 2;
}

void Record(EAdsType type, EAdsResultType result) { QZRNetworkManager::Instance().SendLogAds(type, result); }

}  // namespace

void AdsManager::Awake() {
    sdk::AdSdkEvents events;
    events.rewardedVideoRewarded = {this, [this] { AdSuccessEvent(2); }};
    events.rewardedVideoClosed = {this, [this] { AdClosedEvent(); }};
    events.rewardedVideoShowFailed = {this, [this](int error) { AdFailedEvent(error); }};
    events.rewardedVideoAvailabilityChanged = {this, [this](bool available) { OnRewardedVideoAvailabilityChanged(available); }};
    events.interstitialShowSucceeded = {this, [this] { AdSuccessEvent(1); }};
    events.interstitialShowFailed = {this, [this](int error) { AdFailedEvent(error); }};
    events.interstitialClosed = {this, [this] { AdClosedEvent(); }};
    sdk::AdSdk::SetListener(std::move(events));
}

// The callbacks set in Awake capture this, so they must not stay registered once the manager is
// gone.
void AdsManager::OnDestroy() { sdk::AdSdk::ClearListener(); }

void AdsManager::OnApplicationPause(bool paused) { sdk::AdSdk::OnApplicationPause(paused); }

void AdsManager::Update() {
    if (!is_delay) {
        SetStepping(false);  // out of the frame walk until there is work again
        return;
    }
    // The frame that uses up the wait still returns, so the start comes one update later: with 0.5
    // s frames, 1.5 falls to 0 in three updates and the fourth starts the advertisement.
    if (delay_ads_time > 0) {
        delay_ads_time -= engine::Time::deltaTime();
        return;
    }
    is_delay = false;
    // Emptied before _Show, which can run the callback at once on failure; a callback that calls
    // Show again then finds the slot free and its new request is not wiped.
    AdInfo info = std::move(m_ads_info);
    m_ads_info = {};
    _Show(info.adsType, std::move(info.onComplete));
}

void AdsManager::Show(EAdsType adsType, OnComplete onComplete) {
    if (!IsRewardedKind(adsType)) {
        _Show(adsType, std::move(onComplete));
        return;
    }
    AdsScreens::Current().OpenNotice();
    // The wait gives an interstitial that is not ready time to load.
    PreInterstiailLoad();
    m_ads_info = {adsType, std::move(onComplete)};
    delay_ads_time = NoticeDelay;
    is_delay = true;
    // Update leaves the frame walk when idle; without this the wait would never count down.
    SetStepping(true);
}

void AdsManager::_Show(EAdsType adsType, OnComplete onComplete) {
    if (!IsEnabelInternet()) {
        // No request is pending yet, so nothing is recorded and the callback goes straight to the
        // failure popup.
        AdsScreens::Current().CloseNotice();
        ShowFailure(std::move(onComplete));
        return;
    }
    Record(adsType, EAdsResultType::None);
    // Must be set before PlayVideoAd: when neither format starts, AdFailedEvent runs inside that
    // call and needs both the kind and the callback.
    _adsType = adsType;
    m_onComplete = std::move(onComplete);
    interstitialSuccess = false;
    PlayVideoAd();
}

bool AdsManager::IsEnabelInternet() const {
    // The key must exist and differ from 1; a missing key or 1 counts as no network.
    int check = 0;
    if (!Singleton<DataManager>::Instance().GetCommonConfig<int>("IsCheckInternet", check) || check == 1) return false;
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void AdsManager::PlayVideoAd() {
    AdJustManager::Instance().AdButtonClick();
    LoadAds();
}

void AdsManager::LoadAds() {
    AdsScreens::Current().OpenTouchDefence();
    // The second format is tried only when the first returns false. With "BoosterAdsType" at 2, a
    // RewardBooster request tries the video and falls back to the interstitial.
    const bool started = VideoFirst(_adsType) ? (LoadRewardAds() || LoadInterstialAds())
                                              : (LoadInterstialAds() || LoadRewardAds());
    // Code 509 ends the request as Failure_NotRefill, the same path as a failure reported by the
    // SDK.
    if (!started) AdFailedEvent(NoFillCode);
}

bool AdsManager::LoadInterstialAds() {
    if (!sdk::AdSdk::IsInterstitialReady()) return false;
    sdk::AdSdk::ShowInterstitial();
    return true;
}

bool AdsManager::LoadRewardAds() {
    // Stored before the checks: if they fail, the start stays waiting for an availability event
    // until EndRequest drops it.
    m_onPlayAd = [] {
        if (sdk::AdSdk::IsRewardedVideoAvailable()) sdk::AdSdk::ShowRewardedVideo();
    };
    if (!sdk::AdSdk::isInitialized() || !m_isAvailable) return false;
    const bool showed = sdk::AdSdk::IsRewardedVideoAvailable();
    // Moved out and cleared before the call, so an availability event raised during the start
    // cannot play it a second time.
    std::function<void()> play = std::move(m_onPlayAd);
    m_onPlayAd = nullptr;
    play();
    return showed;
}

void AdsManager::PreInterstiailLoad() {
    if (!sdk::AdSdk::IsInterstitialReady()) sdk::AdSdk::LoadInterstitial();
}

void AdsManager::PreRewardAdsLoad() { (void)sdk::AdSdk::IsRewardedVideoAvailable(); }

void AdsManager::OnRewardedVideoAvailabilityChanged(bool available) {
    m_isAvailable = available;
    // A waiting start is used up by either answer: it plays when available is true and is dropped
    // when false.
    if (m_onPlayAd) {
        std::function<void()> play = std::move(m_onPlayAd);
        m_onPlayAd = nullptr;
        if (available) play();
    }
    AdsScreens::Current().CloseTouchDefence();
}

void AdsManager::AdSuccessEvent(int isInterstial) {
    if (IsPending()) {
        Record(_adsType, EAdsResultType::Success);
        // An interstitial only notes its success here and pays out in AdClosedEvent, after the
        // player closes it; a rewarded video ends the request and pays at once.
        if (isInterstial == 1) {
            interstitialSuccess = true;
        } else if (OnComplete done = EndRequest()) {
            done(true);
        }
    }
    AdNotiClose();
}

void AdsManager::AdClosedEvent() {
    // The blocker goes with the advertisement, even when its reward already ended the request.
    AdsScreens::Current().CloseTouchDefence();
    if (IsPending()) {
        // Still pending without interstitialSuccess means the advertisement closed before any
        // reward arrived, which counts as a failure. A rewarded video that already paid skips this
        // block.
        if (interstitialSuccess) {
            OnComplete done = EndRequest();
            AdsScreens::Current().CloseNotice();
            if (done) done(true);
        } else {
            Record(_adsType, EAdsResultType::Failure_Unknown);
            ShowFailure(EndRequest());
        }
    }
    AdNotiClose();
}

AdsManager::EAdsResultType AdsManager::FailureResult(int error) {
    return error == 509 || error == 526 || error == 1023 ? EAdsResultType::Failure_NotRefill
                                                        : EAdsResultType::Failure_Unknown;
}

void AdsManager::AdFailedEvent(int error) {
    if (IsPending()) {
        // Recorded before EndRequest, which resets _adsType to None.
        Record(_adsType, FailureResult(error));
        AdsScreens::Current().CloseTouchDefence();
        ShowFailure(EndRequest());
    }
    AdNotiClose();
}

void AdsManager::AdNotiClose() { AdsScreens::Current().CloseNotice(); }

AdsManager::OnComplete AdsManager::EndRequest() {
    OnComplete done = std::move(m_onComplete);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    m_onComplete = nullptr;
    _adsType = EAdsType::None;
    interstitialSuccess = false;
    // A rewarded video still waiting for availability belongs to this request: it goes too.
    m_onPlayAd = nullptr;
    return done;
}

void AdsManager::ShowFailure(OnComplete onComplete) {
    // std::function copies its target, so the callback sits behind a shared pointer: all copies of
    // report share it, and the first one to run empties it.
    auto once = std::make_shared<OnComplete>(std::move(onComplete));
    auto report = [once] {
        OnComplete done = std::move(*once);
        *once = nullptr;
        if (done) done(false);
    };
    if (!AdsScreens::Current().OpenFailure(report)) report();
}

void AdsManager::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_isAvailable = false;
    interstitialSuccess = false;
    sdk::AdSdk::SetConsent(GDPRManager::Instance().IsGDPRCountry());
    // Consent and age segment are handed over before the SDK's Init call, so they are in place
    // when it starts.
    if (IsTargetADAgree()) SetAgeSegment();
    sdk::AdSdk::ValidateIntegration();
    sdk::AdSdk::Init(APP_KEY);
    sdk::AdSdk::SetNetworkTracking(true);
}

void AdsManager::SetTargetAds() {
    if (IsTargetADAgree()) {
        // Init returns at once while this flag is set.
        m_isInit = false;
        Init();
    }
    PlayVideoAd();
}

bool AdsManager::IsTargetADAgree() const { return engine::PlayerPrefs::GetInt(playerprefs_targetADAgree, 0) == 1; }

void AdsManager::IsTargetADAgree(bool agree) {
    // Compared before the write, while the old answer is still stored; Init below reads the new
    // one back from the preferences.
    const bool changed = IsTargetADAgree() != agree;
    engine::PlayerPrefs::SetInt(playerprefs_targetADAgree, agree ? 1 : 0);
    if (!changed) return;
    if (!m_isInit)
        Init();
    else if (agree)
        SetAgeSegment();
}

// Players under 16 get the younger segment.
void AdsManager::SetAgeSegment() { sdk::AdSdk::SetSegmentAge(GDPRManager::Instance().Is16Under() ? 15 : 17); }
