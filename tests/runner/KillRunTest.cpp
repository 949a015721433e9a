// The runner's data folder as one consistent state on disk: killed at random moments while the
// first-time player plays (fast-forwarded and in real time, and by a second SIGTERM during the
// quit), every restart finds whole files, a clock that never went back and is never behind
// "LastPlayTime", no stored progress lost beyond the last round of writes, and a tutorial step
// that goes with the saves. One clock serves the folder in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Json.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace fs = std::filesystem;
using engine::DateTime;

namespace {

// What a data folder holds, as the next run will read it.
struct Stored {
    std::optional<DateTime> clock;
    std::optional<DateTime> lastPlayTime;
    int tutorialStep = -1;  // -1: none
    std::map<std::string, int> groupLevels;     // of the first stage's save
    std::map<std::string, int> buildingStates;  // of the first stage's save
    std::vector<std::string> problems;           // files that do not read
};

engine::Json ReadStoredJson(const fs::path& file, Stored& stored) {
    const std::optional<std::string> text = engine::FileReader::ReadAll(file);
    if (!text) return engine::Json();
    engine::Json json = engine::Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) stored.problems.push_back(file.filename().string() + " is not JSON");
    return json;
}

std::map<std::string, int> IntMap(const engine::Json& save, const char* member) {
    std::map<std::string, int> values;
    if (save.is_object() && save.contains(member) && save[member].is_object())
        for (const auto& [key, value] : save[member].items())
            if (value.is_number_integer()) values[key] = value.get<int>();
    return values;
}

Stored ReadStored(const fs::path& data) {
    Stored stored;
    if (const auto text = engine::FileReader::ReadAll(data / "clock.txt")) {
        stored.clock = DateTime::ParseRoundTrip(*text);
        if (!stored.clock) stored.problems.push_back("clock.txt does not read: " + *text);
    }
    const engine::Json prefs = ReadStoredJson(data / "prefs.json", stored);
    if (prefs.is_object() && prefs.contains("entries")) {
        const engine::Json& entries = prefs["entries"];
        if (entries.contains("TutorialStep")) stored.tutorialStep = entries["TutorialStep"].value("int", -1);
        if (entries.contains("LastPlayTime"))
            stored.lastPlayTime = DateTime::ParseRoundTrip(entries["LastPlayTime"].value("string", ""));
    }
    const engine::Json save = ReadStoredJson(data / "SaveData" / "1001_StageSaveData.json", stored);
    stored.groupLevels = IntMap(save, "_groupLevels");
    stored.buildingStates = IntMap(save, "_buildingStates");
    return stored;
}

// Files a write cut short would leave.
std::vector<std::string> TemporaryFiles(const fs::path& data) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(data, ec))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
    return found;
}

// Every value of `now` is at least the one of `before`.
void ExpectNoneWentBack(const std::map<std::string, int>& before, const std::map<std::string, int>& now,
                        const char* what) {
    for (const auto& [key, value] : before) {
        const auto it = now.find(key);
        EXPECT_TRUE(it != now.end() && it->second >= value) << what << " " << key << " went back from " << value;
    }
}

