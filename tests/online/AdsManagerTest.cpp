/*
 * Follows advertisement requests through AdsManager, from Show to the one answer the caller gets,
 * with the SDK's outcomes scripted and the screens recorded. A rewarded kind first opens a notice;
 * Run then steps the world so that the delay and the SDK's events can pass. After a failure the
 * answer waits until the test dismisses the recorded popup. The manager, the SDKs and the screens
 * are reached through static access, so SetUp puts them into a known state before each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/services/AdJustManager.h"
#include "online/services/AdsManager.h"
#include "online/services/AdsScreens.h"
#include "online/services/PanelTempAds.h"
#include "platform/engine/Time.h"
#include "online/userlog/CachingLogInfo.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "support/CommonConfig.h"

namespace {

using sdk::AdSdk;
using EAdsType = AdsManager::EAdsType;
using Outcome = AdSdk::Outcome;

// The screens as the advertisement manager sees them, recorded.
struct FakeScreens : AdsScreens {
    // Kept apart from the screens and shared with the test: Install takes over the FakeScreens
    // object, and the test still reads the record through its own pointer.
    struct Seen {
        bool noticeOpen = false;
        int noticesOpened = 0;
        bool touchDefence = false;
        std::vector<std::function<void()>> failures;  // dismissal of each failure popup shown
        // When false, OpenFailure returns false and neither keeps nor runs onClose, so the manager
        // has to answer the caller itself.
        bool canMakeFailure = true;
    };
    explicit FakeScreens(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}
    void OpenNotice() override {
        seen->noticeOpen = true;
        ++seen->noticesOpened;
    }
    void CloseNotice() override { seen->noticeOpen = false; }
    bool OpenFailure(std::function<void()> onClose) override {
        if (!seen->canMakeFailure) return false;
        seen->failures.push_back(std::move(onClose));
        return true;
    }
    void OpenTouchDefence() override { seen->touchDefence = true; }
    void CloseTouchDefence() override { seen->touchDefence = false; }
    std::shared_ptr<Seen> seen;
};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdSdk::Reset();
        sdk::AttributionSdk::Reset();
        sdk::AttributionSdk::Start({});
        AdsScreens::Install(std::make_unique<FakeScreens>(seen));
        ads = &AdsManager::Instance();
        // The manager is one instance for all tests, so what it remembers of starting the SDK is
        // cleared before Init runs again.
        AdsManager::ForgetSdkStart();
        ads->Init();
        Run(1);
    }

    void Configure(std::vector<std::pair<std::string, std::string>> rows) {
        // Added to every configuration because a request fails without a show when this key is
        // missing or 1.
        rows.emplace_back("IsCheckInternet", "0");
        SetCommonConfig(rows);
    }
    void Run(float seconds) {
        // Counts a step as 1/60 s and rounds to the nearest whole frame, so 2.25 s is 135 steps.
        // Without the added half, a product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Step();
    }
    // Asks for an advertisement; the answer lands in `result`.
    void Ask(EAdsType type) {
        ads->Show(type, [this](bool rewarded) {
            // Counted as well as stored, because a second answer with the same value would not
            // show in `result`.
            ++answers;
            result = rewarded;
        });
    }
    // The analytics records sent so far (kind, result): with no user-log address they all wait
    // in the offline cache. Taken out of it.
    std::vector<std::pair<int, int>> TakeRecords() {
        std::vector<std::pair<int, int>> records;
        auto& cache = QZRNetworkManager::Instance().cache();
        for (const std::string& line : cache.Lines()) {
            const auto record = UserLog::WebAPI::CachingLogInfo::FromLine(line)->ConvertUserLog({});
            // Cached lines can hold other kinds of user log; the cast gives null for those and
            // they are skipped.
            if (const auto* ads = dynamic_cast<const UserLog::WebAPI::CAds*>(record.get()))
                records.emplace_back(static_cast<int>(ads->ADSType), static_cast<int>(ads->ADSResultType));
        }
        // The sender given here reports every line as sent, and that is what empties the cache.
        cache.Replay([](const std::string&) { return true; });
        return records;
    }
    void DismissLastFailure() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(seen->failures.empty());
        // The callback stays in the list after it has run, so a test can dismiss the same popup
        // twice.
        seen->failures.back()();
    }

    engine::World world;
    std::shared_ptr<FakeScreens::Seen> seen = std::make_shared<FakeScreens::Seen>();
    AdsManager* ads = nullptr;
    // Empty until an answer comes. EXPECT_FALSE(result) therefore checks that there is no answer
    // yet; an answer of "no reward" is checked as result == false.
    std::optional<bool> result;
    int answers = 0;
};

TEST_F(AdsTest, FormatOrderAndOutcomesDecideTheReward) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> config;
        std::vector<AdSdk::Answer> outcomes;
        bool rewarded;
        bool failurePopup;
        int result;  // of the analytics record of the outcome
    };
    // OfflineAdsType 2 tries the video first, and without the key the interstitial comes first.
    // The last number is 1 for a reward, 2 when nothing was ready or the show failed with 526, and
    // 4 when it was closed too early.
    const std::vector<Case> cases = {
        {"interstitial first, shown then closed", {}, {{Outcome::Rewarded}}, true, false, 1},
        {"video first, rewarded", {{"OfflineAdsType", "2"}}, {{Outcome::Rewarded}}, true, false, 1},
        {"nothing ready", {}, {{Outcome::None}}, false, true, 2},
        {"video first, nothing ready", {{"OfflineAdsType", "2"}}, {{Outcome::None}}, false, true, 2},
        {"video closed before its reward", {{"OfflineAdsType", "2"}}, {{Outcome::Closed}}, false, true, 4},
        {"interstitial closed without a show", {}, {{Outcome::Closed}}, false, true, 4},
        {"show failed", {{"OfflineAdsType", "2"}}, {{Outcome::Failed, 526}}, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.config);
        AdSdk::SetOutcomes(c.outcomes);
        result.reset();
        answers = 0;
        seen->failures.clear();
        // Throws away the records of the previous row's extra request, so that the comparison
        // below sees this row's alone.
        TakeRecords();
        Ask(EAdsType::OfflineRewardDouble);
        EXPECT_TRUE(seen->noticeOpen);
        Run(5);
        if (c.failurePopup) {
            ASSERT_EQ(seen->failures.size(), 1u);
            EXPECT_FALSE(result) << "the caller hears only when the failure popup is dismissed";
            DismissLastFailure();
        }
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(result, c.rewarded);
        EXPECT_FALSE(seen->noticeOpen);
        EXPECT_FALSE(seen->touchDefence);
        EXPECT_EQ(ads->pendingAdsType(), EAdsType::None);
        // Each request leaves two records of the same kind: one with result 0 for the attempt,
        // then one with the outcome.
        EXPECT_EQ(TakeRecords(), (std::vector<std::pair<int, int>>{{1, 0}, {1, c.result}}));
        // The next request starts from a fresh SDK state.
        AdSdk::SetOutcomes({{Outcome::Rewarded}});
        Ask(EAdsType::OfflineRewardDouble);
        Run(5);
    }
}

TEST_F(AdsTest, AnInterstitialRewardsAtItsCloseNotAtItsShow) {
    Configure({});
    Ask(EAdsType::RewardBooster);
    Run(1.5f + 0.5f + 0.25f);  // notice, then the show; "shown" has come, "closed" not yet
    EXPECT_EQ(AdSdk::showCount(), 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(seen->touchDefence);
    // The close arrives within this half second, and with it both the reward and the end of the
    // touch defence.
    Run(0.5f);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(seen->touchDefence);
}

TEST_F(AdsTest, ARewardedVideoRewardsBeforeItsCloseAndTheCloseFreesTheScreen) {
    Configure({{"BoosterAdsType", "2"}});
    Ask(EAdsType::RewardBooster);
    Run(1.5f + 0.5f + 0.25f);
    EXPECT_EQ(result, true) << "the reward comes with the rewarded event";
    EXPECT_TRUE(seen->touchDefence);
    Run(0.5f);
    EXPECT_FALSE(seen->touchDefence) << "the close frees the screen although the request had ended";
    // The reward has already been answered, so the later close must not answer a second time.
    EXPECT_EQ(answers, 1);
}

TEST_F(AdsTest, WithoutAUsableNetworkEveryRequestFailsWithoutAShow) {
    struct Case {
        const char* name;
        std::optional<std::string> check;
        engine::NetworkReachability reachability;
    };
    using engine::NetworkReachability;
    for (const Case& c : {Case{"check key missing", std::nullopt, NetworkReachability::ReachableViaLocalAreaNetwork},
                          Case{"check key 1", "1", NetworkReachability::ReachableViaLocalAreaNetwork},
                          Case{"no network", "0", NetworkReachability::NotReachable}}) {
        SCOPED_TRACE(c.name);
        // Sets the rows directly, because Configure would add the very key whose absence is
        // tested.
        if (c.check) SetCommonConfig({{"IsCheckInternet", *c.check}});
        else SetCommonConfig({{"Other", "1"}});
        engine::Application::SetInternetReachability(c.reachability);
        result.reset();
        answers = 0;
        Ask(EAdsType::CoinNowReward);
        Run(3);
        EXPECT_FALSE(seen->noticeOpen);
        ASSERT_FALSE(seen->failures.empty());
        DismissLastFailure();
        EXPECT_EQ(result, false);
        EXPECT_EQ(AdSdk::showCount(), 0);
        EXPECT_FALSE(seen->touchDefence);
        EXPECT_TRUE(TakeRecords().empty()) << "no analytics record without a network";
    }
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Configure({{"IsCheckInternet", "carrier"}});  // not a number: counts as 0
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Ask(EAdsType::CoinNowReward);
    Run(3);
    EXPECT_EQ(AdSdk::showCount(), 1);
    // Reachability is static and would carry over into later tests, so it is put back.
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(AdsTest, AKindOutsideTheRewardedOnesStartsAtOnceWithoutNotice) {
    Configure({});
    // Loaded ahead of the request, because no frame is stepped between Ask and the checks: the
    // show has to happen inside the call itself.
    AdSdk::LoadInterstitial();
    Run(1);
    Ask(static_cast<EAdsType>(5));
    EXPECT_EQ(seen->noticesOpened, 0);
    EXPECT_EQ(AdSdk::showCount(), 1) << "no 1.5 s delay";
}

TEST_F(AdsTest, TheFailureCallbackRunsOnceAndAnUnmadePopupAnswersAtOnce) {
    Configure({});
    AdSdk::SetOutcomes({{Outcome::None}});
    Ask(EAdsType::GemNowReward);
    Run(3);
    DismissLastFailure();
    // Runs the same stored callback again; the request has been answered, so the count must stay
    // at 1.
    DismissLastFailure();
    EXPECT_EQ(answers, 1);

    seen->canMakeFailure = false;
    answers = 0;
    Ask(EAdsType::GemNowReward);
    // Nothing is dismissed this time: OpenFailure returns false, and the answer has to come
    // without a popup.
    Run(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(result, false);
}

TEST_F(AdsTest, AVideoWaitingForAvailabilityGoesWithItsFailedRequest) {
    Configure({{"OfflineAdsType", "2"}});
    // The second outcome would let a later show succeed, so a video still waiting for the failed
    // request would raise the show count from 0.
    AdSdk::SetOutcomes({{Outcome::None}, {Outcome::Rewarded}});
    Ask(EAdsType::OfflineRewardDouble);
    Run(3);
    DismissLastFailure();
    EXPECT_EQ(result, false);
    // A later availability report must not start a video for the failed request.
    ads->OnRewardedVideoAvailabilityChanged(true);
    Run(2);
    EXPECT_EQ(AdSdk::showCount(), 0);
}

TEST_F(AdsTest, EventsWithoutAPendingRequestOnlyCloseTheNotice) {
    Configure({});
    // Set by hand, since no request has opened a notice here. Closing it is all that an event may
    // do without a request: no popup and no answer.
    seen->noticeOpen = true;
    ads->AdSuccessEvent(2);
    EXPECT_FALSE(seen->noticeOpen);
    seen->noticeOpen = true;
    ads->AdFailedEvent(509);
    ads->AdClosedEvent();
    EXPECT_FALSE(seen->noticeOpen);
    EXPECT_TRUE(seen->failures.empty());
    EXPECT_EQ(answers, 0);
}

TEST_F(AdsTest, ThePlaceholderPanelStopsTimeAndReportsLikeTheSdk) {
    Configure({});
    AdSdk::SetOutcomes({{Outcome::Silent}});  // the SDK shows nothing; the panel answers
    auto* panel = engine::GameObject::Create("TempAds")->AddComponent<PanelTempAds>();
    panel->go = engine::GameObject::Create("Shown");
    world.Step();
    Ask(EAdsType::CoinNowReward);
    // The notice's delay has to pass while time still runs, as the panel stops it next. From there
    // the panel's methods are called directly and no frame is needed.
    Run(3);
    panel->SetActiveAds(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    panel->SetActiveAds(false);  // shown: the reward waits for the close
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(result);
    panel->AdsClosed();
    EXPECT_EQ(result, true);

    panel->go = nullptr;
    // The answer count stays at the one from the close above.
    panel->AdsFailed();  // without a panel: nothing
    EXPECT_EQ(answers, 1);
}

// Needs no fixture, because the mapping is a static function of the code alone. 508 and 1024 sit
// right beside accepted codes and must not be taken for them.
TEST(AdsManager, FailureCodesOfNoFill) {
    using R = AdsManager::EAdsResultType;
    for (int code : {509, 526, 1023}) EXPECT_EQ(AdsManager::FailureResult(code), R::Failure_NotRefill) << code;
    for (int code : {0, 508, 1024, -1}) EXPECT_EQ(AdsManager::FailureResult(code), R::Failure_Unknown) << code;
}

TEST_F(AdsTest, EachAttemptIsReportedToTheAttributionSdk) {
    Configure({});
    Ask(EAdsType::RewardBooster);
    Run(3);
    // Comparing with a list of one also demands that the notice and the show, which both fall
    // within the three seconds, add no further event.
    EXPECT_EQ(sdk::AttributionSdk::trackedEvents(), std::vector<std::string>{AdJustManager::BuiltTokens().Ad_Button_Click});
}

}  // namespace
