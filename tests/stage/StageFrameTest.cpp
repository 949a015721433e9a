// The world around a loaded stage, frame by frame: weather changes, the day-and-night fraction,
// ambience and weather sounds, customer arrivals and the night effects.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/StageBackground.h"
#include "tests/stage/StageWorld.h"
#include "tests/support/CommonConfig.h"

namespace stage_test {
namespace {

TEST(StageWeather, ADrawPicksByTheRowsChances) {
    // Draws below the rain chance give rain, the next ones up to rain plus snow give snow, and the
    // rest are sunny. With 3 and 2 that is 0 to 2, 3 to 4 and 5 to 9, so the cases sit on both
    // sides of each boundary. A chance of 10 takes even draw 9, and two zero chances leave draw 0
    // sunny.
    struct Case { int rain, snow, draw; WeatherType weather; };
    const Case cases[] = {{3, 2, 0, WeatherType::Rain},  {3, 2, 2, WeatherType::Rain},   {3, 2, 3, WeatherType::Snow},
                          {3, 2, 4, WeatherType::Snow},  {3, 2, 5, WeatherType::Sunny},  {3, 2, 9, WeatherType::Sunny},
                          {10, 0, 9, WeatherType::Rain}, {0, 0, 0, WeatherType::Sunny}};
    for (const Case& c : cases) EXPECT_EQ(Stage::DrawWeather(c.draw, c.rain, c.snow), c.weather) << c.rain << c.snow << c.draw;
}

class StageFrame : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // Short periods keep the simulated runs brief: a weather draw every 3 s and a day fraction
        // that turns every 2 s. The entry interval of 50000 gives arrivals 5 s apart, as the
        // customer tests below rely on.
        SetCommonConfig({{"WeatherChangeTimeSec", "3"}, {"TimezoneSec", "2"}, {"EntryIntervalTimeSec", "50000"}});
    }
    // One simulated second is 60 frames. Rounding matters because callers pass differences of
    // decimals: 22.9 - 15.1 is slightly under 7.8 in binary, so a plain cast would run 467 frames
    // instead of 468, and such losses would add up over a test.
    void RunSeconds(double seconds) { world->RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // Counts whole-text matches among the entries since the log was last cleared, so a line that
    // merely contains the text does not count.
    int CountLines(std::string_view text) const {
        int n = 0;
        for (const auto& entry : log.entries()) n += entry.text == text;
        return n;
    }
};

TEST_F(StageFrame, EveryWeatherChangeIsLoggedAndApplied) {
    ASSERT_TRUE(Load(1001));
    // Dropping the load's own lines leaves only what the draws below write.
    log.Clear();
    // The six extra frames move every later reading 0.1 s past the 3 s mark, so each 3 s step
    // takes in one draw and is read after it has been applied.
    RunSeconds(0.1);
    int changes = 0, kept = 0;
    for (int draw = 0; draw < 20; ++draw) {
        const WeatherType before = stage->CurrentWeather();
        RunSeconds(3);  // one draw
        (stage->CurrentWeather() != before ? changes : kept) += 1;
    }
    int lines = 0;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    for (const auto& entry : log.entries()) lines += entry.text.rfind("weather: ", 0) == 0;
    EXPECT_EQ(lines, changes) << "a draw that keeps the weather says nothing";
    // Both outcomes have to occur in the 20 draws. Without a change the line count would match as
    // 0 to 0, and without a kept draw nothing would show that those stay silent.
    EXPECT_GT(changes, 0);
    EXPECT_GT(kept, 0);
    StageBackground* background = stage->Background();
    ASSERT_TRUE(background);
    // Each object follows its own weather, so sunny weather must leave both inactive.
    EXPECT_EQ(background->RainObject()->activeSelf(), stage->CurrentWeather() == WeatherType::Rain);
    EXPECT_EQ(background->SnowObject()->activeSelf(), stage->CurrentWeather() == WeatherType::Snow);
}

TEST_F(StageFrame, DayFractionRisesThenFallsOverTwoCycles) {
    ASSERT_TRUE(Load(1001));
    // T = 2 s: from the load the fraction rises for 2 s, falls for 2 s, and so on.
    struct Sample { double at; float t; };
    // At 2.5 s the fraction has risen for 2 s and fallen for 0.5 s, which gives 1 - 0.5 / 2 =
    // 0.75. At 4.5 s it is 0.5 s into the second rise, so 0.25 again.
    const Sample samples[] = {{0.5, 0.25f}, {1.5, 0.75f}, {2.5, 0.75f}, {3.5, 0.25f}, {4.5, 0.25f}, {5.5, 0.75f},
                              {6.5, 0.75f}, {7.5, 0.25f}};
    double now = 0;
    for (const Sample& s : samples) {
        // Only the time since the previous sample is run, so all the samples belong to one
        // unbroken clock.
        RunSeconds(s.at - now);
        now = s.at;
        // One frame moves the fraction by 1/120, about 0.008, so the tolerance allows roughly two
        // frames.
        EXPECT_NEAR(stage->CurrentStageTime(), s.t, 0.02) << s.at;
    }
    // Two rises bring two nights and two falls bring two days. The log was not cleared after the
    // load, so an extra line written at the start would show up here.
    EXPECT_EQ(CountLines("stage time: night"), 2);
    EXPECT_EQ(CountLines("stage time: day"), 2);
}

TEST_F(StageFrame, NightTurnsEffectsOnAndBlendsTheSky) {
    ASSERT_TRUE(Load(1001));
    // 1.5 s into the 2 s rise the fraction is about 0.75, which counts as night and puts the sky
    // light near 0.75 * 1.5 = 1.125.
    RunSeconds(1.5);
    ASSERT_TRUE(stage->IsNight());
    StageBackground* background = stage->Background();
    EXPECT_TRUE(background->ParticleSystem()->isPlaying());
    EXPECT_TRUE(background->Lamps()[0].light->gameObject().activeSelf());
    EXPECT_NEAR(background->Light()->intensity, stage->CurrentStageTime() * 1.5f, 1e-4);
}

// The lit objects are found once and kept: a lamp or a pane of glass that goes, and the next
// stage's background, must be seen at the following frames.
TEST_F(StageFrame, TheLightsFollowTheDayPastALostLampAndIntoTheNextStage) {
    const engine::Material::Property glassGlow = engine::Material::PropertyId(Stage::CampGlassProperty);
    // The pane is looked up by child index at each call. Once the first pane is destroyed, index 0
    // therefore means the one that followed it.
    auto pane = [](StageBackground& background, int i) {
        return background.CampGlassObject()->transform().GetChild(i)->gameObject().GetComponent<engine::Renderer>();
    };
    ASSERT_TRUE(Load(1001));
    RunSeconds(1.5);
    StageBackground* background = stage->Background();
    ASSERT_TRUE(background && background->Lamps().size() == 2);
    engine::Destroy(&background->Lamps()[0].light->gameObject());
    engine::Destroy(&pane(*background, 0)->gameObject());
    RunSeconds(0.25);
    // The lamp list keeps its slot with an empty light, so index 1 below still means the second
    // lamp. The panes, by contrast, move up.
    ASSERT_FALSE(background->Lamps()[0].light);
    const float t = stage->CurrentStageTime();
    EXPECT_FLOAT_EQ(background->Lamps()[1].light->intensity, t) << "from 0 to 1 over the day";
    // Glass runs against the lamps: near 1.75 s the fraction is about 0.875, so the lamp is at
    // 0.875 and the glass at 0.125.
    EXPECT_FLOAT_EQ(pane(*background, 0)->material()->GetFloat(glassGlow), 1 - t);

    ASSERT_TRUE(Load(1002));
    RunSeconds(0.5);
    StageBackground* next = stage->Background();
    ASSERT_TRUE(next && next != background);
    const float u = stage->CurrentStageTime();
    EXPECT_FLOAT_EQ(next->Light()->intensity, u * 1.5f);
    EXPECT_FLOAT_EQ(next->Lamps()[1].light->intensity, u);
    // Both panes are checked because the new background has lost none; a list still holding the
    // old stage's renderers would leave these unchanged.
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(pane(*next, i)->material()->GetFloat(glassGlow), 1 - u) << i;
}

TEST_F(StageFrame, AChangedTimezoneIsSeenAtTheNextFrame) {
    SetCommonConfig({{"TimezoneSec", "4"}});
    ASSERT_TRUE(Load(1001));
    RunSeconds(0.5);
    EXPECT_NEAR(stage->CurrentStageTime(), 0.5 / 4, 0.02);
    SetCommonConfig({{"TimezoneSec", "2"}});
    RunSeconds(0.5);
    // The fraction comes from the whole time since the load divided by the present half-cycle: 1.0
    // / 2 = 0.5. Adding up a share for each frame would give 0.125 + 0.25 = 0.375 instead.
    EXPECT_NEAR(stage->CurrentStageTime(), 1.0 / 2, 0.02) << "the half-cycle of the replaced table";
}

TEST_F(StageFrame, AnUnmovedClockKeepsTheDirection) {
    SetCommonConfig({{"TimezoneSec", "0"}});
    ASSERT_TRUE(Load(1001));
    RunSeconds(10);
    // The fallback avoids a division by zero, and 10 s of a 30 s rise gives about 0.33.
    EXPECT_NEAR(stage->CurrentStageTime(), 10.0 / 30, 0.02) << "a TimezoneSec of 0 counts as 30";
}

TEST_F(StageFrame, AmbienceOnlyInMainAndWeatherSoundAlways) {
    Stage::isMainPhase = [] { return false; };
    ASSERT_TRUE(Load(1001));
    // The sounds are chosen during a frame, so a step must follow the load, and another each
    // change of phase, before they are read.
    world->Step();
    EXPECT_FALSE(stage->CurrentAmbSound().has_value());
    EXPECT_EQ(stage->CurrentWeatherSound(), CommonDefine::SoundTypes::Max);
    Stage::isMainPhase = [] { return true; };
    world->Step();
    EXPECT_EQ(stage->CurrentAmbSound(), CommonDefine::SoundTypes::Morning);
    // Together with the two single steps this is about 1.23 s, a fraction near 0.62 and so night,
    // while the first weather draw at 3 s is still ahead.
    RunSeconds(1.2);
    EXPECT_EQ(stage->CurrentAmbSound(), CommonDefine::SoundTypes::Night);
    // The weather at load is not fixed by this test, so the campfire is expected only when it does
    // not rain.
    if (stage->CurrentWeather() != WeatherType::Rain) {
        EXPECT_EQ(stage->CurrentWeatherSound(), CommonDefine::SoundTypes::Campfire);
    }
    // The phase function is static and would outlive this test, so it is cleared here. The next
    // load then has nothing that reports a main phase.
    Stage::isMainPhase = nullptr;
    ASSERT_TRUE(Load(1002));
    world->Step();
    EXPECT_FALSE(stage->CurrentAmbSound().has_value()) << "a load forgets the sounds chosen for the last stage";
}

TEST_F(StageFrame, ReservedCustomersComeAtTheEntryInterval) {
    // The save has to exist before the load, which takes the reserve of 3 and the 8 s interval
    // from it.
    data.Write("SaveData/1001_StageSaveData.json", R"({"_startCustomerCount": 3, "_customerSpawnInterval": 8})");
    ASSERT_TRUE(Load(1001));
    log.Clear();
    EXPECT_EQ(stage->ReserveCustomerSpawnCount(), 3);
    // Three at 5 s, then the saved 8 s: arrivals just after 5, 10, 15 and 23 s.
    struct Check { double at; int customers; };
    double now = 0;
    for (const Check& c : {Check{5.1, 1}, Check{10.1, 2}, Check{15.1, 3}, Check{22.9, 3}, Check{23.2, 4}}) {
        RunSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(CountLines("customer requested"), c.customers) << c.at;
    }
    // The first three arrivals used up the reserve; the fourth came on the saved interval and does
    // not take the count below zero.
    EXPECT_EQ(stage->ReserveCustomerSpawnCount(), 0);
    // A shorter interval set while a customer is awaited counts from the last arrival (23.1 s).
    stage->StageSaveData()->SetCustomerSpawnInterval(4, false);
    // With 4 s the next arrivals fall near 27.1 and 31.1 s, and the checks stand on either side of
    // each.
    for (const Check& c : {Check{26.9, 4}, Check{27.3, 5}, Check{30.9, 5}, Check{31.5, 6}}) {
        RunSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(CountLines("customer requested"), c.customers) << c.at;
    }
}

TEST_F(StageFrame, NoCustomerWhilePlayIsOff) {
    ASSERT_TRUE(Load(1001));
    // This has to follow the load, which itself switches play on.
    stage->ActBehaviorManager()->Playing = false;
    const int reserve = stage->ReserveCustomerSpawnCount();
    log.Clear();
    // 30 s is six entry intervals, so six customers would be due if missed arrivals were made up
    // later.
    RunSeconds(30);
    EXPECT_EQ(CountLines("customer requested"), 0);
    EXPECT_EQ(stage->ReserveCustomerSpawnCount(), reserve);
    stage->ActBehaviorManager()->Playing = true;
    world->Step();
    EXPECT_EQ(CountLines("customer requested"), 1) << "a long pause sends one customer at once";
}

}  // namespace
}  // namespace stage_test
