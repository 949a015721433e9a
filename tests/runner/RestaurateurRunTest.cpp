// A returning player's headless run: the scripted player opens the first dish, holds its
// level-up button, opens the box of its cooking table and, once the coins allow, buys an
// upgrade from the main screen's quick bubble.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/FileReader.h"
#include "platform/engine/Json.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// A file that cannot be read is parsed as an empty object, so the parser never sees an empty text.
engine::Json ReadJson(const std::filesystem::path& file) {
    return engine::Json::parse(engine::FileReader::ReadAll(file).value_or("{}"));
}

// The folder holds only the finished tutorial and no stage save, so the dish level and the upgrade
// checked at the end must come from this run. Five minutes of game time let the income pay for
// them.
TEST(Runner, ARestaurateurLevelsADishBuysAnUpgradeAndSeesItsCountersRise) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    folder.Write("data/prefs.json", R"({"format": 1, "entries": {"TutorialStep": {"int": 35}}})");
    RunnerProcess run({"--seconds", "300", "--script", "Restaurateur", "--data-dir", data.string()}, folder.path());
    // ExitCode() waits for the process to end, so the output and the saved files read below are
    // complete.
    ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
    const std::string timeline = run.Output();
    // Each search starts at the top of the timeline, so this checks that the lines occur, not
    // their order.
    for (const char* line : {"panel in: PanelBuilding", "panel in: PanelMain", "main screen: coins 100, gems 0",
                             "scripted player: taps world Building_10101", "scripted player: holds BtnLevelUp",
                             "scripted player: holds BtnQuickUpgrade", "served:"})
        EXPECT_NE(timeline.find(line), std::string::npos) << line << "\n" << timeline;
    const size_t last = timeline.rfind("main screen: coins ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(timeline.substr(last, 26), "main screen: coins 100, g") << "the counters moved";

    const engine::Json prefs = ReadJson(data / "prefs.json")["entries"];
    EXPECT_EQ(prefs["NewStage"]["int"], 0);
    const std::string lastPlay = prefs["LastPlayTime"]["string"];
    // The trailing Z marks the stored time as UTC.
    EXPECT_EQ(lastPlay.back(), 'Z') << lastPlay;
    const engine::Json save = ReadJson(data / "SaveData/1001_StageSaveData.json");
    EXPECT_GE(save["_groupLevels"]["1"].get<int>(), 2) << "the dish was opened and levelled";
    int bought = 0;
    // Counts the flags that are true, not the entries, because an upgrade listed with false has
    // not been bought.
    for (const auto& [id, flag] : save["_stageUpgrades"].items()) bought += flag.get<bool>() ? 1 : 0;
    EXPECT_GE(bought, 1) << "an upgrade was bought from the quick bubble";
}

}  // namespace
