/*
 * Checks the small online services one by one, with simulated SDKs and device calls recording what
 * each manager asks of them. A world is created first where a service needs stored preferences,
 * frames or account data, and the simulated SDK is reset before the manager is used. The managers
 * are shared instances, and the culture, server group and screens are shared too, so tests that
 * change those put them back. Stored preferences are often read directly, because they are what
 * survives a restart.
 */
#include <gtest/gtest.h>

#include "content/versions/ClientVersion.h"
#include "content/versions/ResourceManager.h"
#include "core/formatting/CultureInfo.h"
#include "core/helpers/TimeHelper.h"
#include "core/helpers/Utility.h"
#include "online/services/AccountScreens.h"
#include "online/services/AccountManager.h"
#include "online/services/AppUtility.h"
#include "online/services/VibrationManager.h"
#include "platform/android/AndroidBridge.h"
#include "online/services/AdJustManager.h"
#include "online/services/AdsManager.h"
#include "online/services/FacebookManager.h"
#include "online/services/GDPRManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "support/CommonConfig.h"
#include "support/TempFolder.h"

using sdk::SocialSdk;

// Init returns whether the SDK is already started, not whether the call worked. If the SDK answers
// inside Init the result is true; if it answers a frame later the result is false and the callback
// follows. The callback comes once in both cases.
TEST(FacebookManager, AStartedSdkAnswersAtOnceWithoutTheCallback) {
    engine::World world;
    for (auto answer : {SocialSdk::StartAnswer::InsideInit, SocialSdk::StartAnswer::NextFrame}) {
        SocialSdk::Reset(answer);
        int completions = 0;
        const bool started = FacebookManager::Instance().Init([&] { ++completions; });
        EXPECT_EQ(started, answer == SocialSdk::StartAnswer::InsideInit);
        world.Step();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(SocialSdk::activationCount(), 1);

        // The SDK is running now, so Init returns true and never calls this callback. Code placed
        // only in the callback would not run on a second start.
        EXPECT_TRUE(FacebookManager::Instance().Init([&] { ++completions; }));
        world.Step();
        EXPECT_EQ(completions, 1) << "a second start only reports an activation";
        EXPECT_EQ(SocialSdk::activationCount(), 2);
    }
}

// The SDK is left without an answer here, so hiding the game must stop time even before the start
// has completed. A null callback is accepted.
TEST(FacebookManager, TheSdkCoveringTheGamePausesGameTime) {
    engine::World world;
    SocialSdk::Reset(SocialSdk::StartAnswer::Manual);
    EXPECT_FALSE(FacebookManager::Instance().Init(nullptr));
    SocialSdk::ShowGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    SocialSdk::ShowGame(true);
    // Time returns to the speed the game has chosen, not to a fixed 1, so a changed game speed
    // survives the interruption.
    EXPECT_EQ(engine::Time::timeScale(), TimeHelper::m_fTimeScale);
}

// The setters share their names with the getters and differ only by the argument. One agreement
// alone is not enough; both have to be stored.
TEST(GDPRManager, TermsAreRequiredUntilBothAgreementsAreStored) {
    engine::World world;
    GDPRManager& gdpr = GDPRManager::Instance();
    EXPECT_TRUE(gdpr.IsRequireTermsAgree());
    gdpr.IsPrivacyPolicyAgree(true);
    EXPECT_TRUE(gdpr.IsRequireTermsAgree());
    gdpr.IsPrivacyNoticeAgree(true);
    EXPECT_FALSE(gdpr.IsRequireTermsAgree());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPrivacyNoticeAgree"), 1);
}

// The country is the region of the current culture, KR for ko-KR. "kr" matches, but in "DE, KR"
// the second entry is " KR" with its space and does not, so the config must be written without
// spaces. A missing entry means that no country is listed.
TEST(GDPRManager, CountryListComparesWholeEntriesIgnoringCase) {
    engine::World world;
    CultureInfo::SetCurrent("ko-KR");
    SetCommonConfig({{"GDPRCountryCodes", "DE,FR,kr"}});
    EXPECT_TRUE(GDPRManager::Instance().IsGDPRCountry());
    SetCommonConfig({{"GDPRCountryCodes", "DE, KR"}});
    EXPECT_FALSE(GDPRManager::Instance().IsGDPRCountry());
    SetCommonConfig({{"Other", "1"}});
    EXPECT_FALSE(GDPRManager::Instance().IsGDPRCountry());
    CultureInfo::SetCurrent("en-US");
}

