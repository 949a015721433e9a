#include <gtest/gtest.h>

#include "content/versions/ClientVersion.h"
#include "core/formatting/CultureInfo.h"
#include "core/helpers/TimeHelper.h"
#include "online/services/AccountManager.h"
#include "online/services/AdJustManager.h"
#include "online/services/AdsManager.h"
#include "online/services/FacebookManager.h"
#include "online/services/GDPRManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "support/CommonConfig.h"

using sdk::SocialSdk;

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

        EXPECT_TRUE(FacebookManager::Instance().Init([&] { ++completions; }));
        world.Step();
        EXPECT_EQ(completions, 1) << "a second start only reports an activation";
        EXPECT_EQ(SocialSdk::activationCount(), 2);
    }
}

TEST(FacebookManager, TheSdkCoveringTheGamePausesGameTime) {
    engine::World world;
    SocialSdk::Reset(SocialSdk::StartAnswer::Manual);
    EXPECT_FALSE(FacebookManager::Instance().Init(nullptr));
    SocialSdk::ShowGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    SocialSdk::ShowGame(true);
    EXPECT_EQ(engine::Time::timeScale(), TimeHelper::m_fTimeScale);
}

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
    EXPECT_EQ(sdk::AdSdk::initCount(), 1);
    CultureInfo::SetCurrent("en-US");
}

TEST(AdJustManager, ReportsTheTutorialCompletionOncePerInstall) {
    engine::World world;
    sdk::AttributionSdk::Reset();
    AdJustManager& adjust = AdJustManager::Instance();
    adjust.TutorialComplete();
    adjust.TutorialComplete();
    EXPECT_EQ(sdk::AttributionSdk::trackedEvents(), std::vector<std::string>{AdJustManager::Tutorial_Completed});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialComplete", -1), 0);
}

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
    ClientVersion::CurrServer = group;
    EXPECT_TRUE(AccountManager::Instance().m_isLogin);
}

TEST(QZRNetworkManager, AFunnelStepIsKeptOnlyWhenItIsAboveTheLastOne) {
    engine::World world;
    QZRNetworkManager& log = QZRNetworkManager::Instance();
    log.SendLogFunnel(1);
    log.SendLogFunnel(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrevFunnelStep", -1), 1);
    log.SendLogFunnel(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrevFunnelStep", -1), 2);
}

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
