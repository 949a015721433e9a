// The whole game played by the default script through the real binary: from a fresh folder it
// clears every stage of the stage table and starts round 1 within an hour and a half of game
// time, and the timeline shows progress throughout.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/DataFolders.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace {

constexpr double kRunSeconds = 5400;
// Longest stretch of game time without a level-up, a purchase or a stage change.
constexpr double kLongestQuietSeconds = 600;

// The stage IDs of the shipped stage table, in play order.
std::vector<std::string> ShippedStages() {
    std::ifstream table(engine::DataFolders::BuiltIn() / "tables/Stage.txt");
    std::vector<std::string> stages;
    for (std::string line; std::getline(table, line);)
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            stages.push_back(line.substr(0, line.find_first_of(" |")));
    return stages;
}

}  // namespace

TEST(PlayThrough, AFreshFolderClearsEveryStageAndStartsRoundOneWithProgressThroughout) {
    const std::vector<std::string> stages = ShippedStages();
    ASSERT_GE(stages.size(), 3u);
    TempFolder folder;
    RunnerProcess run({"--seconds", std::to_string(static_cast<int>(kRunSeconds)), "--data-dir",
                       (folder.path() / "data").string()},
                      folder.path());
    ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
    const std::string timeline = run.Output();

    // One stage change out of each stage of round 0, the last one into the first stage of round 1.
    for (size_t i = 0; i < stages.size(); ++i) {
        const std::string next = i + 1 < stages.size() ? stages[i + 1] + " round 0" : stages[0] + " round 1";
        const std::regex change("stage change: " + stages[i] + " round 0 \\(played [^)]*\\) -> " + next + "\n");
        EXPECT_TRUE(std::regex_search(timeline, change)) << "stage " << stages[i] << " is not left for " << next;
    }
    EXPECT_NE(timeline.find("] stage " + stages[0] + " round 1: "), std::string::npos) << "round 1 is loaded";

    const std::regex progress("^\\[ *([0-9.]+)\\] (level-up|dish opened|upgrade bought|collection level bought|stage change): ");
    double last = 0, quietest = 0, quietFrom = 0;
    std::istringstream lines(timeline);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, progress)) continue;
        const double at = std::stod(m[1].str());
        if (at - last > quietest) {
            quietest = at - last;
            quietFrom = last;
        }
        last = at;
    }
    if (kRunSeconds - last > quietest) {
        quietest = kRunSeconds - last;
        quietFrom = last;
    }
    EXPECT_LE(quietest, kLongestQuietSeconds) << "nothing happened for " << quietest << " s from " << quietFrom << " s";
}