TEST(AdsManager, StartsTheSdkOnceWithTheConsentAnswers) {
    engine::World world;
    sdk::AdSdk::Reset();
    // The manager remembers that the SDK was started. Without forgetting it, an earlier start
    // would keep this one from happening.
    AdsManager::ForgetSdkStart();
    CultureInfo::SetCurrent("de-DE");
    SetCommonConfig({{"GDPRCountryCodes", "DE"}});
    AdsManager& ads = AdsManager::Instance();
    ads.IsTargetADAgree(true);  // before the start: the agreement starts the SDK
    EXPECT_TRUE(sdk::AdSdk::isInitialized());
    EXPECT_TRUE(sdk::AdSdk::consent());
    EXPECT_EQ(sdk::AdSdk::segmentAge(), 17) << "16 or older";
    EXPECT_TRUE(sdk::AdSdk::integrationValidated());
    EXPECT_TRUE(sdk::AdSdk::networkTracking());
    ads.Init();
    // Init after the agreement must not start the SDK a second time.
    EXPECT_EQ(sdk::AdSdk::initCount(), 1);
    CultureInfo::SetCurrent("en-US");
}

TEST(AdJustManager, ReportsTheTutorialCompletionOncePerInstall) {
    engine::World world;
    sdk::AttributionSdk::Reset();
    AdJustManager& adjust = AdJustManager::Instance();
    adjust.TutorialComplete();
    adjust.TutorialComplete();
    EXPECT_EQ(sdk::AttributionSdk::trackedEvents(), std::vector<std::string>{AdJustManager::BuiltTokens().Tutorial_Completed});
    // The stored value is 0, so the mark is that the entry exists, not that it is nonzero. Reading
    // with the default -1 tells the two apart.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialComplete", -1), 0);
}

// SendConnect chooses the address anew on each call, so a changed server group takes effect
// without a new manager. A group without its own config entry, such as Dev, gets the built-in
// address.
TEST(QZRNetworkManager, LoginChoosesTheLogAddressOfTheServerGroupAndMarksTheAccount) {
    engine::World world;
    SetCommonConfig({{"QALogURL", "https://qa.log"}, {"ReleaseLogURL", "https://release.log"}});
    const auto group = ClientVersion::CurrServer;
    struct Case {
        ClientVersion::EServerGroupType group;
        std::string url;
    };
    for (const Case& c : {Case{ClientVersion::EServerGroupType::QA, "https://qa.log"},
                          Case{ClientVersion::EServerGroupType::Release, "https://release.log"},
                          Case{ClientVersion::EServerGroupType::Dev, QZRNetworkManager::DefaultLogURL}}) {
        ClientVersion::CurrServer = c.group;
        QZRNetworkManager::Instance().SendConnect();
        EXPECT_EQ(QZRNetworkManager::Instance().logApiUrl(), c.url);
    }
    // The server group is global; without this line, later tests would run as Dev.
    ClientVersion::CurrServer = group;
    EXPECT_TRUE(AccountManager::Instance().m_isLogin);
}

