#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/OwnedFunction.h"

namespace sdk {

// What the SDK tells its listener. Answers come on the main thread, a set unscaled play time
// after the call that causes them.
struct AdSdkEvents {
    engine::OwnedFunction<void()> rewardedVideoRewarded;
    engine::OwnedFunction<void()> rewardedVideoClosed;
    engine::OwnedFunction<void(int)> rewardedVideoShowFailed;
    engine::OwnedFunction<void(bool)> rewardedVideoAvailabilityChanged;
    engine::OwnedFunction<void()> interstitialReady;
    engine::OwnedFunction<void(int)> interstitialLoadFailed;
    engine::OwnedFunction<void()> interstitialShowSucceeded;
    engine::OwnedFunction<void(int)> interstitialShowFailed;
    engine::OwnedFunction<void()> interstitialClosed;
};

// Stand-in for the advertisement-mediation SDK: its start (consent, age segment, application
// key, integration check, network tracking), interstitials (ready, load, show), rewarded
// videos (availability, show), pause and resume. Process-wide; Reset for tests. See
// docs/sdk.md for the outcome list that decides what each show does.
class AdSdk {
public:
    enum class Outcome { Rewarded, Closed, Failed, None, Silent };
    struct Answer {
        Outcome outcome = Outcome::Rewarded;
        int code = 0;  // the error code of Failed
        bool operator==(const Answer&) const = default;
    };
    static constexpr float DefaultAnswerDelay = 0.5f;

    // Back to a fresh SDK with the outcome list "rewarded"; forgets the listener.
    static void Reset();

    // The outcomes the shows take in turn, starting again after the last. An empty list is
    // ignored.
    static void SetOutcomes(std::vector<Answer> outcomes);
    // Unscaled seconds between a call and its answer (not below 0).
    static void SetAnswerDelay(float seconds);

    static void SetListener(AdSdkEvents events);
    static void ClearListener();

    static void SetConsent(bool consent);
    static void SetSegmentAge(int age);
    static void ValidateIntegration();
    // Starts the SDK for rewarded video and interstitial advertisements; it then reports
    // whether a video is available.
    static void Init(const std::string& appKey);
    static void SetNetworkTracking(bool on);
    static void OnApplicationPause(bool paused);

    static bool IsInterstitialReady();
    static void LoadInterstitial();
    static void ShowInterstitial();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();

    // Delivers the answers that are due (the stand-in also does it once per frame on its own).
    static void DeliverDueAnswers();

    static bool isInitialized();
    static bool consent();
    static std::optional<int> segmentAge();
    static int initCount();
    static bool integrationValidated();
    static bool networkTracking();
    static bool paused();
    static int showCount();
    static std::size_t pendingAnswerCount();
};

}  // namespace sdk
