/*
 * Checks the title's way to Ready against different answers of a loopback resource server and the
 * social SDK, stored consent and age data, and altered tables. A test stores its preferences,
 * calls Start, runs frames, then reads the outcome from the log, the preferences and the
 * singletons. Tests with several cases call TearDown and SetUp in their loop to get a new world
 * and log for each. The served tables differ from the built-in ones in the serverless setting,
 * which shows which set was loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "TitleWalk.h"
#include "content/versions/ClientVersion.h"
#include "core/singletons/CSingleton.h"
#include "flow/PhaseManager.h"
#include "flow/PhaseTitle.h"
#include "online/services/AccountManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/sdk/AdSdk.h"
#include "refdata/CReferenceManager.h"
#include "refdata/DataManager.h"
#include "support/LoopbackServer.h"
#include "platform/engine/DataFolders.h"

using sdk::SocialSdk;

namespace {

// A file that cannot be opened gives an empty string, which PackTables would take as a wish to
// remove the table.
std::string ReadDataFile(const std::string& relative) {
    std::ifstream in(engine::DataFolders::BuiltIn() / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The design tables with serverless mode switched off.
const std::string& OnlineArchive() {
    // The captured spacing is put back through $1, so "EnableServerlessMode  | 1" becomes
    // "EnableServerlessMode  | 0". Without a match the text stays as it was and the archive would
    // still be serverless.
    static const std::string archive = TitleWalk::PackTables(
        {{"CommonConfig.txt", std::regex_replace(ReadDataFile("tables/CommonConfig.txt"),
                                                 std::regex(R"(EnableServerlessMode(\s*)\|\s*1)"),
                                                 "EnableServerlessMode$1| 0")}});
    return archive;
}

// A resource server that gives every check this answer (the text "{REFS}" becomes the address
// of the served table archive) and serves the archive as 7.refs.
struct ResourceServer {
    // The handlers keep a pointer to this object, so it has to stay where it was built for as long
    // as the server runs.
    explicit ResourceServer(std::string answer, std::string archive = OnlineArchive())
        : server([this, answer, archive](httplib::Server& s) {
              s.Post("/CheckClient", [this, answer](const httplib::Request&, httplib::Response& res) {
                  ++checks;
                  // The address is filled in on each request, because Url asks the server member,
                  // which is still under construction while the handlers are being registered.
                  res.set_content(std::regex_replace(answer, std::regex(R"(\{REFS\})"), Url("/files/7.refs")),
                                  "application/json");
              });
              s.Get("/files/7.refs", [archive](const httplib::Request&, httplib::Response& res) {
                  res.set_content(archive, "application/octet-stream");
              });
          }) {}
    std::string Url(const std::string& path) const { return server.Url(path); }
    // Declared before the server, so it is built first and destroyed last and the handlers never
    // count into a dead member. It is atomic because they run on the server's threads while the
    // test reads it.
    std::atomic<int> checks{0};
    LoopbackServer server;
};

std::string ConfigValue(const std::string& key) {
    return DataManager::Instance().GetCommonConfig<std::string>(key);
}

}  // namespace

TEST_F(TitleWalk, WithoutAResourceServerTheBuiltInContentLeadsToReady) {
    AgreeToTerms();
    Start("");
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(States(), FullWalk());
    EXPECT_TRUE(log->Contains(engine::Log::Level::Warning, "resource server check failed (error 1)"));
    EXPECT_EQ(ConfigValue("EnableServerlessMode"), "1");
    EXPECT_FALSE(AccountManager::Instance().m_isLogin) << "serverless: no analytics login";
    // The default of -1 tells a step that was never stored from a stored one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrevFunnelStep", -1), 1);
    EXPECT_TRUE(sdk::AdSdk::isInitialized());
    EXPECT_LT(readyAt - titleStartedAt, 1.0) << "serverless mode does not wait for the title timer";
    const PhaseTitle* title = engine::FindObjectOfType<PhaseTitle>(true);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->currentStateIndex(), 6) << "Complete sits at index 6";
    EXPECT_EQ(title->CurrentStateData()->state, PhaseTitle::State::Complete);
}

TEST_F(TitleWalk, ASuccessfulCheckLoadsTheServedTablesLogsInAndWaitsForTheTitleTimer) {
    ResourceServer server(R"({"ErrorCode":0,"ServerGroupType":"QA","ResourceVersion":7,"RefsFileName":"{REFS}",)"
                          R"("AvFileName":"","LocalFileName":"","BaseAssetURL":"http://cdn.example/bundles"})");
    AgreeToTerms();
    Start(server.Url("/CheckClient"));
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(States(), FullWalk());
    EXPECT_EQ(server.checks, 1);
    // SetUp put Release here, so QA shows that the answer's ServerGroupType was taken over.
    EXPECT_EQ(ClientVersion::CurrServer, ClientVersion::EServerGroupType::QA);
    EXPECT_EQ(ClientVersion::CurrRefVersion, 7);
    // The built-in tables hold 1 for this key and OnlineArchive holds 0.
    EXPECT_EQ(ConfigValue("EnableServerlessMode"), "0") << "the served archive is the one loaded";
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    EXPECT_TRUE(AccountManager::Instance().m_isLogin);
    EXPECT_EQ(QZRNetworkManager::Instance().logApiUrl(), ConfigValue("QALogURL"));
    EXPECT_GE(readyAt - titleStartedAt, PhaseTitle::TitleShowTime) << "the login waits for the title timer";
}

TEST_F(TitleWalk, ErrorAnswersFallBackToTheBuiltInTablesWithoutChoosingALanguage) {
    struct Case {
        const char* answer;
        const char* language;  // after the walk; the walk starts in Korean on an English device
    };
    // Four answers leave the Korean set below untouched. Code 101 with no maintenance time left
    // also goes on with the built-in tables, but ends in the device's English.
    for (const Case& c : {Case{R"({"ErrorCode":2})", "ko"}, Case{R"({"ErrorCode":100})", "ko"},
                          Case{R"({"ErrorCode":1})", "ko"}, Case{R"({"ErrorCode":"oops"})", "ko"},
                          Case{R"({"ErrorCode":101,"RemainMaintenanceSec":0})", "en"}}) {
        SCOPED_TRACE(c.answer);
        // The fixture has already run SetUp, and a second SetUp alone would build the new world
        // while the old one still exists.
        TearDown();
        SetUp();
        ResourceServer server(c.answer);
        AgreeToTerms();
        // Has to follow SetUp, which resets the localisation, and precede Start, so that the walk
        // begins in Korean.
        LocalizationManager::SetCurrentLanguage("ko");
        Start(server.Url("/CheckClient"));
        ASSERT_TRUE(RunToReady());
        EXPECT_EQ(States(), FullWalk());
        EXPECT_EQ(ConfigValue("EnableServerlessMode"), "1") << "built-in tables";
        EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), c.language);
    }
}

TEST_F(TitleWalk, MaintenanceAndARequiredUpdateKeepTheTitleInTheResourceCheck) {
    for (const char* answer : {R"({"ErrorCode":101,"RemainMaintenanceSec":600,"LocalFileName":""})",
                               R"({"ErrorCode":0,"MarketURL":"market://details?id=whisk","RefsFileName":"{REFS}"})"}) {
        SCOPED_TRACE(answer);
        TearDown();
        SetUp();
        ResourceServer server(answer);
        AgreeToTerms();
        Start(server.Url("/CheckClient"));
        // Runs a fixed number of frames instead of waiting for Ready, as the point is that the
        // title goes no further.
        RunFrames(300);
        // The first three states are TitleIntro, FacebookInit and ResourceServerCheck.
        EXPECT_EQ(States(), std::vector<std::string>(FullWalk().begin(), FullWalk().begin() + 3));
        EXPECT_FALSE(DataManager::Instance().IsLoadTable()) << "no table is loaded";
        EXPECT_EQ(PhaseManager::Instance().CurrentPhase(), Phase::Title);
        // True only for the second answer, so the maintenance case also proves that the update
        // flag stays off.
        const bool forcedUpdate = std::string(answer).find("MarketURL") != std::string::npos;
        EXPECT_EQ(engine::FindObjectOfType<PhaseTitle>()->isForceUpdateApp(), forcedUpdate);
    }
    // SetUp replaces the capture in each pass, so this reads the log of the last answer, the one
    // with the MarketURL; it depends on the order of the list.
    EXPECT_TRUE(log->Contains(engine::Log::Level::Warning, "an application update is required: market://"));
}

TEST_F(TitleWalk, ARecommendedUpdateIsReportedAndTheGameGoesOn) {
    ResourceServer server(R"({"ErrorCode":0,"IsRecommendUpdate":true,"LocalFileName":""})");
    AgreeToTerms();
    Start(server.Url("/CheckClient"));
    ASSERT_TRUE(RunToReady());
    EXPECT_TRUE(log->Contains(engine::Log::Level::Info, "an application update is recommended"));
}

TEST_F(TitleWalk, TheSocialSdkStartIsLeftOnceWhetherItEndsInsideItsCallOrLater) {
    for (auto answer : {SocialSdk::StartAnswer::InsideInit, SocialSdk::StartAnswer::NextFrame,
                        SocialSdk::StartAnswer::Manual}) {
        SCOPED_TRACE(static_cast<int>(answer));
        TearDown();
        SetUp();
        AgreeToTerms();
        Start("", answer);
        // Manual gives no answer until CompleteStart, so these frames show the title holding.
        // RunToReady's own 600 frames are counted from after that.
        if (answer == SocialSdk::StartAnswer::Manual) {
            RunFrames(120);
            EXPECT_EQ(States().back(), "FacebookInit") << "the title waits for the SDK";
            SocialSdk::CompleteStart();
        }
        ASSERT_TRUE(RunToReady());
        // The exact list also catches a start that is left twice, since a repeated or extra state
        // would make it differ.
        EXPECT_EQ(States(), FullWalk());
    }
}

TEST_F(TitleWalk, TablesWithoutStagesKeepTheGameOutOfReady) {
    // The manager is a singleton that may still hold stages loaded by an earlier test, so an empty
    // one takes its place.
    YARQ::Engine::Utility::CSingleton<YARQ::ReferenceTable::CReferenceManager>::Instance() =
        YARQ::ReferenceTable::CReferenceManager();
    static const std::string noStages = PackTables({{"Stage.txt", ""}, {"StageClearReward.txt", ""}});
    ResourceServer server(R"({"ErrorCode":0,"ResourceVersion":7,"RefsFileName":"{REFS}","LocalFileName":""})",
                          noStages);
    // Such an archive is refused as lacking tables the game needs unless they are not asked for.
    std::vector<std::string> required = DataManager::DefaultRequiredTables();
    // Drops every required table whose name starts with "RefStage", which covers both tables
    // removed from the archive.
    std::erase_if(required, [](const std::string& table) { return table.starts_with("RefStage"); });
    DataManager::SetRequiredTables(required);
    AgreeToTerms();
    Start(server.Url("/CheckClient"));
    EXPECT_FALSE(RunToReady(300));
    // The title itself walks to Complete; it is the step from there to Ready that does not happen.
    EXPECT_EQ(States(), FullWalk());
    EXPECT_TRUE(log->Contains(engine::Log::Level::Error, "the tables hold no stage"));
    // Restores the list for later tests. The checks above are EXPECTs, which do not leave the
    // test, so a failed one still gets here.
    DataManager::SetRequiredTables(DataManager::DefaultRequiredTables());
}

TEST_F(TitleWalk, AFirstStartAsksForConsentAndStoresTheAnswersWithTheNextAgeCheck) {
    Start("");
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(player->tapCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPrivacyPolicyAgree"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPrivacyNoticeAgree"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTargetADAgree"), 1);
    // Read with a default of -1, so the expected 0 must really have been stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Is16Under", -1), 0);
    const std::string stored = engine::PlayerPrefs::GetString("CheckAgeAgainTime");
    const auto next = engine::DateTime::ParseRoundTrip(stored);
    // Stops the test on unreadable text, because the optional is dereferenced below.
    ASSERT_TRUE(next) << stored;
    EXPECT_EQ(stored.back(), 'Z') << "stored as UTC in the round-trip form";
    EXPECT_EQ(next->month(), 1);
    EXPECT_EQ(next->year(), engine::Clock::UtcNow().year() + 1) << "CheckAgeAgain is 12 months";
}

TEST_F(TitleWalk, APlayerUnder16IsAskedAgainOnlyOnceTheTimeHasCome) {
    struct Case {
        int daysFromNow;
        const char* stored;  // empty: the computed time
        int taps;
    };
    // A check due tomorrow asks nothing and keeps the flag at 1. One due yesterday, or a time not
    // in the round-trip form, costs two taps and turns it to 0.
    for (const Case& c : {Case{1, "", 0}, Case{-1, "", 2}, Case{0, "31/12/2023 10:00", 2}}) {
        SCOPED_TRACE(c.daysFromNow);
        TearDown();
        SetUp();
        AgreeToTerms();
        // Set in every pass, since the data folder outlives TearDown and the pass before may have
        // left a 0.
        engine::PlayerPrefs::SetInt("Is16Under", 1);
        // An empty text selects the time computed from daysFromNow, so the 0 of the third case is
        // never used for a date.
        engine::PlayerPrefs::SetString("CheckAgeAgainTime",
                                       *c.stored ? std::string(c.stored)
                                                 : engine::Clock::UtcNow().AddDays(c.daysFromNow).ToRoundTripString());
        Start("");
        ASSERT_TRUE(RunToReady());
        EXPECT_EQ(player->tapCount(), c.taps);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Is16Under"), c.taps ? 0 : 1) << "the answer 17 or over is stored";
    }
}