// Steps only move forward: 1 is stored, 0 is ignored, 2 replaces it. The default -1 makes a
// missing entry differ from a stored 0.
TEST(QZRNetworkManager, AFunnelStepIsKeptOnlyWhenItIsAboveTheLastOne) {
    engine::World world;
    QZRNetworkManager& log = QZRNetworkManager::Instance();
    log.SendLogFunnel(1);
    log.SendLogFunnel(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrevFunnelStep", -1), 1);
    log.SendLogFunnel(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrevFunnelStep", -1), 2);
}

// Cash is 30 - 5 = 25. A collection that was never set reads as level 0, so callers need no check
// for its existence.
TEST(AccountManager, GemsAndCollectionLevelsLiveInTheAccountSave) {
    engine::World world;
    AccountManager& account = AccountManager::Instance();
    account.IncreaseCash(30);
    account.DecreaseCash(5);
    account.SetCollection(4, 2);
    EXPECT_EQ(account.Cash(), 25);
    EXPECT_EQ(account.GetCollection(4), 2);
    EXPECT_EQ(account.GetCollection(9), 0);
}

TEST(AccountManager, LogoutClearsTheGameClosesThePopupsAndEmptiesTheResourceCaches) {
    struct CountingScreens : AccountScreens {
        // Points at a local counter of the test, so these screens must be replaced before the test
        // returns, as the last line does.
        int* closed;
        explicit CountingScreens(int* count) : closed(count) {}
        void CloseAllPopups() override { ++*closed; }
    };
    TempFolder generated;
    generated.Write("resources/note.txt", "a");
    engine::WorldOptions options;
    options.services.generatedDataFolder = generated.path();
    engine::World world(options);
    int closed = 0;
    AccountScreens::Install(std::make_unique<CountingScreens>(&closed));
    AccountManager& account = AccountManager::Instance();
    account.Save(42, "");
    // Changes the loaded account only; the save still holds 42. Logging out has to bring 42 back,
    // which shows that the account is read again and not just kept.
    account.PID(7);
    const std::vector<int32_t> random{5000, 2500};
    Utility::SetRandValueInfo(&random);
    ASSERT_EQ(ResourceManager::Load("note", true)->front(), 'a');
    // Changes the file behind the cache. The next load must still give the old letter; only then
    // does the 'b' after the logout prove that the cache was emptied.
    generated.Write("resources/note.txt", "b");
    ASSERT_EQ(ResourceManager::Load("note", true)->front(), 'a') << "kept until the caches are cleared";

    account.Logout();
    EXPECT_EQ(account.PID(), 42) << "the stored player is loaded again";
    EXPECT_FALSE(account.IsLoggedIn());
    EXPECT_EQ(Utility::GetRandomCount(), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ResourceManager::Load("note", true)->front(), 'b');
    AccountScreens::Install(std::make_unique<AccountScreens>());
}

// Login compares the current player id with the last one it saw. 0 at the first start is not
// reported, 42 is reported once for two calls, and 43 is remembered while the SDK is switched off,
// so switching it on again reports nothing.
TEST(AdJustManager, ReportsALoginOnlyWhenThePlayerIdChanged) {
    engine::World world;
    engine::LogCapture log;
    sdk::AttributionSdk::Reset();
    AdJustManager& adjust = AdJustManager::Instance();
    AccountManager& account = AccountManager::Instance();
    const std::string login = AdJustManager::BuiltTokens().Login;
    adjust.Login();
    EXPECT_TRUE(sdk::AttributionSdk::trackedEvents().empty()) << "ID 0 at the first start";
    account.PID(42);
    adjust.Login();
    adjust.Login();
    EXPECT_EQ(sdk::AttributionSdk::trackedEvents(), std::vector<std::string>{login});
    sdk::AttributionSdk::SetEnabled(false);
    account.PID(43);
    adjust.Login();  // remembered, not reported
    sdk::AttributionSdk::SetEnabled(true);
    adjust.Login();
    EXPECT_EQ(sdk::AttributionSdk::trackedEvents().size(), 1u);

    // FirstLogin reports without regard to the remembered id: 43 is already known to Login, yet a
    // second event appears, carrying the id as a callback parameter.
    adjust.FirstLogin(43);
    ASSERT_EQ(sdk::AttributionSdk::events().size(), 2u);
    EXPECT_EQ(sdk::AttributionSdk::events()[1].callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"user_id", "43"}}));
    const auto& config = sdk::AttributionSdk::config();
    EXPECT_EQ(config.appToken, AdJustManager::BuiltTokens().AppToken);
    EXPECT_EQ(config.secret.info[3], 404);
    // The value just compared must not appear in a log text. The search is for its bare digits, so
    // a message that contains them for another reason would fail here too.
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.text.find("404"), std::string::npos) << entry.text;
}

// The switch is read from the stored preference. With 0 stored, neither a fixed pattern nor
// Revibrate may reach the device.
TEST(VibrationManager, OnlyASwitchedOnManagerReachesTheDevice) {
    engine::World world;
    android::AndroidBridge::Reset();
    engine::PlayerPrefs::SetInt("PlayerPrefs_Vibration_OnOff", 0);
    VibrationManager& vibration = VibrationManager::Instance();
    EXPECT_FALSE(vibration.IsOn());
    // A count taken here, rather than an expected zero, leaves out requests already made while
    // setting up.
    const size_t made = android::AndroidBridge::Requests().size();
    vibration.PlayVibrateHeavy();
    vibration.Revibrate(10);
    EXPECT_EQ(android::AndroidBridge::Requests().size(), made) << "switched off: no call reaches the device";
    vibration.IsOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPrefs_Vibration_OnOff"), 1);
    vibration.PlayVibrateLight();
    vibration.Revibrate(50);
    std::vector<std::string> calls;
    for (const auto& request : android::AndroidBridge::Requests()) calls.push_back(request.ToString());
    // Also protects the index below: with fewer than three entries, size() - 3 would wrap around,
    // as the type is unsigned.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_NE(calls[calls.size() - 3].find("vibrate(300)"), std::string::npos) << calls[calls.size() - 3];
    // Read from the end, so earlier requests don't matter. The cancel has to come before
    // vibrate(50), because the running vibration must end before the new one begins.
    EXPECT_NE(calls[calls.size() - 2].find("cancel()"), std::string::npos) << calls[calls.size() - 2];
    EXPECT_NE(calls.back().find("vibrate(50)"), std::string::npos) << calls.back();
}

TEST(AppUtility, AsksThePluginWhetherAnAppIsInstalled) {
    android::AndroidBridge::Reset();
    android::AndroidBridge::SetAppInstalled("com.example.cats", true);
    EXPECT_TRUE(AppUtility::IsAppInstalled("com.example.cats"));
    EXPECT_FALSE(AppUtility::IsAppInstalled("com.example.dogs"));
    // A failing plugin call counts as "not installed", even for an app that was found a moment
    // ago. A false result is therefore no proof that the app is absent.
    android::AndroidBridge::FailNext("IsAppInstalled");
    EXPECT_FALSE(AppUtility::IsAppInstalled("com.example.cats"));
}
