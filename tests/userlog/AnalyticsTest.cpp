/*
 * Runs the analytics client against a local log server and checks which records are sent, cached
 * or replayed. Start builds a world on the data folder, which outlives it, so a second Start acts
 * as a restart that finds the cache of the first. A record that cannot be delivered lands in
 * log.txt, and the next delivered login replays that cache. Paths and Bodies show what the server
 * received, in order. With LogThread on, a worker handles the records after the login, so it has
 * to be stopped before the results are read or the world goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/versions/ClientVersion.h"
#include "online/services/AccountManager.h"
#include "online/userlog/CachingLogInfo.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/World.h"
#include "support/ClosedPort.h"
#include "support/CommonConfig.h"
#include "support/TempFolder.h"
#include "userlog/UserLogServer.h"

using namespace UserLog::WebAPI;
using engine::PlayerPrefs;

namespace {

class AnalyticsClient : public ::testing::Test {
protected:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    // Start supplies the server address as ReleaseLogURL, so the client has to be in the Release
    // group.
    void SetUp() override { ClientVersion::CurrServer = ClientVersion::EServerGroupType::Release; }
    void TearDown() override {
        // world is null if Start has not run. The worker has to stop while the world is still
        // there.
        if (world) log().StopWorker();
    }

    // A run of the game on the data folder, with the user-log server at `url`.
    void Start(Rows rows = {}, std::string url = "") {
        // Ends the old world before the new one is built; assigning the new one directly would
        // have both alive for a moment on the same folder.
        world.reset();
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        world = std::make_unique<engine::World>(options);
        rows.emplace_back("ReleaseLogURL", url.empty() ? server.Url() : url);
        SetCommonConfig(rows);
    }
    QZRNetworkManager& log() { return QZRNetworkManager::Instance(); }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& post : server.posts()) paths.push_back(post.path);
        return paths;
    }
    std::vector<std::string> Bodies() {
        std::vector<std::string> bodies;
        for (const auto& post : server.posts()) bodies.push_back(post.body);
        return bodies;
    }
    bool CacheExists() const { return std::filesystem::exists(data.path() / "log.txt"); }
    // Puts a record in the cache as a failed send would.
    void Cache(const CUserLog& record) { log().cache().Append(*CachingLogInfo::Encode(record)); }
    // Moves the clock in one jump and runs a single step, so whatever fell due in between is
    // handled in that step.
    void Skip(double seconds) {
        engine::Clock::Skip(engine::TimeSpan::FromSeconds(seconds));
        world->Step();
    }
    static engine::DateTime Now() { return engine::Clock::UtcNow(); }
    static std::string Closed() {
        std::string url = ClosedPortUrl();
        url.pop_back();
        return url;
    }

    // Members are destroyed in reverse order: the world goes first, then the server and the folder
    // it works with.
    TempFolder data;
    UserLogServer server;
    std::unique_ptr<engine::World> world;
};

TEST_F(AnalyticsClient, LoginSendsItsRecordStoresTheAnsweredIdAndReplaysTheCache) {
    Start();
    // The cached records are made with ID 0. On replay they get the 42 answered to the new login,
    // and the old login gets the current language, Korean, while its ClientVersion stays "old".
    CTenMinRetention early(0, Now(), EOSType::Google);
    early.PlayMinute = 3;
    Cache(early);
    // Its skill list is left unset and must arrive as null, not as an empty list.
    CRestUpgrade nullList(0, Now(), EOSType::Google);
    Cache(nullList);
    CLogin oldLogin(0, Now(), EOSType::Google);
    oldLogin.ClientVersion = "old";
    Cache(oldLogin);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    server.Answer(200, "{\"PID\":42,\"ErrorCode\":0}");
    engine::LogCapture timeline;

    log().SendConnect();

    EXPECT_EQ(Paths(), (std::vector<std::string>{"/Login", "/TenMinRetention", "/RestUpgrade", "/Login"}));
    // Body 0 is the new login; bodies 1 to 3 are the cache in the order it was written.
    const auto bodies = Bodies();
    EXPECT_NE(bodies[0].find("\"PID\":0,"), std::string::npos) << "the first login goes without an ID";
    EXPECT_NE(bodies[1].find("\"PlayMinute\":3,\"PID\":42,"), std::string::npos) << "replayed with the ID known now";
    EXPECT_NE(bodies[2].find("\"RestUpgradeSkillIDs\":null"), std::string::npos);
    EXPECT_NE(bodies[3].find("\"ClientVersion\":\"old\",\"Language\":\"Korean\""), std::string::npos) << bodies[3];
    EXPECT_EQ(PlayerPrefs::GetString("playerprefs_pid"), "42");
    EXPECT_EQ(AccountManager::Instance().NickName, "42");
    EXPECT_TRUE(AccountManager::Instance().m_isLogin);
    EXPECT_FALSE(CacheExists());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.pending"));
    EXPECT_TRUE(timeline.Contains(engine::Log::Level::Info, "analytics: sent Login"));
    EXPECT_TRUE(timeline.Contains(engine::Log::Level::Info, "analytics: replay: 3 sent, 0 kept"));

    server.Answer(200, "{}");
    log().SendLogFunnel(0);
    EXPECT_EQ(AccountManager::Instance().PID(), 42) << "an answer without an ID keeps the known one";
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
}

TEST_F(AnalyticsClient, AReplayKeepsOnlyWhatFailsAgainAndDropsWhatDoesNotDecode) {
    Start();
    for (int step : {1, 2, 3}) {
        CFunnel funnel(0, Now(), EOSType::Google);
        funnel.FunnelStep = step;
        Cache(funnel);
        // Puts an undecodable line between steps 1 and 2. It is dropped with a warning and counted
        // neither as sent nor as kept, so the replay reports 2 + 1 for four lines.
        if (step == 1) log().cache().Append("not base64!");
    }
    // The comma after the 2 keeps a step such as 20 from matching. Step 3 still goes out after
    // this refusal, so one failure does not end the replay.
    server.Refuse([](const std::string& body) { return body.find("\"FunnelStep\":2,") != std::string::npos; });
    engine::LogCapture timeline;
    log().SendConnect();
    EXPECT_TRUE(timeline.Contains(engine::Log::Level::Info, "analytics: replay: 2 sent, 1 kept"));
    EXPECT_TRUE(timeline.Contains(engine::Log::Level::Warning, "does not decode"));
    EXPECT_TRUE(AccountManager::Instance().m_isLogin);
    const auto lines = log().cache().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(CachingLogInfo::FromLine(lines[0])->ConvertUserLog({})->ToJson().find("\"FunnelStep\":2,"), 1u);
}

TEST_F(AnalyticsClient, AFailedSendWaitsInTheCacheUntilTheNextDeliveredLogin) {
    Start({}, Closed());
    engine::LogCapture timeline;
    log().SendConnect();
    log().SendLogFunnel(5);
    EXPECT_TRUE(timeline.Contains(engine::Log::Level::Info, "analytics: kept Funnel for later"));
    EXPECT_FALSE(timeline.Contains(engine::Log::Level::Info, "Connection refused"));
    EXPECT_EQ(log().cache().Lines().size(), 2u) << "the login and the funnel step";
    EXPECT_TRUE(AccountManager::Instance().m_isLogin) << "a failed login record does not stop the login";

    // Same folder, now with a working server: the new login goes first, then the two cached
    // records in their old order, hence /Login twice.
    Start();
    log().SendConnect();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/Login", "/Login", "/Funnel"}));
    EXPECT_FALSE(CacheExists());
}

TEST_F(AnalyticsClient, ServerlessModeSendsCachesAndReplaysNothing) {
    Start({{"EnableServerlessMode", "1"}});
    CFunnel old(0, Now(), EOSType::Google);
    // Written straight into the cache, so there is something a replay could send.
    Cache(old);
    const auto before = engine::FileReader::ReadAll(data.path() / "log.txt");
    log().SendLogFunnel(1);
    log().SendLogAds(EAdsType::RewardBooster, EAdsResultType::Success);
    log().TrySendCachedLog();
    EXPECT_TRUE(server.posts().empty());
    // The step is stored as reached even though nothing was sent.
    EXPECT_EQ(PlayerPrefs::GetInt("PrevFunnelStep"), 1);
    EXPECT_EQ(engine::FileReader::ReadAll(data.path() / "log.txt"), before);
}

TEST_F(AnalyticsClient, AFunnelStepIsSentOnlyAboveTheLastOne) {
    Start();
    log().SendConnect();
    server.Clear();
    PlayerPrefs::SetInt("PrevFunnelStep", 5);
    // Step 5 equals the stored one and is skipped; 6 is above it, is sent and becomes the stored
    // step.
    log().SendLogFunnel(5);
    log().SendLogFunnel(6);
    ASSERT_EQ(Paths(), std::vector<std::string>{"/Funnel"});
    EXPECT_NE(Bodies()[0].find("\"FunnelStep\":6,"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("PrevFunnelStep"), 6);
}

TEST_F(AnalyticsClient, RetentionReportsEachMinuteOfTheFirstTenOfPlay) {
    // stored is the play time in seconds saved so far, and firstCheckAfter the seconds until the
    // first check. From 595 that check reaches 600 and reports minute 10; from 0 all ten minutes
    // are reported; at 600 nothing is left to report.
    struct Case {
        int stored;
        double firstCheckAfter;
        std::vector<int> minutes;
    };
    for (const Case& c : {Case{595, 5, {10}}, Case{0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Case{600, 10, {}}}) {
        SCOPED_TRACE(c.stored);
        Start();
        PlayerPrefs::SetInt("NRURetentionCheckTime", c.stored);
        log().SendConnect();
        server.Clear();
        Skip(c.firstCheckAfter - 0.1);
        EXPECT_EQ(PlayerPrefs::GetInt("NRURetentionCheckTime"), c.stored) << "not due yet";
        // These jumps add up to 800 seconds, more than the 600 that are counted.
        for (int i = 0; i < 80; ++i) Skip(10);
        std::vector<int> minutes;
        for (const std::string& body : Bodies()) {
            const size_t at = body.find("\"PlayMinute\":");
            // 13 is the length of the key with its quotes and colon; stoi stops at the comma after
            // the number.
            if (at != std::string::npos) minutes.push_back(std::stoi(body.substr(at + 13)));
        }
        EXPECT_EQ(minutes, c.minutes);
        EXPECT_EQ(PlayerPrefs::GetInt("NRURetentionCheckTime"), 600);
        // 800 seconds hold 26 full steps of 30, so 25 leaves one spare.
        EXPECT_GE(PlayerPrefs::GetInt("SessionTime"), 30 * 25) << "session seconds add up in steps of 30";
        // Stored values would otherwise carry over into the next case, and SessionTime would start
        // too high.
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(AnalyticsClient, TheWorkerCachesRecordsWithoutAPlayerIdAndSendsTheOthers) {
    Start({{"LogThread", "1"}});
    log().SendConnect();  // the login record goes at once, whatever the switch
    server.Clear();
    log().SendLogFunnel(1);
    // Step 1 was logged before this ID was known and has to be cached even if the worker reaches
    // it after this line.
    AccountManager::Instance().PID(9);
    log().SendLogFunnel(2);
    // Each record is journalled until the worker has sent or cached it.
    for (int i = 0; i < 1000 && std::filesystem::exists(data.path() / "log.pending"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Stopped before the checks, so the posts and the cache no longer change while they are read.
    log().StopWorker();
    EXPECT_EQ(Paths(), std::vector<std::string>{"/Funnel"});
    const auto lines = log().cache().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(CachingLogInfo::FromLine(lines[0])->ConvertUserLog({})->ToJson().find("\"FunnelStep\":1,"), 1u);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.pending"));
}

}  // namespace
