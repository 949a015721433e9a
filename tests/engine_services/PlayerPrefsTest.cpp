/*
 * Exercises the preference store across restarts of the engine services. Most tests point the
 * services at a temporary folder, change values through the static PlayerPrefs calls, then start
 * the services again on the same folder to see what reached prefs.json. The tests on bad input
 * plant the file before the start and check both the log and what is left in the folder. One test
 * drives a whole World instead, to show that frames and pauses save without a call to Save.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/engine/EngineServices.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/World.h"

using engine::PlayerPrefs;

namespace {

// Calling this twice with the same folder is what makes a second Start read the file the first run
// left.
engine::ServicesOptions OptionsFor(const TempFolder& folder) {
    engine::ServicesOptions options;
    options.dataFolder = folder.path();
    return options;
}

}  // namespace

TEST(PlayerPrefs, ValuesSurviveARestartTypedAndMissingKeysAreNotZero) {
    TempFolder folder;
    engine::EngineServices::Start(OptionsFor(folder));
    // Zero is stored on purpose: read back with a default of 7, it tells a stored 0 from an absent
    // key.
    PlayerPrefs::SetInt("Stage", 0);
    // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // before the minus sign applies.
    PlayerPrefs::SetInt("Coins", -2147483647 - 1);
    PlayerPrefs::SetFloat("SoundBGValue", 0.1f);
    PlayerPrefs::SetString("Name", "a first name, replaced in place");
    PlayerPrefs::SetString("Gone", "x");
    PlayerPrefs::DeleteKey("Gone");
    PlayerPrefs::Save();
    // Set after the last Save, so this value can only come back if Shutdown writes pending
    // changes. The quotes, the newline and the multi-byte character also have to survive JSON
    // escaping.
    PlayerPrefs::SetString("Name", "cat \"one\"\n\xEC\x95\x88");
    engine::EngineServices::Shutdown();

    engine::EngineServices::Start(OptionsFor(folder));
    EXPECT_TRUE(PlayerPrefs::HasKey("Stage"));
    EXPECT_EQ(PlayerPrefs::GetInt("Stage", 7), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), -2147483647 - 1);
    // Compared exactly, not within a tolerance: the text in the file must carry enough digits to
    // give back the same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundBGValue"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "cat \"one\"\n\xEC\x95\x88");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
    // A key answers only for the type it holds.
    EXPECT_EQ(PlayerPrefs::GetFloat("Stage", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Stage", "none"), "none");
    // The temporary file must not outlive a finished save.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.json.tmp"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    // Starts again with no Shutdown between; the emptied store was saved just above, so the old
    // keys must not return from disk.
    engine::EngineServices::Start(OptionsFor(folder));
    EXPECT_FALSE(PlayerPrefs::HasKey("Stage"));
    engine::EngineServices::Shutdown();
}

TEST(PlayerPrefs, DamagedFileGivesAnEmptyStoreAndIsKeptUntilASaveWrites) {
    // All of these must be rejected as a whole, not read in part. 4294967296 is 2^32, which would
    // wrap to 0 if it were cut down to 32 bits rather than refused.
    const char* damaged[] = {
        "{\"format\": 1, \"entries\": {\"Stage\": {\"int\": 3}",                  // cut short
        "[1, 2, 3]",                                                              // not an object
        "{\"format\": 1, \"entries\": {\"Stage\": {\"int\": 3.5}}}",              // wrong type
        "{\"format\": 1, \"entries\": {\"Stage\": {\"int\": 4294967296}}}",       // out of range
        "{\"format\": 1, \"entries\": {\"Stage\": {\"int\": 1, \"float\": 2}}}",  // two values
        "{\"format\": 9, \"entries\": {}}",                                       // unknown format
        "",
    };
    for (const char* contents : damaged) {
        SCOPED_TRACE(contents);
        TempFolder folder;
        folder.Write("prefs.json", contents);
        engine::LogCapture log;
        engine::EngineServices::Start(OptionsFor(folder));
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "prefs.json is damaged"));
        EXPECT_FALSE(PlayerPrefs::HasKey("Stage"));
        engine::EngineServices::Shutdown();
        // A run that changes nothing leaves the damaged file as it was, byte for byte, so its
        // contents can still be rescued.
        EXPECT_EQ(folder.Read("prefs.json"), contents);

        engine::EngineServices::Start(OptionsFor(folder));
        PlayerPrefs::SetInt("Stage", 5);
        PlayerPrefs::Save();
        // The first save moves the old contents aside before prefs.json is replaced.
        EXPECT_EQ(folder.Read("prefs.json.damaged"), contents);
        engine::EngineServices::Start(OptionsFor(folder));
        EXPECT_EQ(PlayerPrefs::GetInt("Stage"), 5);
        engine::EngineServices::Shutdown();
    }
}

TEST(PlayerPrefs, NonFiniteFloatIsRefused) {
    TempFolder folder;
    engine::EngineServices::Start(OptionsFor(folder));
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // Capturing starts after the valid SetFloat, so the error found below belongs to the NaN.
    engine::LogCapture log;
    PlayerPrefs::SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Volume"));
    engine::EngineServices::Shutdown();
}

TEST(PlayerPrefs, TheWorldWritesChangesAtTheEndOfAFrameAndAtPause) {
    TempFolder folder;
    engine::WorldOptions options;
    options.services.dataFolder = folder.path();
    engine::World world(options);
    // Save is not called here: the end of the frame run by Step has to write the change.
    PlayerPrefs::SetInt("Consent", 1);
    world.Step();
    EXPECT_NE(folder.Read("prefs.json").find("Consent"), std::string::npos);
    PlayerPrefs::SetInt("Paused", 1);
    // No frame runs after the second change, so the pause itself must write it.
    world.NotifyPause(true);
    EXPECT_NE(folder.Read("prefs.json").find("Paused"), std::string::npos);
}

TEST(PlayerPrefs, APreferencesFileThatIsAFolderIsNamedAsSuch) {
    TempFolder folder;
    // A folder takes the file's name, which calls for a message other than the one for damaged
    // contents.
    std::filesystem::create_directories(folder.path() / "prefs.json");
    engine::LogCapture log;
    engine::EngineServices::Start(OptionsFor(folder));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "prefs.json is a folder"));
    engine::EngineServices::Shutdown();
}

TEST(PlayerPrefs, ASecondDamagedFileDoesNotReplaceTheFirstKeptCopy) {
    TempFolder folder;
    // The second pass overwrites the good file saved by the first, so the store meets damage again
    // while prefs.json.damaged is already taken; the new copy then gets the suffix .2.
    for (const char* damaged : {"first", "second"}) {
        folder.Write("prefs.json", damaged);
        engine::EngineServices::Start(OptionsFor(folder));
        PlayerPrefs::SetInt("Stage", 1);
        PlayerPrefs::Save();
    }
    EXPECT_EQ(folder.Read("prefs.json.damaged"), "first");
    EXPECT_EQ(folder.Read("prefs.json.damaged.2"), "second");
    engine::EngineServices::Shutdown();
}
