/*
 * Exercises the helpers that depend on the running device: input, layers, stored files, clock and
 * encryption. Most tests build on ServicesTest, and a derived fixture changes the services through
 * options(). Input is injected first and becomes visible after the next Frame(). The file tests
 * put real files under the application's data and cache paths and then look at what is left on
 * disk.
 */
#include <filesystem>
#include <fstream>

#include "ServicesFixture.h"
#include "core/helpers/CommonDefine.h"
#include "core/helpers/ExtensionFunction.h"
#include "core/helpers/FileLog.h"
#include "core/helpers/InputHelper.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/PlayerPrefs.h"

namespace fs = std::filesystem;
using engine::DateTime;
using engine::DateTimeKind;
using engine::Vector3;

namespace {

using InputHelperTest = ServicesTest;

TEST_F(InputHelperTest, TouchesAndBackKey) {
    Frame();
    EXPECT_TRUE(InputHelper::IsPressUp());
    // With no touch the position is zero, so a caller can't tell it from a touch in the corner
    // without asking IsPress.
    EXPECT_EQ(InputHelper::TouchPos(), Vector3::zero());
    EXPECT_FALSE(InputHelper::IsPressedBackButton());

    // Both injections come before Frame(), so the touch and the key must show up in the same
    // frame.
    engine::Input::InjectTouchBegan(0, {640, 360});
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(InputHelper::IsPress());
    EXPECT_TRUE(InputHelper::IsPressed());
    EXPECT_TRUE(InputHelper::IsPressedBackButton());
    EXPECT_EQ(InputHelper::TouchPos(), (Vector3{640, 360, 0}));
    // The 0 to 1 position divides by the screen size: 640 and 360 are half of 1280 and 720.
    EXPECT_EQ(InputHelper::TouchPos01(), (Vector3{0.5f, 0.5f, 0}));
    EXPECT_EQ(InputHelper::TouchPosArray().size(), 1u);

    Frame();  // still touching, but nothing began in this frame
    EXPECT_TRUE(InputHelper::IsPress());
    EXPECT_FALSE(InputHelper::IsPressed());
    EXPECT_FALSE(InputHelper::IsPressedBackButton());
}

using CommonDefineLayersTest = ServicesTest;

TEST_F(CommonDefineLayersTest, InitializeReadsTheLayers) {
    CommonDefine::Initialize();
    EXPECT_EQ(CommonDefine::OutRangeLayer, engine::LayerMask::NameToLayer("OutRange"));
    EXPECT_EQ(CommonDefine::ObstacleLayer, engine::LayerMask::NameToLayer("Obstacle"));
    const int player = engine::LayerMask::NameToLayer("Player");
    // Bits above the player's layer plus bit 0. If the player were layer 8, the shift would give
    // 0xFFFFFE00 and the mask 0xFFFFFE01: layers 9 to 31 and layer 0. The cast makes the
    // comparison unsigned, as bit 31 may be set.
    EXPECT_EQ(static_cast<uint32_t>(CommonDefine::GroundLayerMask), (0xFFFFFFFEu << player) | 1u);
}

class LocalDataTest : public ServicesTest {
protected:
    fs::path data() const { return engine::Application::persistentDataPath(); }
};

// The wipe covers preferences, the cache file, the save folder and the log, but must not empty the
// data folder as a whole: other.txt stands for files it doesn't know and has to survive.
TEST_F(LocalDataTest, DeleteAllWipesPreferencesCacheAndSaves) {
    engine::PlayerPrefs::SetInt("StageIndex", 3);
    const fs::path cache = engine::Application::temporaryCachePath();
    fs::create_directories(cache);
    std::ofstream(cache / "12.refs") << "x";
    fs::create_directories(data() / "SaveData");
    std::ofstream(data() / "SaveData" / "AccountSaveData.json") << "{}";
    std::ofstream(data() / "log.txt") << "line";
    std::ofstream(data() / "other.txt") << "kept";

    EXPECT_TRUE(Utility::DeleteAll());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StageIndex"));
    EXPECT_FALSE(fs::exists(cache / "12.refs"));
    EXPECT_FALSE(fs::exists(data() / "SaveData"));
    EXPECT_FALSE(fs::exists(data() / "log.txt"));
    EXPECT_TRUE(fs::exists(data() / "other.txt"));
    EXPECT_TRUE(Utility::DeleteAll());  // nothing left to delete: still fine
}

// OnAppQuit both raises the flag that other code can read and asks the engine to quit.
TEST_F(LocalDataTest, QuitAndLogFilePlace) {
    Utility::OnAppQuit();
    EXPECT_TRUE(Utility::IsApplicationQuit);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(FileLog().fileUrl, engine::Application::persistentDataPath() + "/log.txt");
}

TEST(UnixTimeTest, Conversions) {
    EXPECT_EQ(Utility::ToDateTime(0.0), DateTime(1970, 1, 1));
    // The result carries no time zone mark, although it is counted from the Unix epoch.
    EXPECT_EQ(Utility::ToDateTime(0.0).kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(Utility::ToDateTime(int64_t{86400}), DateTime(1970, 1, 2));
    EXPECT_EQ(Utility::ToUtcTime(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)), 86400);
    // 7,500,000 ticks are 0.75 s, so the fraction has to go together with the 59 seconds.
    EXPECT_EQ(ExtensionFunction::RemoveSeconds(DateTime(DateTime(2024, 5, 6, 10, 41, 59).ticks() + 7'500'000)),
              DateTime(2024, 5, 6, 10, 41, 0));
}

class ClockTest : public ServicesTest {
protected:
    engine::ServicesOptions options() const override {
        // 03:00 UTC with an offset of nine hours is 12:00 local time, so a mix-up of the two
        // clocks changes the number of seconds.
        engine::ServicesOptions o;
        o.clockStart = DateTime(1970, 1, 2, 3, 0, 0, DateTimeKind::Utc);
        o.localOffset = engine::TimeSpan(9, 0, 0);
        return o;
    }
};

TEST_F(ClockTest, DayCountAndUnixNowFollowTheClock) {
    EXPECT_EQ(Utility::DayCount(), 1);  // 1970-01-02 12:00 local
    // Counted from UTC: 86400 + 10800 = 97200, without the local offset.
    EXPECT_EQ(Utility::CurrentUtcTime(), 86400 + 3 * 3600);
}

using CipherTest = ServicesTest;

TEST_F(CipherTest, TextRoundTripWithTheDeviceKey) {
    // The same eight bytes must be given to encrypt and decrypt; they are not taken from the
    // cipher text.
    const std::vector<uint8_t> iv{1, 2, 3, 4, 5, 6, 7, 8};
    const auto cipher = Utility::EncryptTextToMemory("Cats cook \uD55C", iv);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Utility::DecryptTextFromMemory(*cipher, iv), "Cats cook \uD55C");
    EXPECT_EQ(Utility::DecryptTextFromMemoryOpt(*cipher, iv), "Cats cook \uD55C");
    // Equal text and iv give equal bytes, which is why the asynchronous result can be compared
    // directly. get() waits for it.
    EXPECT_EQ(Utility::EncryptTextToMemoryAsync("Cats cook \uD55C", iv).get(), cipher);

    const auto small = Utility::EncryptTextToMemory("hi", iv);
    // One changed iv byte, 8 to 9, is enough for this short text to come back as no value.
    EXPECT_FALSE(Utility::DecryptTextFromMemory(*small, std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 9}).has_value());
    EXPECT_FALSE(Utility::EncryptTextToMemory("hi", std::vector<uint8_t>{1, 2}).has_value());

    const std::string& id = engine::Application::deviceUniqueIdentifier();
    const auto key = Utility::GetKey();
    ASSERT_TRUE(key.has_value());
    // The key is the device id repeated until it is full, so the index wraps at the id's length.
    for (std::size_t i = 0; i < key->size(); ++i) EXPECT_EQ((*key)[i], static_cast<uint8_t>(id[i % id.size()]));
    const std::vector<uint8_t> opt = Utility::GetKeyOpt();
    EXPECT_EQ(opt[0], static_cast<uint8_t>(id[0]));
    // GetKeyOpt puts a 0 after the first character, a different layout from GetKey's.
    EXPECT_EQ(opt[1], 0);
}

}  // namespace
