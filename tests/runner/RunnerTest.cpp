// The game runner as a user meets it: its options, its data folder, signals and kills.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/DataFolders.h"
#include "platform/engine/FileReader.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) { return engine::FileReader::ReadAll(file).value_or(""); }

}  // namespace

TEST(Runner, RefusesBadOptionsWithAClearMessage) {
    TempFolder folder;
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds", "inf"},   {"--seconds", "nan"},         {"--seconds", "1e300"},
        {"--seconds", "0"},     {"--seconds", "-1"},          {"--seconds"},
        {"--seed", "x"},        {"--seed", "18446744073709551616"},
        {"--scene", "../scenes/Main"}, {"--scene", "/etc/passwd"}, {"--scene", "a/b"},
        {"--resource-server", "file:///etc/passwd"}, {"--resource-server", "ftp://host/x"},
        {"--resource-server", "host:80/CheckClient"}, {"--ca-file", "/no/such/file.pem"},
        {"--background", "10"}, {"--background", "10:0"}, {"--background", "x:5"}, {"--background", "-1:5"},
        {"--ads", "rewarded,maybe"}, {"--ads", ""}, {"--ads", "failed:"}, {"--ads", "rewarded,"},
        {"--script", "../Autoplay/FirstTimePlayer"}, {"--script"}, {"--bogus"}};
    for (const auto& args : bad) {
        std::vector<std::string> withFolder = args;
        withFolder.insert(withFolder.begin(), {"--data-dir", (folder.path() / "data").string()});
        RunnerProcess run(withFolder, folder.path());
        EXPECT_EQ(run.ExitCode(), 2) << args[0];
        EXPECT_NE(run.Errors().find("whisk: "), std::string::npos) << args[0];
        EXPECT_NE(run.Errors().find("usage:"), std::string::npos) << args[0];
    }
}

TEST(Runner, HelpListsEveryOptionAndAnyWholeSeedRuns) {
    TempFolder folder;
    for (const char* help : {"-h", "--help"}) {
        RunnerProcess run({help}, folder.path());
        EXPECT_EQ(run.ExitCode(), 0);
        for (const char* option : {"--seconds", "--realtime", "--data-dir", "--seed", "--scene", "--resource-server",
                                   "--ca-file", "--autoplay", "--no-autoplay", "--script", "--version", "--ads", "--background"})
            EXPECT_NE(run.Output().find(option), std::string::npos) << option;
    }
    for (const char* seed : {"18446744073709551615", "-9223372036854775808", "0"}) {
        const fs::path data = folder.path() / seed;
        RunnerProcess run({"--seconds", "0.5", "--seed", seed, "--data-dir", data.string()}, folder.path());
        EXPECT_EQ(run.ExitCode(), 0) << seed << ": " << run.Errors();
    }
    RunnerProcess ads({"--seconds", "0.5", "--ads", "none,failed:509,silent,closed,rewarded", "--data-dir",
                       (folder.path() / "ads").string()},
                      folder.path());
    EXPECT_EQ(ads.ExitCode(), 0) << ads.Errors();
}

TEST(Runner, RefusesADataFolderItCannotWrite) {
    TempFolder folder;
    folder.Write("a-file", "x");
    folder.Write("prefs-folder/prefs.json/inside", "x");
    struct Case {
        fs::path data;
        const char* message;
    };
    const Case cases[] = {
        {folder.path() / "a-file" / "data", "cannot be made"},
        {folder.path() / "a-file", "cannot be made"},
        {folder.path() / "prefs-folder", "is a folder"},
    };
    for (const Case& c : cases) {
        RunnerProcess run({"--seconds", "1", "--data-dir", c.data.string()}, folder.path());
        EXPECT_EQ(run.ExitCode(), 1) << c.data;
        EXPECT_NE(run.Errors().find(c.message), std::string::npos) << c.data << ": " << run.Errors();
        EXPECT_EQ(run.Output(), "") << "nothing was played";
    }
}

