#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/robustness/JsonMutator.h"
#include "tests/support/TempFolder.h"

using engine::Log;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

const std::string kValidPrefs = R"({
  "format": 1,
  "entries": {
    "BuiltInRefVersion": {"int": 7},
    "Name": {"string": "Whisk \u00e9"},
    "SoundBGValue": {"float": 0.5},
    "SoundFXValue": {"float": 1.0},
    "Stage": {"int": -3}
  }
}
)";

// Loads text as the preferences file and checks: a refused file is kept byte for byte until
// a save moves it aside; a file that loads writes back to a file that loads cleanly again.
void CheckLoad(const TempFolder& folder, const std::string& text, int caseNumber) {
    const fs::path file = folder.path() / PlayerPrefs::FileName;
    fs::path damaged = file;
    damaged += ".damaged";
    fs::remove(damaged);
    folder.Write(PlayerPrefs::FileName, text);
    engine::LogCapture log;
    PlayerPrefs::Reset(folder.path());
    const bool refused = log.Contains(Log::Level::Error, "damaged");
    PlayerPrefs::SetInt("RobustnessProbe", caseNumber + 1);
    if (refused) {
        EXPECT_EQ(folder.Read(PlayerPrefs::FileName), text) << "case " << caseNumber;
    }
    PlayerPrefs::Save();
    if (refused) {
        EXPECT_EQ(folder.Read(std::string(PlayerPrefs::FileName) + ".damaged"), text) << "case " << caseNumber;
    }
    log.Clear();
    PlayerPrefs::Reset(folder.path());
    EXPECT_FALSE(log.Contains(Log::Level::Error, "damaged")) << "case " << caseNumber << ":\n" << text;
    EXPECT_EQ(PlayerPrefs::GetInt("RobustnessProbe"), caseNumber + 1) << "case " << caseNumber;
}

}  // namespace

TEST(PreferencesFileRobustness, DamagedTextIsKeptOrReadAndWrittenBackSoundly) {
    TempFolder folder;
    robustness::Mutator random(99);
    for (int i = 0; i < 1000; ++i) CheckLoad(folder, random.Mutate(kValidPrefs), i);
}

TEST(PreferencesFileRobustness, WellFormedFilesOfTheWrongShapeAreKeptOrReadAndWrittenBackSoundly) {
    TempFolder folder;
    robustness::Mutator random(100);
    robustness::JsonMutator json(random);
    const auto valid = robustness::JsonMutator::Json::parse(kValidPrefs);
    for (int i = 0; i < 1000; ++i) CheckLoad(folder, json.Mutate(valid).dump(2), i);
}

// Strings are stored as JSON text, which holds only UTF-8: text that is not UTF-8 is refused
// like a non-finite float, so that a save never fails and the store stays loadable.
TEST(PreferencesFileRobustness, TextThatIsNotUtf8IsRefusedAndTheStoreStillSaves) {
    TempFolder folder;
    PlayerPrefs::Reset(folder.path());
    engine::LogCapture log;
    PlayerPrefs::SetString("Name", "ok");
    PlayerPrefs::SetString("Name", std::string("bad \xff\xfe", 6));
    PlayerPrefs::SetString(std::string("key \xc3", 5), "value");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "UTF-8"));
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "ok");
    PlayerPrefs::Save();
    PlayerPrefs::Reset(folder.path());
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "ok");
}

// Numbers beyond the range of their entry's type make the file damaged instead of coming back
// as other values (a wrapped int, an infinite float that the next save cannot write).
TEST(PreferencesFileRobustness, NumbersOutOfTheirTypesRangeAreBadEntries) {
    for (const char* entry : {R"({"int": 18446744073709551615})", R"({"int": 2147483648})", R"({"float": 1e39})",
                              R"({"float": -1e300})"}) {
        TempFolder folder;
        folder.Write(PlayerPrefs::FileName, std::string(R"({"format": 1, "entries": {"Stage": {"int": 3}, "X": )") +
                                                entry + "}}");
        engine::LogCapture log;
        PlayerPrefs::Reset(folder.path());
        EXPECT_TRUE(log.Contains(Log::Level::Error, "bad entry \"X\"")) << entry;
        EXPECT_FALSE(PlayerPrefs::HasKey("X")) << entry;
    }
}
