#pragma once
#include <functional>

#include "core/singletons/MonoSingleton.h"
#include "online/userlog/EAdsResultType.h"
#include "online/userlog/EAdsType.h"

// Full-screen advertisements through the mediation SDK: a notice 1.5 s before the start, the
// two formats (interstitial, rewarded video) tried in the order the common configuration gives
// for the kind, an analytics record of each start and outcome, and the failure popup for every
// failure. The caller learns through its callback, at most once per request, whether the
// reward was earned. Also the SDK's start with the player's consent answers.
class AdsManager : public MonoSingleton<AdsManager> {
public:
    using EAdsType = UserLog::WebAPI::EAdsType;
    using EAdsResultType = UserLog::WebAPI::EAdsResultType;
    using OnComplete = std::function<void(bool)>;

    static constexpr const char* playerprefs_targetADAgree = "IsTargetADAgree";
    // The SDK's application key (a build setting).
    static const char* const APP_KEY;
    // Scaled seconds between the notice and the start of the advertisement.
    static constexpr float NoticeDelay = 1.5f;
    // The SDK's "no fill" error code, also used when neither format could start.
    static constexpr int NoFillCode = 509;

    struct AdInfo {
        EAdsType adsType = EAdsType::None;
        OnComplete onComplete;
    };

    // Its own creation step: the manager is not registered as a kept singleton and lives as
    // long as its scene object. It listens to the SDK's events from here until it is destroyed.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The public request: for the four rewarded kinds, the notice first and the start 1.5 s
    // later; any other kind starts at once.
    void Show(EAdsType adsType, OnComplete onComplete);

    // Once per process: passes the consent flag (the country needs the stricter rules) and,
    // with targeted advertising agreed, the age segment, then starts the SDK.
    void Init();
    // Starts the SDK again when targeted advertising is agreed, then shows a rewarded video.
    void SetTargetAds();

    bool IsTargetADAgree() const;
    // Stores the agreement; a change starts the SDK when it has not started yet, else an
    // agreement sets the age segment.
    void IsTargetADAgree(bool agree);

    // The SDK's results.
    void AdSuccessEvent(int isInterstial);
    void AdFailedEvent(int error);
    void AdClosedEvent();
    void OnRewardedVideoAvailabilityChanged(bool available);

    // Asks the SDK whether a rewarded video is available, ignoring the answer.
    void PreRewardAdsLoad();

    static bool isInit() { return m_isInit; }
    // The SDK starts once per process; a test that starts it again forgets the start first.
    static void ForgetSdkStart() { m_isInit = false; }
    static bool isAvailable() { return m_isAvailable; }
    EAdsType pendingAdsType() const { return _adsType; }
    bool isDelay() const { return is_delay; }
    // Whether the result of a failure code is "no fill".
    static EAdsResultType FailureResult(int error);

private:
    void _Show(EAdsType adsType, OnComplete onComplete);
    bool IsEnabelInternet() const;
    void PlayVideoAd();
    void LoadAds();
    bool LoadInterstialAds();
    bool LoadRewardAds();
    void PreInterstiailLoad();
    void AdNotiClose();
    void SetAgeSegment();
    bool IsPending() const { return _adsType != EAdsType::None; }
    // Ends the pending request and hands back its callback.
    OnComplete EndRequest();
    // The failure popup whose dismissal reports false once; false at once when it cannot be made.
    static void ShowFailure(OnComplete onComplete);

    static inline bool m_isInit = false;
    static inline bool m_isAvailable = false;
    bool interstitialSuccess = false;
    EAdsType _adsType = EAdsType::None;
    OnComplete m_onComplete;
    std::function<void()> m_onPlayAd;
    bool is_delay = false;
    float delay_ads_time = 0;
    AdInfo m_ads_info;
};