// What a command line names is checked before anything is written: a script that cannot be
// played and a scene that does not exist are refused in one line, and the data folder stays
// untouched.
TEST(Runner, RefusesWhatItCannotPlayBeforeItWrites) {
    TempFolder folder;
    folder.Write("generated/resources/Autoplay/Broken.json", R"({"steps": [{"tap": )");
    folder.Write("generated/resources/Autoplay/TwoKinds.json", R"({"steps": [{"tap": "A", "key": "Return"}]})");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--script", "NoSuchScript"}, "whisk: --script NoSuchScript: cannot play Autoplay/NoSuchScript: no such script\n"},
        {{"--script", "Broken"}, "whisk: --script Broken: cannot play Autoplay/Broken: not a script of taps and steps ("},
        {{"--script", "TwoKinds"}, "whisk: --script TwoKinds: cannot play Autoplay/TwoKinds: step 1: needs exactly one of"},
        {{"--scene", "Nope"}, "whisk: --scene Nope: no such scene\n"},
        {{"--no-autoplay", "--scene", "Nope"}, "whisk: --scene Nope: no such scene\n"},
    };
    // The second resource folder of the runner holds the scripts above.
    ::setenv("WHISK_GENERATED_DATA_DIR", (folder.path() / "generated").c_str(), 1);
    for (const Case& c : cases) {
        const fs::path data = folder.path() / "data";
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--seconds", "1", "--data-dir", data.string()});
        RunnerProcess run(args, folder.path());
        EXPECT_EQ(run.ExitCode(), 2) << c.args[1];
        const std::string errors = run.Errors();
        EXPECT_EQ(errors.rfind(c.message, 0), 0u) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "one line: " << errors;
        EXPECT_EQ(run.Output(), "");
        EXPECT_FALSE(fs::exists(data)) << "nothing written for " << c.args[1];
    }
    ::unsetenv("WHISK_GENERATED_DATA_DIR");
}

// The play command answers --help at once, on a checkout that was never built.
TEST(Runner, ThePlayCommandAnswersHelpWithoutBuilding) {
    TempFolder folder;
    const fs::path build = folder.path() / "never-built";
    const fs::path script = engine::DataFolders::BuiltIn().parent_path() / "scripts" / "play.sh";
    const fs::path out = folder.path() / "help.txt";
    const std::string command = "WHISK_BUILD_DIR='" + build.string() + "' timeout 60 bash '" + script.string() + "' --help > '" +
                                out.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string help = ReadFile(out);
    EXPECT_EQ(help.rfind("usage: whisk [options]", 0), 0u) << help;
    EXPECT_NE(help.find("--away SECONDS"), std::string::npos);
    EXPECT_FALSE(fs::exists(build)) << "nothing was built";
}

// Every shipped script plays from a fresh folder, or refuses it in one line when it needs a
// played one (it says so in its "needs").
TEST(Runner, EveryShippedScriptPlaysAFreshFolderOrRefusesItInOneLine) {
    int scripts = 0, refusing = 0;
    for (const auto& entry : fs::directory_iterator(engine::DataFolders::BuiltIn() / "resources/Autoplay")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const bool needsPlayedFolder = ReadFile(entry.path()).find("\"needs\"") != std::string::npos;
        TempFolder folder;
        RunnerProcess run({"--seconds", "10", "--script", name, "--data-dir", (folder.path() / "data").string()},
                          folder.path());
        EXPECT_EQ(run.ExitCode(), 0);
        const std::string refusal = "whisk: cannot play the script Autoplay/" + name +
                                    ": it needs a data folder whose \"TutorialStep\" is 35 or more (this one's is 0); "
                                    "nobody plays\n";
        if (needsPlayedFolder) {
            const std::string errors = run.Errors();
            EXPECT_EQ(errors.substr(0, refusal.size()), refusal) << "the refusal comes first, before the game runs";
            EXPECT_EQ(errors.find("scripted player"), std::string::npos) << errors;
            EXPECT_EQ(run.Output().find("scripted player:"), std::string::npos) << "unplayed";
            ++refusing;
        } else {
            EXPECT_EQ(run.Errors().find("cannot play"), std::string::npos) << run.Errors();
            EXPECT_NE(run.Output().find("scripted player: taps"), std::string::npos) << "the consent screens are answered";
        }
        ++scripts;
    }
    EXPECT_GE(scripts, 6);
    EXPECT_GE(refusing, 1);
}

// Ctrl-C, SIGTERM and SIGHUP end the run through the quit path, then with the signal.
TEST(Runner, QuitSignalsSaveEverythingAndEndWithTheSignal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TempFolder folder;
        const fs::path data = folder.path() / "data";
        RunnerProcess run({"--realtime", "--seconds", "120", "--data-dir", data.string()}, folder.path());
        // Once the consent is given, the preferences hold something to save.
        ASSERT_TRUE(RunnerProcess::WaitFor([&] { return run.Output().find("title state: Complete") != std::string::npos; }))
            << run.Output() << run.Errors();
        run.Signal(signal);
        EXPECT_EQ(run.EndingSignal(), signal) << run.Errors();
        const std::string out = run.Output();
        EXPECT_NE(out.find(std::string("signal ") + strsignal(signal) + ": quitting"), std::string::npos) << out;
        EXPECT_NE(out.find("] quit\n"), std::string::npos) << out;
        EXPECT_NE(ReadFile(data / "prefs.json").find("\"entries\""), std::string::npos);
    }
}

