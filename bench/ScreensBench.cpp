// The screens over the running stage: a frame of the speech-bubble overlay with 100 bubbles
// following moving cats, and the screens' part of a coin change (the main screen with its
// quick bubble and the open dish bubble), the save write excluded.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/AllTypes.h"
#include "bench/ReferenceTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/widgets/Camera.h"
#include "simulation/BuildingGroup.h"
#include "simulation/BuildingMenu.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TutorialManager.h"
#include "tests/support/UiRoot.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupSpeechBubble.h"
#include "ui/screens/StageScreensInstaller.h"

// Each benchmark builds its own ScreensWorld and brings the panels it needs to a settled state
// before its timed loop, so table loading, scene loading and panel creation stay out of the
// figures. The overlay benchmark then moves its cats and steps the whole world in each iteration,
// while the coin benchmark steps no frames and calls the refresh methods directly. Component types
// are registered during static initialisation, because the scene JSON names them as text.
const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);

namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

// A world with the interface root and camera, a world camera, the screens installed and the
// built-in tables; its log silenced.
struct ScreensWorld {
    // Built before the constructor body and destroyed after the destructor body, so the sink set
    // below covers neither the world's construction nor its destruction.
    engine::World world;

    ScreensWorld() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        bench::LoadReferenceTables();
        TutorialManager::Instance().Reset();
        world.LoadSceneFromJson(
            "ui", UiRootScene(engine::Json::parse(R"([{"name": "WorldCamera", "tag": "MainCamera", "components": [{"type": "Camera"}]}])")),
            engine::LoadSceneMode::Single);
        UIPopupPanelManager::Instance().Init();
        InstallStageScreens();
    }
    ~ScreensWorld() { engine::Log::SetSink({}); }
};

void OverlayFrame100MovingBubbles(benchmark::State& state) {
    ScreensWorld run;
    PanelPopupSpeechBubble* overlay = PrefabManager::Instance().Get<PanelPopupSpeechBubble>();
    std::vector<engine::GameObject*> cats;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* cat = engine::GameObject::Create("Cat");
        // A 10 by 10 grid at z = 15, with x and y running from -5 to 4; integer division picks the
        // row. Cat 37 lands at x = 7 - 5 = 2, y = 3 - 5 = -2.
        cat->transform().SetPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 15});
        overlay->ShowSpeech(*cat, "x1", "Icon_Menu_101", 0.5f, 1);
        cats.push_back(cat);
    }
    // Untimed frames, so the first frames after a hundred new bubbles do not count.
    run.world.RunFrames(3);
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        for (engine::GameObject* cat : cats) {
            engine::Vector3 p = cat->transform().position();
            // The direction turns once t passes 1, after about a hundred iterations, and the cycle
            // restarts past 2. The cats swing to and fro instead of flying off one way, however
            // many iterations the library picks.
            p.x += t > 1 ? -0.01f : 0.01f;
            cat->transform().SetPosition(p);
        }
        run.world.Step();
        if (t > 2) t = 0;
    }
    state.counters["bubbles"] = static_cast<double>(overlay->PoolSize());
}
BENCHMARK(OverlayFrame100MovingBubbles)->Unit(benchmark::kMicrosecond);

void CoinChangeScreens(benchmark::State& state) {
    ScreensWorld run;
    engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
    Stage* stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
    bool loaded = false;
    // The callback ignores its bool, so the flag says that the load has reported, not that it
    // succeeded.
    stage->LoadStage(1001, [&](bool) { loaded = true; });
    run.world.RunUntil([&] { return loaded; }, 30);
    TutorialManager::Instance().SetTutorialStep(35);
    // Set once before the loop: the iterations refresh against an unchanged balance of 200.
    stage->StageSaveData()->SetCoin(BigDecimal(200), false);
    PanelBuilding* building = PrefabManager::Instance().Get<PanelBuilding>();
    UIPopupPanelManager::Play(building, UIPopupLevel::Bottom);
    PanelMain* main = PrefabManager::Instance().Get<PanelMain>();
    UIPopupPanelManager::Play(main, UIPopupLevel::Bottom);
    // Neither the lookup nor the cast is checked, so this relies on stage 1001 having a group 1
    // whose menu building is a BuildingMenu.
    auto* menu = static_cast<BuildingMenu*>((*stage->BuildingGroups().Find(1))->MenuBuilding());
    building->TryOpenBuildingGroupUpgrade(*menu);
    run.world.RunFrames(30);
    StageScreens& screens = StageScreens::Current();
    for (auto _ : state) {
        screens.RefreshMain(false);
        screens.RefreshBuildingPanel();
        screens.RefreshRestaurantUpgradeWhenOpen();
    }
}
BENCHMARK(CoinChangeScreens)->Unit(benchmark::kMicrosecond);

}  // namespace
