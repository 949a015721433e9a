// The phases around the stage: Ready loads the stored stage (the first one on a first run) and
// changes to Main once it reports; Main shows the building panel and the main screen, or first
// the new-stage invitation; ChangeStage mutes the other game sounds while it is current.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/versions/ClientVersion.h"
#include "core/sound/AudioManager.h"
#include "core/helpers/CommonDefine.h"
#include "core/helpers/GameObjectUtility.h"
#include "flow/PhaseManager.h"
#include "flow/PhaseMain.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/sdk/SocialSdk.h"
#include "refdata/DataManager.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Stage.h"
#include "support/TempFolder.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupNewCampInvitation.h"

namespace {

// A run from the main scene (tables, title and consent answered by the scripted player) until
// the given phase is current.
class StagePhases : public ::testing::Test {
protected:
    // Resets the process-wide settings that an earlier test may have changed, then creates the
    // world and loads the first scene. The beforeMain callback runs between the two, when
    // preferences can already be set but no phase has read them yet.
    void Start(const std::function<void()>& beforeMain = {}) {
        CommonDefine::resource_url.clear();
        ClientVersion::CurrServer = ClientVersion::EServerGroupType::Release;
        DataManager::Instance().Clear();
        LocalizationManager::Reset();
        sdk::SocialSdk::Reset();
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        world.emplace(options);
        if (beforeMain) beforeMain();
        player = player::ScriptedPlayer::FromResource("Autoplay/FirstTimePlayer");
        ASSERT_TRUE(player);
        ASSERT_NE(world->LoadSceneNow("EyeCatch"), nullptr);
    }
    // Steps the world and lets the scripted player answer after each frame. The default limit of
    // 1800 frames is 30 seconds at 60 frames a second, so a run that gets stuck fails instead of
    // hanging. It returns in the very frame in which the phase is found current.
    bool RunUntilPhase(Phase phase, int maxFrames = 60 * 30) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            world->Step();
            player->AfterFrame();
            // Asks without creating: the manager comes with the scenes, and the first frames may
            // run before there is one.
            PhaseManager* phases = PhaseManager::Instance_noneCreate();
            if (phases && phases->CurrentPhase() == phase) return true;
        }
        return false;
    }
    void TearDown() override {
        // The world stays empty if a test ends before Start has created it.
        if (world) world->Quit();
    }

    TempFolder data;
    // Declared before the world, so it captures messages from the first moment of the run and
    // outlives the world.
    engine::LogCapture log;
    std::optional<engine::World> world;
    std::optional<player::ScriptedPlayer> player;
};

TEST_F(StagePhases, AFirstRunPlaysTheFirstStageAndStoresIt) {
    Start();
    ASSERT_TRUE(RunUntilPhase(Phase::Main));
    // The default 0 is no stage, so this also proves that the key was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIndex", 0), 1001);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info,
                             "stage 1001 round 0: coins 100, 2 groups, levels 0/70, 14 buildings, 6 upgrades offered, "
                             "income 0/min"));
    EXPECT_EQ(Stage::Instance().StageIndexes, (std::vector<int>{1001, 1002, 1003}));
    EXPECT_TRUE(GameObjectUtility::IsSafeActive(PrefabManager::Instance().Get<PanelMain>()));
    // The ambience is checked one frame later, because the run stopped as soon as Main became
    // current.
    world->Step();
    EXPECT_EQ(Stage::Instance().CurrentAmbSound(), CommonDefine::SoundTypes::Morning) << "ambience plays in Main";
}

TEST_F(StagePhases, AStoredStageAndItsSaveShowInThePlay) {
    // The save has to be in the data folder before the world starts, under a name that begins with
    // the stage number.
    data.Write("SaveData/1002_StageSaveData.json", R"({"_coin": {"Mantissa": 7.5, "Exponent": 3}})");
    Start([] { engine::PlayerPrefs::SetInt("StageIndex", 1002); });
    ASSERT_TRUE(RunUntilPhase(Phase::Main));
    // Matches only the start of the message, leaving the rest of the coin text open. A first run
    // logs coins 100, so 7.5 can only come from the save.
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "stage 1002 round 0: coins 7.5"));
}