int Entry(const std::map<std::string, int>& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

// The tutorial step stored goes with the saves: the first dish (group 1) opens as the step
// becomes 5, and its first cooking table (building 10102) is out of its box as it becomes 7.
void ExpectTutorialGoesWithTheSaves(const Stored& s) {
    if (s.tutorialStep < 0) return;
    EXPECT_EQ(Entry(s.groupLevels, "1") >= 1, s.tutorialStep >= 5)
        << "step " << s.tutorialStep << ", first dish level " << Entry(s.groupLevels, "1");
    EXPECT_EQ(Entry(s.buildingStates, "10102") == 2, s.tutorialStep >= 7)
        << "step " << s.tutorialStep << ", first table state " << Entry(s.buildingStates, "10102");
}

// Whether `file` is written after `since` within a minute.
bool WaitForAWriteAfter(const fs::path& file, fs::file_time_type since) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code ec;
        const auto written = fs::last_write_time(file, ec);
        if (!ec && written > since) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

double SecondsBetween(fs::file_time_type from, fs::file_time_type to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

TEST(Runner, KillsAtAnyMomentLoseNoMoreThanTheLastRound) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    std::mt19937 random(31);
    std::uniform_int_distribution<int> playMs(300, 1800);
    constexpr int kRounds = 18;
    Stored before;
    double worstLoss = 0;
    int killedInFrames = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool realtime = round % 4 == 3;
        const bool doubleTerm = round % 6 == 5;
        // A game day: fast-forwarded it plays for seconds of wall time, well past the latest kill,
        // however fast the frames become.
        std::vector<std::string> args = {"--seconds", "86400", "--data-dir", data.string()};
        if (realtime) args.push_back("--realtime");
        // A kill may leave the temporary file of the write it cut; a double SIGTERM must not.
        if (doubleTerm)
            for (const std::string& left : TemporaryFiles(data)) fs::remove(left);
        RunnerProcess run(args, folder.path());
        const auto started = fs::file_time_type::clock::now();
        // Even rounds are killed at any moment from the start, start-up included; odd ones once
        // this run has written its first round, so a busy machine's slow start-up still leaves
        // kills during frames.
        if (round % 2 == 1) {
            EXPECT_TRUE(WaitForAWriteAfter(data / "clock.txt", started)) << run.Errors();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(playMs(random)));
        const auto killedAt = fs::file_time_type::clock::now();
        if (doubleTerm) {
            run.Signal(SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(round % 12 == 5 ? 0 : 3));
            run.Signal(SIGTERM);
            // Ended by the second signal, or by the first once the quit path was done.
            EXPECT_TRUE(run.EndingSignal() == SIGTERM || run.ExitCode() == 128 + SIGTERM) << run.Wait();
            EXPECT_EQ(TemporaryFiles(data), std::vector<std::string>{}) << "no write was cut";
        } else {
            run.Signal(SIGKILL);
            EXPECT_EQ(run.EndingSignal(), SIGKILL) << run.Errors();
        }
        // The resumed tutorial: what the run read back must be what was on disk.
        const std::string out = run.Output();
        std::smatch resumed;
        if (std::regex_search(out, resumed, std::regex("tutorial: resumed at (\\d+) from (\\d+)"))) {
            EXPECT_EQ(std::stoi(resumed[2]), before.tutorialStep);
            before.tutorialStep = std::stoi(resumed[1]);  // where the run went on from
        }
        EXPECT_EQ(run.Errors().find("error: "), std::string::npos) << run.Errors();

        const Stored now = ReadStored(data);
        EXPECT_EQ(now.problems, std::vector<std::string>{});
        if (!now.clock) {
            // Killed before its first round: nothing was written, nothing was lost.
            ASSERT_FALSE(before.clock) << "a stored clock was lost";
            continue;
        }
        if (before.clock) {
            EXPECT_GE(*now.clock, *before.clock) << "the clock went back";
        }
        if (now.lastPlayTime) {
            EXPECT_GE(*now.clock, *now.lastPlayTime) << "the clock is behind LastPlayTime";
        }
        if (before.lastPlayTime) {
            EXPECT_TRUE(now.lastPlayTime && *now.lastPlayTime >= *before.lastPlayTime) << "LastPlayTime went back";
        }
        EXPECT_GE(now.tutorialStep, before.tutorialStep);
        ExpectNoneWentBack(before.groupLevels, now.groupLevels, "group level");
        ExpectNoneWentBack(before.buildingStates, now.buildingStates, "building state");
        ExpectTutorialGoesWithTheSaves(now);
        // The wall time since the last round of writes, for runs that got as far as their frames.
        const auto written = fs::last_write_time(data / "clock.txt");
        if (written > started) {
            ++killedInFrames;
            worstLoss = std::max(worstLoss, SecondsBetween(written, killedAt));
        }
        before = now;
    }
    // The folder still plays, and reads every file it kept.
    RunnerProcess last({"--seconds", "2", "--data-dir", data.string()}, folder.path());
    EXPECT_EQ(last.ExitCode(), 0) << last.Errors();
    EXPECT_EQ(last.Errors().find("error: "), std::string::npos) << last.Errors();
    EXPECT_GT(before.tutorialStep, 0) << "the player got on in the tutorial";
    EXPECT_GE(killedInFrames, kRounds / 2);
    // A round comes every 100 ms of wall time; the rest is room for a busy machine's frames.
    EXPECT_LT(worstLoss, 1.0);
    std::printf("kill rounds: %d (%d killed during frames), worst wall time since the last write: %.3f s, "
                "tutorial step reached: %d\n",
                kRounds, killedInFrames, worstLoss, before.tutorialStep);
}

// A folder has one clock: a run in real time goes on from the fast-forwarded one and moves the
// clock by the real time that passes; --away counts in both modes.
TEST(Runner, OneClockPerFolderInBothModes) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--no-autoplay", "--data-dir", data.string()});
        RunnerProcess process(args, folder.path());
        EXPECT_EQ(process.ExitCode(), 0) << process.Errors();
        const auto clock = DateTime::ParseRoundTrip(engine::FileReader::ReadAll(data / "clock.txt").value_or(""));
        EXPECT_TRUE(clock);
        return clock.value_or(DateTime());
    };
    const DateTime first = run({"--seconds", "5"});
    EXPECT_EQ(first, DateTime(2024, 1, 1, 0, 0, 5, 0, engine::DateTimeKind::Utc));
    const auto wallBefore = std::chrono::steady_clock::now();
    const DateTime paced = run({"--seconds", "1", "--realtime", "--away", "100"});
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double moved = (paced - first).totalSeconds();
    EXPECT_GE(moved, 101) << "away, then a second of play";
    EXPECT_LE(moved, 100 + wallSeconds) << "by no more than the real time that passed";
    const DateTime again = run({"--seconds", "5", "--away", "10"});
    EXPECT_EQ(again, paced.AddSeconds(15)) << "the fast-forwarded run goes on from the paced one";
}
