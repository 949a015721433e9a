// Whole headless runs whose resource-server check serves tables that switch serverless mode off
// and name a loopback user-log server: what the game sends, keeps for later and replays, and
// what going to the background schedules and shows.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/engine/DataFolders.h"
#include "platform/engine/FileReader.h"
#include "support/ClosedPort.h"
#include "support/LoopbackServer.h"
#include "support/TableArchive.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPid = "4242";

// The built-in common configuration with the given values in place of the authored ones.
std::string ConfigTable(const std::map<std::string, std::string>& values) {
    std::istringstream in(
        engine::FileReader::ReadAll(engine::DataFolders::BuiltIn() / "tables/CommonConfig.txt").value_or(""));
    std::string out, line;
    while (std::getline(in, line)) {
        const size_t bar = line.find('|');
        const std::string key = line.substr(0, line.find_first_of(" \t|"));
        if (auto it = values.find(key); bar != std::string::npos && it != values.end())
            line = line.substr(0, bar + 1) + " " + it->second;
        out += line + "\n";
    }
    return out;
}

// A user-log server: records each post (path and body) and answers with the player ID, or with
// 500 while failing; records other than the login are answered after the given delay.
struct UserLogServer {
    struct Post {
        std::string path, body;
    };
    std::vector<Post> posts() {
        std::lock_guard lock(mutex);
        return seen;
    }
    std::string Url() const { return server.Url(""); }

    std::atomic<bool> failing{false};
    std::chrono::milliseconds delay{0};
    std::mutex mutex;
    std::vector<Post> seen;
    LoopbackServer server{[this](httplib::Server& s) {
        s.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            if (failing) {
                res.status = 500;
                return;
            }
            if (req.path != "/Login") std::this_thread::sleep_for(delay);
            std::lock_guard lock(mutex);
            seen.push_back({req.path, req.body});
            res.set_content(std::string(R"({"PID":)") + kPid + R"(,"ErrorCode":0})", "application/json");
        });
    }};
};

// A resource server whose check answers the Release group and the table archive of the given
// version (named after it), packed with the given common configuration.
struct ResourceServer {
    ResourceServer(int version, const std::map<std::string, std::string>& config)
        : refs("/" + std::to_string(version) + ".refs"), archive(PackTableArchive({{"CommonConfig.txt", ConfigTable(config)}})) {}
    std::string CheckUrl() const { return server.Url("/CheckClient"); }

    std::string refs, archive;
    LoopbackServer server{[this](httplib::Server& s) {
        s.Post("/CheckClient", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ErrorCode":0,"RefsFileName":")" + server.Url(refs) + R"(","ServerGroupType":"Release"})",
                            "application/json");
        });
        s.Get(refs, [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(archive, "application/octet-stream");
        });
    }};
};

struct Finished {
    int exitCode;
    std::string out, err;
};

Finished RunGame(const ResourceServer* resources, const fs::path& data, const fs::path& folder,
            const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--seed", "3", "--data-dir", data.string()};
    if (resources) args.insert(args.end(), {"--resource-server", resources->CheckUrl()});
    args.insert(args.end(), extra.begin(), extra.end());
    RunnerProcess run(args, folder);
    const int code = run.ExitCode();
    return {code, run.Output(), run.Errors()};
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string Paths(const std::vector<UserLogServer::Post>& posts) {
    std::string paths;
    for (const auto& post : posts) paths += post.path + " ";
    return paths;
}

std::string PidMember() { return std::string(R"("PID":)") + kPid + ","; }

}  // namespace

