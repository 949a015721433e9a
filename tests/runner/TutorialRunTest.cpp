// The first-time player plays the tutorial through the runner, from a fresh data folder and
// resumed after a stop, to the tutorial's end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/FileReader.h"
#include "platform/engine/Json.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace fs = std::filesystem;

namespace {

// The stored "TutorialStep", -1 when none.
int StoredStep(const fs::path& data) {
    // Exceptions are turned off in the parser, so text that does not parse gives a value that is
    // not an object, and the check below turns that into -1.
    const engine::Json prefs =
        engine::Json::parse(engine::FileReader::ReadAll(data / "prefs.json").value_or(""), nullptr, false);
    // The const lookup of "entries" further down needs the key to exist, so its presence is tested
    // first.
    if (!prefs.is_object() || !prefs.contains("entries")) return -1;
    // A missing entry falls back to an empty object, which holds no "int", so the last line then
    // yields -1 as well.
    const engine::Json& entry = prefs["entries"].value("TutorialStep", engine::Json::object());
    return entry.value("int", -1);
}

// Whether the preferences hold `key`.
bool StoredKey(const fs::path& data, const std::string& key) {
    const engine::Json prefs =
        engine::Json::parse(engine::FileReader::ReadAll(data / "prefs.json").value_or(""), nullptr, false);
    // Only the presence of the key counts here, not its value. The tests are ordered so that
    // "entries" is looked up only once it is known to exist.
    return prefs.is_object() && prefs.contains("entries") && prefs["entries"].contains(key);
}

// The steps the timeline announces, in order.
std::vector<int> Steps(const std::string& timeline) {
    std::vector<int> steps;
    // The next search starts one character further on, so the same announcement is not found
    // twice. The number begins 15 characters in, the length of the searched text, and stoi stops
    // at the first character that is no digit. It throws when no number follows.
    for (size_t at = timeline.find("tutorial: step "); at != std::string::npos;
         at = timeline.find("tutorial: step ", at + 1))
        steps.push_back(std::stoi(timeline.substr(at + 15)));
    return steps;
}

// Every step from `first` to `last`, in order.
std::vector<int> Range(int first, int last) {
    std::vector<int> steps;
    // Both ends are included, and a `last` below `first` gives an empty list.
    for (int s = first; s <= last; ++s) steps.push_back(s);
    return steps;
}

}  // namespace

// One process plays from an empty data folder, and its printed timeline is then compared with what
// it left in the preferences.
TEST(TutorialRun, TheFirstTimePlayerGoesStepByStepFromAFreshFolder) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    RunnerProcess run({"--seconds", "300", "--data-dir", data.string()}, folder.path());
    ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
    const std::string& timeline = run.Output();
    const std::vector<int> steps = Steps(timeline);
    // This has to stop the test on failure, because the last check calls back() on the list, which
    // must not be empty.
    ASSERT_GE(steps.size(), 12u) << "past the first dish's level 6";
    // The expected range takes its end from the number of steps found, so the test does not fix
    // how far the run gets. A gap or a repeat still fails: 1, 2, 4 is compared with 1, 2, 3.
    EXPECT_EQ(steps, Range(1, static_cast<int>(steps.size()))) << "one step after another";
    for (const char* code : {"1010", "1020", "1030", "1040", "1045"})
        EXPECT_NE(timeline.find(std::string("tutorial funnel: ") + code), std::string::npos) << code;
    EXPECT_NE(timeline.find("scripted player: taps spotlight"), std::string::npos);
    EXPECT_NE(timeline.find("Intersect Building : Building_10102"), std::string::npos) << "the first box, tapped";
    EXPECT_EQ(StoredStep(data), steps.back());
}

// Two processes run one after the other on the same data folder, so the stored preferences carry
// the step from the first to the second.
TEST(TutorialRun, AStoppedRunResumesWhereThatPartCanBeReplayedAndGoesOn) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    {
        // The inner block ends the first process object before the second one starts on the same
        // folder.
        RunnerProcess first({"--seconds", "45", "--data-dir", data.string()}, folder.path());
        ASSERT_EQ(first.ExitCode(), 0) << first.Errors();
    }
    ASSERT_EQ(StoredStep(data), 7) << "stopped while the first coin is awaited";
    RunnerProcess again({"--seconds", "300", "--data-dir", data.string()}, folder.path());
    ASSERT_EQ(again.ExitCode(), 0) << again.Errors();
    EXPECT_NE(again.Output().find("tutorial: resumed at 7 from 7"), std::string::npos);
    const std::vector<int> steps = Steps(again.Output());
    ASSERT_GE(steps.size(), 5u);
    // Step 7 is reported as resumed and not announced again, so the second run counts from 8. With
    // five announcements the range is 8 to 12.
    EXPECT_EQ(steps, Range(8, 7 + static_cast<int>(steps.size())));
    EXPECT_EQ(StoredStep(data), steps.back());
}

// The 5400 seconds are the ninety minutes of the name. Here the whole list of steps is fixed, 1 to
// 35, unlike in the shorter runs.
TEST(TutorialRun, AFreshRunPlaysTheWholeTutorialWithinNinetyMinutes) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    RunnerProcess run({"--seconds", "5400", "--data-dir", data.string()}, folder.path());
    ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
    const std::string& timeline = run.Output();
    EXPECT_EQ(Steps(timeline), Range(1, 35));
    for (const char* code : {"1010", "1020", "1030", "1040", "1045", "1050", "1060", "1070", "1080", "1090", "1100",
                             "2010", "2020", "2030", "2040"})
        EXPECT_NE(timeline.find(std::string("tutorial funnel: ") + code), std::string::npos) << code;
    // The order of events is read from their positions in the timeline text: the smaller offset
    // was printed first.
    const size_t firstStageCleared = timeline.find("tutorial: step 26");
    const size_t secondStage = timeline.find("stage 1002 round 0");
    // Both positions must be found before they are compared. npos is the largest size_t, so a
    // second stage that was never reached would otherwise pass as coming later.
    ASSERT_NE(firstStageCleared, std::string::npos);
    ASSERT_NE(secondStage, std::string::npos);
    EXPECT_LT(firstStageCleared, secondStage) << "stage 1001 completed, 1002 follows";
    EXPECT_NE(timeline.find("Intersect Tip : "), std::string::npos) << "a tip, collected";
    EXPECT_EQ(StoredStep(data), 35);
    EXPECT_TRUE(StoredKey(data, "TutorialComplete"));
}

// The stop falls at step 7 again, but the second run is long enough to reach the end. Together the
// two runs cover 1 to 35 without a step announced twice.
TEST(TutorialRun, AResumedRunStillCompletesTheTutorial) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    {
        RunnerProcess first({"--seconds", "45", "--data-dir", data.string()}, folder.path());
        ASSERT_EQ(first.ExitCode(), 0) << first.Errors();
    }
    ASSERT_EQ(StoredStep(data), 7);
    RunnerProcess again({"--seconds", "5400", "--data-dir", data.string()}, folder.path());
    ASSERT_EQ(again.ExitCode(), 0) << again.Errors();
    EXPECT_NE(again.Output().find("tutorial: resumed at 7 from 7"), std::string::npos);
    EXPECT_EQ(Steps(again.Output()), Range(8, 35));
    EXPECT_EQ(StoredStep(data), 35);
    EXPECT_TRUE(StoredKey(data, "TutorialComplete"));
}