// A kill, which no program can answer, loses at most the last moments of preferences.
TEST(Runner, PreferencesChangedBeforeAKillAreKept) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    RunnerProcess run({"--realtime", "--seconds", "120", "--data-dir", data.string()}, folder.path());
    ASSERT_TRUE(RunnerProcess::WaitFor([&] { return run.Output().find("title state: Complete") != std::string::npos; }))
        << run.Output() << run.Errors();
    // The consent given on the title is written by the periodic save, long before the run's
    // end, and a kill then leaves it whole.
    ASSERT_TRUE(RunnerProcess::WaitFor(
        [&] { return ReadFile(data / "prefs.json").find("\"IsPrivacyPolicyAgree\"") != std::string::npos; }))
        << run.Output() << run.Errors();
    run.Signal(SIGKILL);
    EXPECT_EQ(run.EndingSignal(), SIGKILL);
    const std::string prefs = ReadFile(data / "prefs.json");
    EXPECT_NE(prefs.find("\"IsPrivacyPolicyAgree\""), std::string::npos) << prefs;
    EXPECT_GT(prefs.size(), 60u) << prefs;
}

TEST(Runner, EachNewDataFolderGetsItsOwnDeviceIdUnlessASeedIsGiven) {
    TempFolder folder;
    auto idOf = [&](const std::string& name, std::vector<std::string> args) {
        const fs::path data = folder.path() / name;
        args.insert(args.end(), {"--seconds", "0.1", "--data-dir", data.string()});
        RunnerProcess run(args, folder.path());
        EXPECT_EQ(run.ExitCode(), 0) << run.Errors();
        return ReadFile(data / "device_id");
    };
    const std::string first = idOf("a", {}), second = idOf("b", {});
    EXPECT_EQ(first.size(), 33u);
    EXPECT_NE(first, second);
    EXPECT_EQ(idOf("c", {"--seed", "7"}), idOf("d", {"--seed", "7"}));
    EXPECT_EQ(idOf("a", {"--seed", "7"}), first) << "a folder keeps its id";
}

// A restaurant run: customers are served and pay into the save. Two runs of one seed print the
// same timeline and leave the same save bytes, a run of another seed plays another restaurant
// day, and the saved coins rise by what was reported (the player only answers the consent
// screens, so nothing is spent).
TEST(Runner, SameSeedSameRun) {
    TempFolder folder;
    std::vector<std::string> outputs, saves;
    for (const auto& [name, seed] : {std::pair{"first", "7"}, std::pair{"second", "7"}, std::pair{"other", "8"}}) {
        const fs::path data = folder.path() / name;
        folder.Write(std::string(name) + "/SaveData/1001_StageSaveData.json",
                     R"({"_groupLevels": {"1": 1}, "_buildingStates": {"10102": 2}})");
        RunnerProcess run({"--seconds", "240", "--seed", seed, "--script", "ConsentOnly", "--data-dir", data.string()},
                          folder.path());
        ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
        outputs.push_back(run.Output());
        saves.push_back(ReadFile(data / "SaveData/1001_StageSaveData.json"));
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(saves[0], saves[1]);
    EXPECT_NE(outputs[0], outputs[2]) << "another seed, other customers";
    const std::string& timeline = outputs[0];
    EXPECT_NE(timeline.find(" served: "), std::string::npos);
    const size_t line = timeline.find("restaurant: ");
    ASSERT_NE(line, std::string::npos);
    int customers = 0;
    long long coins = 0;
    ASSERT_EQ(std::sscanf(timeline.c_str() + line, "restaurant: %d customers served, %lld coins earned", &customers, &coins), 2);
    EXPECT_GT(customers, 0);
    // The stage starts with 100 coins; every payment went into the save.
    EXPECT_NE(saves[0].find("\"Mantissa\""), std::string::npos);
    EXPECT_NE(timeline.find("coins " + std::to_string(100 + coins) + ","), std::string::npos)
        << "the quit summary shows the start coins plus the earnings";
}
