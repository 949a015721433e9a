// The popup scripts played by the real game binary on prepared data folders: a finished
// tutorial, the first stage with one open cooking table (200 coins a minute).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/FileReader.h"
#include "support/TempFolder.h"
#include "tests/runner/RunnerProcess.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives an empty text, so a search for an expected key then fails as an
// ordinary expectation and prints its message.
std::string Read(const fs::path& file) { return engine::FileReader::ReadAll(file).value_or(""); }

// A player past the tutorial, with `stageSave` as the first stage's save and `gems`.
fs::path Player(TempFolder& folder, const std::string& name, const std::string& stageSave, int gems = 0) {
    // Scripts with a "needs" refuse a folder whose TutorialStep is below 35, yet the runner still
    // exits with 0, so the step has to be in place before the run starts.
    folder.Write(name + "/prefs.json", R"({"format": 1, "entries": {"TutorialStep": {"int": 35}}})");
    folder.Write(name + "/SaveData/1001_StageSaveData.json", stageSave);
    // The gems are stored as `_cash` in the account save, apart from the coins, which belong to
    // the stage save.
    folder.Write(name + "/SaveData/AccountSaveData.json", R"({"_cash": )" + std::to_string(gems) + "}");
    return folder.path() / name;
}

// Sets no `_coin`, so the stage begins with its 100 start coins, which the expected totals below
// include.
const char* kEarning = R"({"_groupLevels": {"1": 1}, "_buildingStates": {"10102": 2}})";

// 90 minutes away at 200 coins a minute and the expected-revenue factor 0.3: 5400 coins, on
// top of the 100 the stage starts with.
TEST(PopupScripts, AReturningPlayerClaimsTheOfflineEarningsDoubledOrPlainWhenTheAdvertisementFails) {
    struct Case {
        std::vector<std::string> ads;
        const char* coins;
        const char* seen;
    };
    // The doubled claim gives 100 + 2 * 5400 = 10900, printed as 10.90a; the plain one gives 100 +
    // 5400 = 5500, printed as 5.5a. `seen` is the timeline text that shows which way the
    // advertisement went.
    for (const Case& c : {Case{{}, "coins 10.90a", "ad sdk: rewarded video rewarded"},
                          Case{{"--ads", "failed:509"}, "coins 5.5a", "panel in: PanelPopupADFail"}}) {
        TempFolder folder;
        const fs::path data = Player(folder, "data", kEarning);
        // Only the consent screens: the first-time player would spend the coins counted below.
        RunnerProcess first({"--seconds", "20", "--script", "ConsentOnly", "--data-dir", data.string()}, folder.path());
        ASSERT_EQ(first.ExitCode(), 0) << first.Errors();
        EXPECT_EQ(first.Output().find("panel in: PanelPopupOfflineReward"), std::string::npos) << "no absence yet";
        std::vector<std::string> args{"--seconds", "20", "--away", "5400", "--script", "ReturningPlayer", "--data-dir",
                                      data.string()};
        args.insert(args.end(), c.ads.begin(), c.ads.end());
        // Both runs share one output folder, and starting the second truncates stdout.txt and
        // stderr.txt, so whatever is wanted from `first` must be read before this line.
        RunnerProcess back(args, folder.path());
        ASSERT_EQ(back.ExitCode(), 0) << back.Errors();
        const std::string& out = back.Output();
        // If the main screen never shows, `main` is npos, the largest size_t, and the order check
        // below fails as well.
        const size_t main = out.find("panel in: PanelMain");
        const size_t popup = out.find("panel in: PanelPopupOfflineReward");
        ASSERT_NE(popup, std::string::npos) << out;
        EXPECT_GT(popup, main) << "the popup opens as the main screen first shows";
        EXPECT_NE(out.find(c.seen), std::string::npos) << out;
        // The comma closes the number, so a longer amount that merely begins with the same
        // characters does not match.
        EXPECT_NE(out.find("stage 1001 round 0: " + std::string(c.coins) + ","), std::string::npos) << out;
        EXPECT_NE(out.find("main screen: " + std::string(c.coins) + ", gems"), std::string::npos)
            << "the claimed coins have landed on the counter by the end of the run: " << out;
    }
}