TEST_F(StagePhases, AnUnknownStoredStageFallsBackToTheFirst) {
    // 4242 is in no row of the stage table. The run must warn, go on with stage 1001 and store
    // that number in place of the bad one.
    Start([] { engine::PlayerPrefs::SetInt("StageIndex", 4242); });
    ASSERT_TRUE(RunUntilPhase(Phase::Main));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIndex", 0), 1001);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "the stored stage 4242 is not in the stage table"));
}

TEST_F(StagePhases, ANewStageShowsTheInvitationFirst) {
    Start([] { engine::PlayerPrefs::SetInt("NewStage", 1); });
    ASSERT_TRUE(RunUntilPhase(Phase::Main));
    PrefabManager& prefabs = PrefabManager::Instance();
    EXPECT_TRUE(GameObjectUtility::IsSafeActive(prefabs.Get<PanelPopupNewCampInvitation>()));
    EXPECT_FALSE(Stage::Instance().ActBehaviorManager()->Playing) << "play waits for the invitation";
    // Three seconds of frames, during which the panel must not close by itself.
    world->RunFrames(60 * 3);
    EXPECT_TRUE(GameObjectUtility::IsSafeActive(prefabs.Get<PanelPopupNewCampInvitation>())) << "it waits to be closed";
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    // Closing may take several frames, so this waits for it, for five seconds at most. The extra
    // Step after the loop gives the main screen a frame to appear.
    for (int frame = 0; frame < 60 * 5 && GameObjectUtility::IsSafeActive(prefabs.Get<PanelPopupNewCampInvitation>()); ++frame)
        world->Step();
    world->Step();
    EXPECT_FALSE(GameObjectUtility::IsSafeActive(prefabs.Get<PanelPopupNewCampInvitation>()));
    EXPECT_TRUE(GameObjectUtility::IsSafeActive(prefabs.Get<PanelMain>()));
    EXPECT_TRUE(Stage::Instance().ActBehaviorManager()->Playing);
    // The default of -1 tells a stored 0 from a deleted key: the flag is cleared, not removed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewStage", -1), 0);
}

TEST_F(StagePhases, ChangeStageMutesTheOtherSoundsUntilLeft) {
    Start();
    ASSERT_TRUE(RunUntilPhase(Phase::Main));
    PhaseManager::Instance().ChangePhase(Phase::ChangeStage, true, true, true, true, 0);
    // Starts at a value that neither check expects, so a GetFloat that failed to write it would be
    // noticed.
    float decibels = 1;
    AudioManager::Instance().audioMixer->GetFloat("DefaultPhase", decibels);
    // -80 decibels is an amplitude of one ten-thousandth, silence in practice; 0 after leaving is
    // full level.
    EXPECT_FLOAT_EQ(decibels, -80.0f);
    // 245 frames, a little over four seconds.
    world->RunFrames(60 * 4 + 5);
    EXPECT_FALSE(Stage::Instance().ActBehaviorManager()->Playing) << "the campfire screen pauses play with its reward";
    PhaseManager::Instance().ChangePhase(Phase::Ready, true, true, true, true, 0);
    AudioManager::Instance().audioMixer->GetFloat("DefaultPhase", decibels);
    EXPECT_FLOAT_EQ(decibels, 0.0f);
    ASSERT_TRUE(RunUntilPhase(Phase::Main));
    // Ready fills StageIndexes, and passing through it twice must still leave the three stages
    // 1001 to 1003.
    EXPECT_EQ(Stage::Instance().StageIndexes.size(), 3u) << "a second Ready adds no duplicates";
}

}  // namespace
