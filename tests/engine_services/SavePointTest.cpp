// The rounds in which the game's state reaches the disk: the host's record first, then the
// preferences, then the parts; paced in wall time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/EngineServices.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SavePoint.h"
#include "support/TempFolder.h"

using engine::PlayerPrefs;
using engine::SavePoint;

namespace {

// Registers one part with SavePoint and records each time it is written, along with the state of
// the host's record and of the preferences at that moment. Time comes from the wall member and
// moves only when a test changes it.
class SavePointFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ServicesOptions options;
        options.dataFolder = folder.path();
        engine::EngineServices::Start(options);
        // A part is a pair of functions: one says whether it has changed, the other writes it. The
        // writer clears partChanged, otherwise every later frame end would see a change.
        part = SavePoint::Add({[this] { return partChanged; },
                        [this] {
                            // What the record and the preferences hold when the part is written.
                            written.push_back("part after record " + std::to_string(records) + ", prefs " +
                                              (PlayerPrefs::HasUnsavedChanges() ? "unsaved" : "saved"));
                            partChanged = false;
                        }});
    }
    void TearDown() override {
        // Pacing is static and its functions capture this fixture, so they are dropped before it
        // is destroyed. The part is removed last and is still registered while the services shut
        // down.
        SavePoint::SetPacing({});
        engine::EngineServices::Shutdown();
        SavePoint::Remove(part);
    }
    // Without a record the function is null, which leaves the record step out of the rounds.
    void Pace(double spacing, bool withRecord) {
        SavePoint::SetPacing({spacing, withRecord ? std::function<void()>([this] { ++records; }) : nullptr,
                              [this] { return wall; }});
    }
    bool PrefsOnDisk(const std::string& key) { return folder.Read("prefs.json").find(key) != std::string::npos; }

    TempFolder folder;
    double wall = 1000;
    bool partChanged = false;
    int records = 0;
    int part = 0;
    std::vector<std::string> written;
};

}  // namespace

// Rounds() counts the rounds done, so that a frame that wrote can be told from one that did not.
TEST_F(SavePointFixture, AChangeIsWrittenAtTheFrameEndThenAtMostOncePerSpacing) {
    Pace(0.1, false);
    // Taken as a base, so the checks hold however many rounds were done before this test.
    const std::uint64_t rounds = SavePoint::Rounds();
    SavePoint::EndFrame();
    EXPECT_TRUE(written.empty()) << "nothing changed";
    EXPECT_EQ(SavePoint::Rounds(), rounds);
    PlayerPrefs::SetInt("Step", 1);
    partChanged = true;
    SavePoint::EndFrame();
    EXPECT_TRUE(PrefsOnDisk("Step")) << "the first change goes at once";
    EXPECT_EQ(written, std::vector<std::string>{"part after record 0, prefs saved"});
    EXPECT_EQ(SavePoint::Rounds(), rounds + 1);
    PlayerPrefs::SetInt("Next", 1);
    // Only 0.05 of the 0.1 spacing has passed since the last round; the next step brings it to
    // 0.11 and lets the waiting write go.
    wall += 0.05;
    SavePoint::EndFrame();
    EXPECT_FALSE(PrefsOnDisk("Next")) << "inside the spacing the write waits";
    EXPECT_EQ(SavePoint::Rounds(), rounds + 1);
    wall += 0.06;
    SavePoint::EndFrame();
    EXPECT_TRUE(PrefsOnDisk("Next"));
    PlayerPrefs::SetInt("AtPause", 1);
    // The clock has not moved since the last round, so this write has to ignore the spacing.
    SavePoint::WriteNow();
    EXPECT_TRUE(PrefsOnDisk("AtPause")) << "a pause or the quit writes at once";
    // Three rounds in all: the first change, the delayed one and the forced one.
    EXPECT_EQ(SavePoint::Rounds(), rounds + 3);
}

TEST_F(SavePointFixture, WithoutSpacingEveryFrameEndWithAChangeWrites) {
    Pace(0, false);
    for (int frame = 0; frame < 3; ++frame) {
        // Set again on each pass because writing the part clears it.
        partChanged = true;
        SavePoint::EndFrame();
    }
    EXPECT_EQ(written.size(), 3u);
}

TEST_F(SavePointFixture, TheRecordComesFirstInEveryRoundAndOnItsOwnEverySpacing) {
    Pace(0, true);
    SavePoint::EndFrame();
    EXPECT_EQ(records, 1) << "the first frame end stores the record";
    SavePoint::EndFrame();
    EXPECT_EQ(records, 1) << "unchanged state within the record spacing: no round";
    // Reaching the record spacing exactly is enough to make a round due.
    wall += SavePoint::RecordSpacing;
    SavePoint::EndFrame();
    EXPECT_EQ(records, 2) << "the record alone";
    partChanged = true;
    PlayerPrefs::SetInt("Step", 2);
    // The clock stands still here, so the change alone brings this round about. The part then sees
    // record 3 and saved preferences, which proves the order within the round.
    SavePoint::EndFrame();
    EXPECT_EQ(records, 3) << "a change writes at once, the record with it";
    EXPECT_EQ(written, std::vector<std::string>{"part after record 3, prefs saved"});
}