// Mantissa 1 with exponent 3 is 1 * 10^3 = 1000 coins, so 850 remain after the upgrade, and 100
// gems less 30 leave 70. The save names no open table, unlike kEarning, so a change that adds
// income here would upset the exact coin total.
TEST(PopupScripts, AShopperBuysAnUpgradeAndACollectionLevelStepsTheMusicDownAndStartsABoost) {
    TempFolder folder;
    const fs::path data = Player(folder, "data", R"({"_coin": {"Mantissa": 1, "Exponent": 3}})", 100);
    RunnerProcess run({"--seconds", "30", "--script", "Shopper", "--data-dir", data.string()}, folder.path());
    ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
    EXPECT_NE(run.Output().find("stage 1001 round 0: coins 850,"), std::string::npos) << "the 150-coin upgrade";
    const std::string account = Read(data / "SaveData/AccountSaveData.json");
    EXPECT_NE(account.find("\"_cash\": 70"), std::string::npos) << "30 gems for the first collection level";
    EXPECT_NE(account.find("\"1\": 1"), std::string::npos) << account;
    const std::string prefs = Read(data / "prefs.json");
    // The searched text spans a line break and its indentation, so it depends on how prefs.json is
    // laid out. Nothing follows 0.85, so a value stored with further digits still matches.
    EXPECT_NE(prefs.find("\"SoundBGValue\": {\n      \"float\": 0.85"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"AdBoost\""), std::string::npos) << "the rewarded boost is stored";

    // The same purchases in a second folder, with the advertisement closed early. Reusing the
    // first folder would carry over the AdBoost it has already stored.
    TempFolder unrewarded;
    const fs::path other = Player(unrewarded, "data", R"({"_coin": {"Mantissa": 1, "Exponent": 3}})", 100);
    RunnerProcess failed({"--seconds", "30", "--script", "Shopper", "--ads", "closed", "--data-dir", other.string()},
                         unrewarded.path());
    ASSERT_EQ(failed.ExitCode(), 0) << failed.Errors();
    EXPECT_EQ(Read(other / "prefs.json").find("\"AdBoost\""), std::string::npos) << "no reward, no boost";
}

TEST(PopupScripts, DeletingEverythingQuitsAndLeavesNoLocalData) {
    TempFolder folder;
    const fs::path data = Player(folder, "data", kEarning, 5);
    // Planted so that the check for log.txt after the run has a file to find gone.
    folder.Write("data/log.txt", "cached record\n");
    RunnerProcess run({"--seconds", "60", "--script", "DeleteEverything", "--data-dir", data.string()}, folder.path());
    ASSERT_EQ(run.ExitCode(), 0) << run.Errors();
    const std::string& out = run.Output();
    EXPECT_NE(out.find("scripted player: presses Return"), std::string::npos);
    EXPECT_NE(out.find("panel in: PanelPopupWithdrawConfirm"), std::string::npos) << out;
    EXPECT_EQ(out.find("[   60.000]"), std::string::npos) << "the confirmation quits before the run's end";
    EXPECT_FALSE(fs::exists(data / "SaveData"));
    EXPECT_FALSE(fs::exists(data / "log.txt"));
    EXPECT_FALSE(fs::exists(data / "cache"));
    // The preferences file itself stays behind, but with no entries left in it.
    EXPECT_NE(Read(data / "prefs.json").find("\"entries\": {}"), std::string::npos) << Read(data / "prefs.json");
    EXPECT_EQ(run.Errors().find("error: "), std::string::npos) << "nothing tried to write again: " << run.Errors();
}

}  // namespace
