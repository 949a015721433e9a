/*
 * Steps the game's start frame by frame in a virtual-time world, once for an English device with
 * no stored volume and once for a Korean one with a stored music volume. Each pass resets the
 * process-wide states, builds its own world, and lets a listener record when scenes load while the
 * scripted player acts after each frame. The loop only gathers times and the language; the order
 * and spacing of the scenes are checked once it has ended.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/versions/ClientVersion.h"
#include "core/sound/AudioManager.h"
#include "core/helpers/CommonDefine.h"
#include "flow/PhaseManager.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/sdk/SocialSdk.h"
#include "refdata/DataManager.h"
#include "support/TempFolder.h"

namespace {

float MixerDecibels(const char* group) {
    // Begins at 1, which matches neither expected level (0 and -40), so a lookup that leaves the
    // value untouched cannot pass for a correct one.
    float value = 1;
    AudioManager::Instance().audioMixer->GetFloat(group, value);
    return value;
}

}  // namespace

// The whole start on the virtual clock: EyeCatch for 3.5 s, Splash (2 s of logos, then the
// message until its closing animation ends at 4.5 s), Main, whose phase manager enters the
// title, which walks to Ready on the built-in content.
TEST(StartUpScenes, FromTheFirstSceneToReady) {
    struct Case {
        engine::SystemLanguage system;
        std::optional<float> musicVolume;
        float musicDecibels;
        const char* language;
    };
    for (const Case& c : {Case{engine::SystemLanguage::English, std::nullopt, 0.0f, "en"},
                          Case{engine::SystemLanguage::Korean, 0.5f, -40.0f, "ko"}}) {
        SCOPED_TRACE(c.language);
        TempFolder data;
        engine::LogCapture log;
        // These states belong to the process, not to the world, so without the resets the Korean
        // pass would begin with the tables and language left by the English one.
        CommonDefine::resource_url.clear();
        ClientVersion::CurrServer = ClientVersion::EServerGroupType::Release;
        DataManager::Instance().Clear();
        LocalizationManager::Reset();
        sdk::SocialSdk::Reset();
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        options.services.systemLanguage = c.system;
        engine::World world(options);
        // Stored before EyeCatch loads, because the volumes are expected on the mixer after the
        // very first step.
        if (c.musicVolume) engine::PlayerPrefs::SetFloat("SoundBGValue", *c.musicVolume);

        std::vector<std::pair<std::string, double>> loads;
        // Registered before the first load, so that EyeCatch itself becomes loads[0].
        world.AddSceneLoadedListener([&](engine::Scene& scene, engine::LoadSceneMode) {
            loads.emplace_back(scene.name(), engine::Time::timeAsDouble());
        });
        std::optional<player::ScriptedPlayer> player = player::ScriptedPlayer::FromResource("Autoplay/FirstTimePlayer");
        ASSERT_TRUE(player);
        ASSERT_NE(world.LoadSceneNow("EyeCatch"), nullptr);
        world.Step();
        EXPECT_FLOAT_EQ(MixerDecibels("BGM"), c.musicDecibels) << "the stored volumes are applied first";
        EXPECT_FLOAT_EQ(MixerDecibels("Effect"), 0.0f);

        std::optional<double> readyAt;
        std::optional<std::string> splashLanguage;
        // The cap of 1200 frames ends a start that never reaches Ready; readyAt then stays empty
        // and the assertion after the loop fails.
        for (int frame = 0; frame < 60 * 20 && !readyAt; ++frame) {
            world.Step();
            player->AfterFrame();
            // Samples once, over a second into Splash and before Main is loaded: with Splash at
            // 3.5 s, on the first frame past 4.5 s.
            if (loads.size() == 2 && !splashLanguage && engine::Time::timeAsDouble() > loads[1].second + 1.0)
                splashLanguage = LocalizationManager::CurrentLanguageCode();
            // Asked without making one: a phase manager made early would reject the main scene's.
            PhaseManager* phases = PhaseManager::Instance_noneCreate();
            if (phases && phases->CurrentPhase() == Phase::Ready) readyAt = engine::Time::timeAsDouble();
        }
        ASSERT_TRUE(readyAt);
        EXPECT_EQ(splashLanguage, c.language) << "the splash sets the language";
        ASSERT_EQ(loads.size(), 3u);
        EXPECT_EQ(loads[0].first, "EyeCatch");
        EXPECT_EQ(loads[1].first, "Splash");
        EXPECT_NEAR(loads[1].second, 3.5, 0.05);
        EXPECT_EQ(loads[2].first, "Main");
        EXPECT_NEAR(loads[2].second - loads[1].second, 4.5, 0.05);
        EXPECT_LT(*readyAt - loads[2].second, 1.0);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "phase: Title -> Ready"));
        EXPECT_EQ(player->tapCount(), 1) << "the consent popup was answered";
        world.Quit();
    }
}
