// A content server whose every bundle fails never keeps the game at the loading screen: the
// built-in copies stand in, and bundles without one are answered empty after three tries.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/engine/DataFolders.h"
#include "platform/engine/FileReader.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace fs = std::filesystem;

namespace {

// The built-in asset list with every bundle at version 2 and another hash; `rename` gives each
// bundle a name the built-in list does not know, so that no copy can stand in.
std::string ServedList(bool rename) {
    std::istringstream in(
        engine::FileReader::ReadAll(engine::DataFolders::Generated() / "streaming/Android/1.av").value_or(""));
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const size_t name = line.find(',') + 1;
        const size_t dot = line.find('.', name);
        const size_t hash = line.find(',', line.find(',', name) + 1) + 1;
        std::string bundle = line.substr(name, dot - name) + (rename ? "2" : "");
        out += "2," + bundle + line.substr(dot, hash - dot) + std::string(32, 'a') + line.substr(hash + 32) + "\n";
    }
    return out;
}

struct FailingContentServer {
    explicit FailingContentServer(bool rename) : list(ServedList(rename)) {}
    std::string list;
    LoopbackServer server{[this](httplib::Server& s) {
        s.Post("/CheckClient", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ErrorCode":0,"ServerGroupType":"Release","AvFileName":")" + server.Url("/2.av") +
                                R"(","BaseAssetURL":")" + server.Url("/content") + R"("})",
                            "application/json");
        });
        s.Get("/2.av", [this](const httplib::Request&, httplib::Response& res) { res.set_content(list, "text/plain"); });
        s.Get("/content/.*", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    }};
};

// The game time of the timeline line holding `text`, or -1.
double TimeOf(const std::string& timeline, const std::string& text) {
    const size_t at = timeline.find(text);
    if (at == std::string::npos) return -1;
    const size_t begin = timeline.rfind('[', at);
    return std::stod(timeline.substr(begin + 1, timeline.find(']', begin) - begin - 1));
}

}  // namespace

TEST(Runner, BundlesThatAllFailStillLetTheGameReachMain) {
    for (bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "no copy stands in" : "the built-in copies stand in");
        FailingContentServer content(rename);
        ASSERT_FALSE(content.list.empty());
        TempFolder folder;
        RunnerProcess run({"--seconds", "60", "--seed", "2", "--data-dir", (folder.path() / "data").string(),
                           "--resource-server", content.server.Url("/CheckClient")},
                          folder.path());
        ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
        const std::string timeline = run.Output();
        const std::string warnings = run.Errors();
        const double ready = TimeOf(timeline, "phase: Title -> Ready");
        const double main = TimeOf(timeline, "phase: Ready -> Main");
        ASSERT_GE(ready, 0) << timeline << warnings;
        ASSERT_GE(main, 0) << "stuck at the loading screen\n" << timeline << warnings;
        EXPECT_TRUE(TimeOf(timeline, "asset list: downloaded 2") >= 0) << timeline;
        EXPECT_NE(warnings.find("failed: HTTP status 500"), std::string::npos) << warnings;
        EXPECT_NE(warnings.find(rename ? "(3 tries); its requests are answered empty" : "the built-in copy 1 is used"),
                  std::string::npos)
            << warnings;
        // Three tries with 1 s and 2 s of back-off between them, well inside the stated bound.
        EXPECT_LT(main - ready, 10.0) << timeline;
    }
}
