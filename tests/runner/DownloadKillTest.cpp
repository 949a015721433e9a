// A table archive download killed half-way, or found damaged in the cache, is downloaded
// again whole at the next start instead of leaving the game on its built-in tables for ever.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "platform/engine/DataFolders.h"
#include "platform/engine/FileReader.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace fs = std::filesystem;

namespace {

// The tests look for this text on the runner's error output and expect it absent, so it has to
// match the wording the game prints.
constexpr const char* kFallbackLine = "playing with the built-in archive";

// A resource server that sends archive version 9, in slices, pausing after the first half
// while `paused` holds.
struct ArchiveServer {
    std::string archive = engine::FileReader::ReadAll(engine::DataFolders::Generated() / "resources/Data/table.bytes")
                              .value_or("");
    std::atomic<bool> paused{false};
    // Set once the first slice is written and never cleared, so a test can wait on it to know a
    // download is under way.
    std::atomic<bool> halfSent{false};
    std::atomic<bool> stopping{false};
    // Counts requests for the archive, those cut off half-way included.
    std::atomic<int> archiveHits{0};
    // Declared last, so it is destroyed first, while the archive and the flags its handlers reach
    // through `this` still exist.
    LoopbackServer server{[this](httplib::Server& s) {
        s.Post("/CheckClient", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ErrorCode":0,"ResourceVersion":9,"RefsFileName":")" + server.Url("/9.refs") +
                                R"(","ServerGroupType":"Release"})",
                            "application/json");
        });
        s.Get("/9.refs", [this](const httplib::Request&, httplib::Response& res) {
            ++archiveHits;
            // The full size is announced up front, and httplib calls the provider again with the
            // next offset until that many bytes are written. For 1001 bytes, half is 500: the call
            // at offset 0 writes bytes 0 to 499, the one at offset 500 the remaining 501.
            res.set_content_provider(archive.size(), "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         const size_t half = archive.size() / 2;
                                         const size_t end = offset < half ? half : archive.size();
                                         sink.write(archive.data() + offset, end - offset);
                                         if (end == half) {
                                             halfSent = true;
                                             // Holds the connection open with half the body
                                             // delivered; `stopping` ends the wait even if a test
                                             // leaves early with `paused` still set.
                                             while (paused && !stopping)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                         }
                                         // Returning false makes httplib abandon the transfer.
                                         return !stopping;
                                     });
        });
    }};
    // Runs before any member is destroyed, so a handler still waiting is released before the
    // server shuts down.
    ~ArchiveServer() { stopping = true; }
};

std::vector<std::string> Args(const ArchiveServer& server, const fs::path& data) {
    return {"--seconds", "30", "--seed", "3", "--data-dir", data.string(), "--resource-server",
            server.server.Url("/CheckClient")};
}

}  // namespace

TEST(Download, AKillDuringTheArchiveDownloadLeavesNothingTheNextStartTakesAsComplete) {
    ArchiveServer server;
    // An unreadable archive is read as empty, and the comparison with the cached file below would
    // then prove nothing.
    ASSERT_GT(server.archive.size(), 100u);
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path cached = data / "cache" / "9.refs";
    {
        server.paused = true;
        RunnerProcess run(Args(server, data), folder.path());
        ASSERT_TRUE(RunnerProcess::WaitFor([&] { return server.halfSent.load(); })) << run.Output() << run.Errors();
        // SIGKILL cannot be caught, so the runner gets no chance to tidy up its partial download.
        run.Signal(SIGKILL);
        EXPECT_EQ(run.EndingSignal(), SIGKILL);
        // Lets the waiting handler go and the next start download without a pause.
        server.paused = false;
    }
    EXPECT_FALSE(fs::exists(cached));

    RunnerProcess again(Args(server, data), folder.path());
    EXPECT_EQ(again.ExitCode(), 0) << again.Errors();
    EXPECT_EQ(engine::FileReader::ReadAll(cached).value_or(""), server.archive);
    EXPECT_EQ(again.Errors().find(kFallbackLine), std::string::npos) << again.Errors();
}

TEST(Download, ADamagedCachedArchiveIsRemovedAndDownloadedAgain) {
    ArchiveServer server;
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path cached = data / "cache" / "9.refs";
    // Half an archive under the very name the served version is cached as.
    folder.Write("data/cache/9.refs", server.archive.substr(0, server.archive.size() / 2));

    RunnerProcess run(Args(server, data), folder.path());
    EXPECT_EQ(run.ExitCode(), 0) << run.Errors();
    EXPECT_EQ(engine::FileReader::ReadAll(cached).value_or(""), server.archive);
    EXPECT_EQ(run.Errors().find(kFallbackLine), std::string::npos) << run.Errors();
}

TEST(Download, ARelativeDataFolderReusesItsCachedArchive) {
    ArchiveServer server;
    TempFolder folder;
    // The same folder, named relative to the working folder the runner starts in.
    const fs::path data = fs::relative(folder.path() / "data", fs::current_path());
    ASSERT_TRUE(data.is_relative());
    // Each start is a process of its own, so only the data folder carries over.
    for (int start = 0; start < 2; ++start) {
        RunnerProcess run(Args(server, data), folder.path());
        EXPECT_EQ(run.ExitCode(), 0) << run.Errors();
        EXPECT_EQ(run.Errors().find(kFallbackLine), std::string::npos) << run.Errors();
    }
    EXPECT_EQ(server.archiveHits, 1) << "the second start reads the cached copy";
}