// Serverless mode, built in or served: nothing is sent, journalled or cached.
TEST(AnalyticsRun, ServerlessSendsAndKeepsNothing) {
    UserLogServer log;
    ResourceServer served(7, {{"EnableServerlessMode", "1"}, {"ReleaseLogURL", log.Url()}});
    const ResourceServer* const cases[] = {nullptr, &served};
    for (const ResourceServer* resources : cases) {
        SCOPED_TRACE(resources ? "served tables" : "built-in tables");
        TempFolder folder;
        const fs::path data = folder.path() / "data";
        const Finished run = RunGame(resources, data, folder.path(), {"--seconds", "90"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("title state: Complete"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("analytics:"), std::string::npos) << run.out;
        EXPECT_TRUE(log.posts().empty()) << Paths(log.posts());
        EXPECT_FALSE(fs::exists(data / "log.txt"));
        EXPECT_FALSE(fs::exists(data / "log.pending"));
    }
}

// Online: the login goes first with its members in order, the answered player ID is stored and
// carried by every later record; the funnel, the retention minutes up to ten and the session
// seconds follow.
TEST(AnalyticsRun, AnOnlineRunLogsInThenSendsFunnelRetentionAndSessionTime) {
    UserLogServer log;
    ResourceServer resources(7, {{"EnableServerlessMode", "0"}, {"ReleaseLogURL", log.Url()}});
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    const Finished run = RunGame(&resources, data, folder.path(), {"--seconds", "700"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto posts = log.posts();
    ASSERT_GE(posts.size(), 13u) << Paths(posts) << "\n" << run.out << run.err;
    EXPECT_EQ(posts[0].path, "/Login");
    EXPECT_TRUE(std::regex_match(
        posts[0].body, std::regex(R"(\{"ClientVersion":"[^"]+","Language":"[A-Za-z]+","Device":"[0-9a-f]+",)"
                                  R"("LastSessionLengthSec":0,"PID":0,"LoggingTime":"[^"]+","OSType":\d+,"UserLogType":\d+\})")))
        << posts[0].body;
    EXPECT_NE(run.out.find("analytics: sent Login"), std::string::npos) << run.out;
    const std::string prefs = engine::FileReader::ReadAll(data / "prefs.json").value_or("");
    EXPECT_TRUE(std::regex_search(prefs, std::regex(std::string(R"("playerprefs_pid":\s*\{\s*"string":\s*")") + kPid + "\"")))
        << prefs;

    std::vector<std::string> funnel, retention;
    for (size_t i = 1; i < posts.size(); ++i) {
        EXPECT_NE(posts[i].body.find(PidMember()), std::string::npos) << posts[i].body;
        std::smatch m;
        if (posts[i].path == "/Funnel" && std::regex_search(posts[i].body, m, std::regex(R"("FunnelStep":(\d+))")))
            funnel.push_back(m[1]);
        if (posts[i].path == "/TenMinRetention" &&
            std::regex_search(posts[i].body, m, std::regex(R"("PlayMinute":(\d+))")))
            retention.push_back(m[1]);
    }
    ASSERT_GE(funnel.size(), 2u);
    EXPECT_EQ(funnel[0], "0");
    EXPECT_EQ(funnel[1], "1");
    for (size_t i = 2; i < funnel.size(); ++i) EXPECT_GE(std::stoi(funnel[i]), 1010) << "then the tutorial's steps";
    EXPECT_EQ(retention, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Count(run.out, "analytics: sent "), posts.size());
    EXPECT_EQ(run.out.find("analytics: kept"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(data / "log.txt"));
    EXPECT_FALSE(fs::exists(data / "log.pending"));

    // The session seconds, counted in 30 s steps, reach the next login.
    const Finished next = RunGame(&resources, data, folder.path(), {"--seconds", "20"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    const auto again = log.posts();
    ASSERT_GT(again.size(), posts.size());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(again[posts.size()].body, m, std::regex(R"("LastSessionLengthSec":(\d+))")))
        << again[posts.size()].body;
    const int session = std::stoi(m[1]);
    EXPECT_EQ(session % 30, 0) << session;
    EXPECT_GE(session, 660);
    EXPECT_LE(session, 700);
}

// Fast-forwarding, the worker's sends land before the next frame however slowly the server
// answers: each record is on the timeline as sent, and nothing is left on its way at quit.
TEST(AnalyticsRun, TheWorkersSendsToASlowServerLandBeforeTheNextFrame) {
    UserLogServer log;
    log.delay = std::chrono::milliseconds(1500);
    ResourceServer resources(7, {{"EnableServerlessMode", "0"}, {"LogThread", "1"}, {"ReleaseLogURL", log.Url()}});
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    const Finished run = RunGame(&resources, data, folder.path(), {"--seconds", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string paths = Paths(log.posts());
    EXPECT_EQ(paths.substr(0, 23), "/Login /Funnel /Funnel ") << paths;
    EXPECT_EQ(Count(run.out, "analytics: sent "), log.posts().size()) << run.out;
    EXPECT_EQ(run.out.find("analytics: kept"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(data / "log.txt"));
    EXPECT_FALSE(fs::exists(data / "log.pending"));
}

// A failing or missing user-log server: every record ends in log.txt; the next run with the
// server up logs in first, replays what was kept with the player ID known then, and log.txt
// goes. Both on the main thread and through the worker.
TEST(AnalyticsRun, RecordsKeptWhileTheServerFailsAreReplayedAfterTheNextLogin) {
    struct Case {
        const char* logThread;
        bool down;  // no server at all, rather than one answering 500
    };
    for (const Case& c : {Case{"0", false}, Case{"1", true}}) {
        SCOPED_TRACE(std::string("LogThread ") + c.logThread + (c.down ? ", server down" : ", server failing"));
        UserLogServer log;
        TempFolder folder;
        const fs::path data = folder.path() / "data";
        size_t kept = 0;
        {
            log.failing = !c.down;
            ResourceServer resources(7, {{"EnableServerlessMode", "0"},
                                         {"LogThread", c.logThread},
                                         {"ReleaseLogURL", c.down ? ClosedPortUrl() : log.Url()}});
            const Finished run = RunGame(&resources, data, folder.path(), {"--seconds", "30"});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_NE(run.out.find("analytics: kept Login for later"), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("analytics: kept Funnel for later"), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("analytics: sent"), std::string::npos) << run.out;
            for (const char* errorText : {"BadRequest", "InternalServerError", "URL("})
                EXPECT_EQ(run.out.find(errorText), std::string::npos) << "no error text on the timeline\n" << run.out;
            kept = Count(engine::FileReader::ReadAll(data / "log.txt").value_or(""), "\n");
            EXPECT_GE(kept, 3u) << "Login, Funnel 0, Funnel 1 at least";
            EXPECT_FALSE(fs::exists(data / "log.pending"));
        }
        log.failing = false;
        ResourceServer resources(8, {{"EnableServerlessMode", "0"}, {"LogThread", c.logThread}, {"ReleaseLogURL", log.Url()}});
        const Finished run = RunGame(&resources, data, folder.path(), {"--seconds", "30"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("analytics: replay: " + std::to_string(kept) + " sent, 0 kept"), std::string::npos) << run.out;
        const auto posts = log.posts();
        EXPECT_EQ(Paths(posts).substr(0, 30), "/Login /Login /Funnel /Funnel ") << "this run's login, then the kept records in order";
        ASSERT_EQ(posts.size(), 1 + kept) << Paths(posts);
        EXPECT_NE(posts[0].body.find(R"("PID":0,)"), std::string::npos) << posts[0].body;
        for (size_t i = 1; i < posts.size(); ++i) EXPECT_NE(posts[i].body.find(PidMember()), std::string::npos) << posts[i].body;
        EXPECT_NE(posts[2].body.find(R"("FunnelStep":0)"), std::string::npos) << posts[2].body;
        EXPECT_NE(posts[3].body.find(R"("FunnelStep":1)"), std::string::npos) << posts[3].body;
        EXPECT_FALSE(fs::exists(data / "log.txt"));
        EXPECT_FALSE(fs::exists(data / "log.pending"));
    }
}

// Going to the background schedules the notices, shows those due while away, and coming back
// cancels them all; both SDKs hear the pause and the resume.
TEST(AnalyticsRun, TheBackgroundSchedulesShowsAndCancelsNotificationsAndPausesTheSdks) {
    TempFolder folder;
    const Finished run = RunGame(nullptr, folder.path() / "data", folder.path(), {"--seconds", "30", "--background", "20:90000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& out = run.out;
    const size_t away = out.find("background: for 90000 s"), back = out.find("background: back");
    ASSERT_NE(away, std::string::npos) << out;
    ASSERT_NE(back, std::string::npos) << out;
    const std::string leaving = out.substr(away, back - away), returning = out.substr(back);
    for (const char* line : {"ad sdk: paused", "attribution: paused", "notifications: scheduled 1000 at ",
                             "notifications: scheduled 1003 at ", "notifications: shown 1000", "notifications: shown 1003"})
        EXPECT_NE(leaving.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_LT(leaving.find("notifications: scheduled 1003"), leaving.find("notifications: shown")) << out;
    EXPECT_EQ(Count(out, "notifications: shown "), 2u) << out;
    for (const char* line : {"notifications: cancelled all", "ad sdk: resumed", "attribution: resumed"})
        EXPECT_NE(returning.find(line), std::string::npos) << line << "\n" << out;
}
