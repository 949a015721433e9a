// The four looks on request: the key light fades by a share of the gap per frame, the fog
// switches at once, the sky box once the light has arrived.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/World.h"
#include "simulation/PromotionManager.h"

namespace {

struct Looks : ::testing::Test {
    engine::World world;
    engine::LogCapture log;
    PromotionManager* manager = nullptr;
    engine::Light* light = nullptr;
    engine::MaterialPtr night = std::make_shared<engine::Material>();
    engine::MaterialPtr day = std::make_shared<engine::Material>();

    void SetUp() override {
        light = engine::GameObject::Create("Key")->AddComponent<engine::Light>();
        manager = engine::GameObject::Create("Promotion")->AddComponent<PromotionManager>();
        manager->keyLight = light;
        manager->nightMat = night;
        manager->nightIntensity = 0.2f;
        manager->nightFog = {10, 20, 30, 255};
        manager->sunnyMat = day;
        world.Step();
    }
};

TEST_F(Looks, NightFadesTheLightAndSwitchesTheSkyOnArrival) {
    light->intensity = 1;
    manager->DayButton(3);
    world.Step();
    // 50 frames a second would move it by a fifth; at 60 by 1/6 of the gap.
    EXPECT_NEAR(light->intensity, 1 - 0.8f / 6, 1e-4);
    EXPECT_EQ(engine::RenderSettings::fogColor, engine::Color::FromBytes(10, 20, 30, 255));
    EXPECT_NE(engine::RenderSettings::skybox, night);
    world.RunFrames(120);
    EXPECT_EQ(engine::RenderSettings::skybox, night);
    EXPECT_EQ(manager->dayState, 0);
    EXPECT_EQ(manager->currentfogColor, manager->nightFog);
}

TEST_F(Looks, TheShownLookAndUnknownStates) {
    engine::RenderSettings::skybox = day;
    manager->DayButton(1);
    world.Step();
    EXPECT_EQ(manager->dayState, 1) << "already shown: nothing happens, the state stays";
    manager->DayButton(7);
    world.RunFrames(2);
    int unknown = 0;
    for (const auto& entry : log.entries()) unknown += entry.text == "unknown state";
    EXPECT_EQ(unknown, 2);
}

}  // namespace
