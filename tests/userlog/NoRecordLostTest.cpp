/*
 * Kills a record-sending process at random moments and checks what reached a loopback server. The
 * parent cases start this same program again, filtered to the child case, and pass it the data
 * folder, the address and the run mode through environment variables. Parent and child share
 * nothing else but that folder and the server. A final run that only logs in must end normally
 * before the posts on the server are compared with what was handed over or cached.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "online/services/AccountManager.h"
#include "online/userlog/CachingLogInfo.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/World.h"
#include "support/ClosedPort.h"
#include "support/CommonConfig.h"
#include "support/TempFolder.h"
#include "userlog/UserLogServer.h"

extern char** environ;

namespace {

using namespace UserLog::WebAPI;

// These variables are added only to the environment block built in StartChild. The final one is
// checked for presence alone, so its value does not matter.
constexpr const char* kFolderVar = "WHISK_ANALYTICS_CHILD_FOLDER";
constexpr const char* kUrlVar = "WHISK_ANALYTICS_CHILD_URL";
constexpr const char* kFinalVar = "WHISK_ANALYTICS_CHILD_FINAL";
constexpr const char* kHandedFile = "handed.txt";

// Empty lines are skipped, and a last line without its newline is still read. A line that does not
// start with a number makes std::stol throw.
std::vector<long> Numbers(const std::string& text) {
    std::vector<long> numbers;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) numbers.push_back(std::stol(line));
    return numbers;
}

// Starts this test program again as the child case, with its output thrown away.
pid_t StartChild(const std::string& folder, const std::string& url, bool final) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kFolderVar) + "=" + folder);
    env.push_back(std::string(kUrlVar) + "=" + url);
    if (final) env.push_back(std::string(kFinalVar) + "=1");
    // The pointers lead into the strings of env, so env must be complete before the first is
    // taken: a later push_back could move the strings and leave the pointers dangling.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AnalyticsChild.SendsNumberedRecordsUntilKilled";
    char* argv[] = {program.data(), filter.data(), nullptr};
    // All strings and arrays are built before the fork. The parent may have other threads, such as
    // the server's, and one of them could hold the allocator's lock at the fork, so the child
    // makes only plain system calls until execve.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execve(program.c_str(), argv, envp.data());
        // Reached only when execve fails. _exit leaves out the exit handlers and stream buffers
        // copied from the parent, and 127 shows the waiting parent an exit that is neither a
        // signal nor a success.
        _exit(127);
    }
    return pid;
}

}  // namespace

// The child: logs in (replaying the cache), then sends numbered funnel records, by turns at
// once and through the worker, and notes each number once the record was handed over. The
// final run only logs in.
TEST(AnalyticsChild, SendsNumberedRecordsUntilKilled) {
    const char* folder = std::getenv(kFolderVar);
    const char* url = std::getenv(kUrlVar);
    if (!folder || !url) GTEST_SKIP() << "started only by Analytics.NoRecordLostAcrossKills";
    engine::WorldOptions options;
    options.services.dataFolder = folder;
    engine::World world(options);
    SetCommonConfig({{"ReleaseLogURL", url}});
    QZRNetworkManager& log = QZRNetworkManager::Instance();
    AccountManager::Instance().PID(5);
    log.SendConnect();
    if (std::getenv(kFinalVar)) return;
    const std::filesystem::path handed = std::filesystem::path(folder) / kHandedFile;
    // Numbering goes on from the last number noted by earlier runs. If 17 was noted and the run
    // was killed between handing over 18 and noting it, the next run uses 18 again, so a number
    // can arrive twice.
    const auto before = Numbers(engine::FileReader::ReadAll(handed).value_or(""));
    long next = before.empty() ? 1 : before.back() + 1;
    for (;; ++next) {
        CFunnel record(5, engine::DateTime(2024, 1, 1, engine::DateTimeKind::Utc), EOSType::Google);
        record.FunnelStep = static_cast<int32_t>(next);
        if (next % 2 == 0) log.SendImmediateLog(record, true);
        else log.SendReserveLog(record);
        std::string error;
        // The note comes after the hand-over, so the file lists only numbers whose call has
        // returned. Noted first, a kill between the two steps would make a record look lost that
        // was never handed over.
        ASSERT_TRUE(engine::AtomicFile::AppendSynced(handed, std::to_string(next) + "\n", error)) << error;
    }
}

TEST(Analytics, NoRecordLostAcrossKills) {
    TempFolder data;
    UserLogServer server;
    server.FailEveryOther(true);
    std::string down = ClosedPortUrl();
    down.pop_back();
    // The fixed seed repeats the same delays in every run of the test; what the child is doing
    // when the signal comes still varies.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> killAfterMs(100, 600);
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < 20; ++kill) {
        // The first ten runs meet a server that answers every other request with 500, the last ten
        // a closed port, where no record can be delivered.
        const pid_t child = StartChild(data.path().string(), kill < 10 ? server.Url() : down, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(child, SIGKILL);
        // Waiting for the child also ensures that two runs never work in the same folder at once.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
    }
    // Must come before the last run starts, or its replay would still meet failures and leave
    // records cached.
    server.FailEveryOther(false);
    const pid_t last = StartChild(data.path().string(), server.Url(), true);
    int status = 0;
    ::waitpid(last, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));

    std::set<long> received;
    for (const auto& post : server.posts()) {
        const size_t at = post.body.find("\"FunnelStep\":");
        // The searched key is 13 characters long, so the number begins at + 13, and std::stol
        // stops at the comma after it: "FunnelStep":1010, gives 1010. The set absorbs repeats, as
        // only loss counts here.
        if (at != std::string::npos) received.insert(std::stol(post.body.substr(at + 13)));
    }
    const auto handed = Numbers(engine::FileReader::ReadAll(data.path() / kHandedFile).value_or(""));
    // With no or few numbers noted, the comparison below would pass without proving much.
    ASSERT_GT(handed.size(), 20u) << "the children handed records over";
    std::vector<long> lost;
    for (long n : handed)
        if (!received.count(n)) lost.push_back(n);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(lost.empty()) << lost.size() << " of " << handed.size() << " records lost, the first " << lost.front();
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.txt"));
}

// A replay killed midway, again and again: the next run sends on from where the last stopped,
// so each kill sends at most the record then in flight twice, and none is lost.
TEST(Analytics, AKilledReplaySendsAtMostOneRecordTwice) {
    TempFolder data;
    constexpr int kRecords = 4000;
    std::string cached;
    for (int step = 1; step <= kRecords; ++step) {
        CFunnel record(5, engine::DateTime(2024, 1, 1, engine::DateTimeKind::Utc), EOSType::Google);
        record.FunnelStep = step;
        cached += *CachingLogInfo::Encode(record) + "\n";
    }
    data.Write("log.txt", cached);
    UserLogServer server;
    std::mt19937 random(30);
    std::uniform_int_distribution<int> killAfterMs(150, 400);
    int kills = 0;
    for (int run = 0; run < 6 && std::filesystem::exists(data.path() / "log.txt"); ++run) {
        const pid_t child = StartChild(data.path().string(), server.Url(), true);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A run that finished before the signal came has exited normally and cut off no send, so
        // it does not raise the number of repeats allowed below.
        if (WIFSIGNALED(status)) ++kills;
    }
    const pid_t last = StartChild(data.path().string(), server.Url(), true);
    int status = 0;
    ::waitpid(last, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::map<long, int> deliveries;
    for (const auto& post : server.posts()) {
        const size_t at = post.body.find("\"FunnelStep\":");
        if (at != std::string::npos) ++deliveries[std::stol(post.body.substr(at + 13))];
    }
    int twice = 0;
    // Only deliveries beyond the first add up: counts of 1, 2 and 1 give one repeat.
    for (const auto& [step, count] : deliveries) twice += count - 1;
    EXPECT_EQ(deliveries.size(), static_cast<size_t>(kRecords)) << "every record delivered";
    // Without a single kill the bound on repeats would say nothing about interrupted replays.
    EXPECT_GT(kills, 0);
    EXPECT_LE(twice, kills) << twice << " records sent again over " << kills << " kills";
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.txt"));
}
