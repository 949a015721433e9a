// Tips, coin flights and collection bonuses at work: a simulated hour of stage 1001 with a
// tip chance of 30 %, every payment's coin flying to a counter and the lying tips collected
// every 10 s; and a tip stacked onto the one lying at its table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/AllTypes.h"
#include "bench/ReferenceTables.h"
#include "core/helpers/UIUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"
#include "platform/widgets/Camera.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/ActCustomer.h"
#include "simulation/CollectionManager.h"
#include "simulation/FXMoveManager.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TipGo.h"
#include "simulation/TutorialManager.h"
#include "simulation/WayPoint.h"

// Both benchmarks prepare their state through TippingRestaurant, which writes save files into a
// temporary folder, opens a world on that folder and loads the stage from it. The hour benchmark
// steps this world frame by frame, and earned coins reach CounterScreens through the installed
// StageScreens, which launches a flight and counts its landing. The stacking benchmark steps no
// frames after setup and calls PutTipGo directly. The installed screens and the interface camera
// are global state, so the destructor puts both back before the next run.
const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);

namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

// Flies each earned coin to a counter at (0, 1, 0) and refreshes the coin displays when it lands,
// as the main screen does.
struct CounterScreens : StageScreens {
    // The inactive coin that each flight is cloned from; it must be set before the first coin is
    // earned.
    engine::Ref<engine::GameObject> coin;
    int landed = 0;
    void CoinsEarnedAt(const engine::Vector3& worldPosition) override {
        engine::GameObject* flying = engine::Instantiate(coin.get());
        // The landing callback keeps `this`, so these screens must stay alive for as long as a
        // flight can still land.
        FXMoveManager::Instance().AddFX(flying, UIUtility::Get3DPostoWorldPoint(worldPosition), {0, 1, 0}, [this] {
            ++landed;
            // The non-creating accessor matters here: a coin landing without a stage is counted,
            // but makes no new Stage.
            if (Stage* stage = Stage::Instance_noneCreate()) stage->UpdateCoin();
        });
    }
};

// Stage 1001 past the tutorial with its first dish, a chef and a waiter open, the tip chance at
// its tenth level, the flights and both cameras; the log silenced.
struct TippingRestaurant {
    std::filesystem::path folder;
    // A pointer rather than a plain member, because the save files must be written before the
    // world is built and the world must be gone before the folder is removed.
    std::unique_ptr<engine::World> world;
    // Not owned: StageScreens takes the object over on Install. Null when the restaurant runs
    // without the counter.
    CounterScreens* screens = nullptr;
    Stage* stage = nullptr;

    explicit TippingRestaurant(bool withScreens = true) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        // The process id keeps two runs at the same time out of each other's folder; the removal
        // below clears what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("whisk-tips-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "SaveData");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the world is made.
        std::ofstream(folder / "SaveData/1001_StageSaveData.json")
            << R"({"_groupLevels": {"1": 1}, "_buildingStates": {"10102": 2},)"
            << R"( "_serverCounts": {"Chef": 1, "Waiter": 1}, "_activeServerCounts": {"Chef": 1, "Waiter": 1}})";
        std::ofstream(folder / "SaveData/AccountSaveData.json") << R"({"_collectionLevels": {"1": 10}})";
        engine::WorldOptions options;
        options.services.dataFolder = folder;
        world = std::make_unique<engine::World>(options);
        bench::LoadReferenceTables();
        TutorialManager::Instance().Reset();
        // Must follow Reset, which would otherwise discard the step.
        TutorialManager::Instance().SetTutorialStep(35);
        auto installed = std::make_unique<CounterScreens>();
        // The raw pointer is taken before the move, which leaves `installed` empty. In the other
        // branch `installed` still owns the counter and destroys it when the constructor ends, so
        // `screens` has to be cleared.
        screens = installed.get();
        if (withScreens) {
            StageScreens::Install(std::move(installed));
        } else {
            StageScreens::Install(std::make_unique<StageScreens>());
            screens = nullptr;
        }
        engine::GameObject* coin = engine::GameObject::Create("FX_Coin");
        coin->AddComponent<engine::ParticleSystem>();
        // Inactive, as it serves only as the template for the clones.
        coin->SetActive(false);
        if (screens) screens->coin = coin;
        engine::GameObject::Create("FXMoveManager")->AddComponent<FXMoveManager>();
        engine::GameObject* mainCamera = engine::GameObject::Create("MainCamera");
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<widgets::Camera>();
        mainCamera->transform().SetPosition({0, 8, -14});
        mainCamera->transform().SetLocalEulerAngles({30, 0, 0});
        auto* ui = engine::GameObject::Create("UICamera")->AddComponent<widgets::Camera>();
        ui->orthographic = true;
        engine::Ref<widgets::Camera> uiCamera = ui;
        // The function outlives this constructor, so it captures the camera reference by value.
        UIUtility::interfaceCamera = [uiCamera] { return uiCamera.get(); };
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
        CollectionManager::Instance().Init();
        bool loaded = false;
        stage->LoadStage(1001, [&](bool) { loaded = true; });
        world->RunUntil([&] { return loaded; }, 60);
    }
    ~TippingRestaurant() {
        // Order matters: the global screens and camera function are replaced first, since they
        // belong to this run. The world goes next, while its data folder still exists, and the log
        // is restored last so that the teardown stays silent.
        StageScreens::Install(std::make_unique<StageScreens>());
        UIUtility::interfaceCamera = nullptr;
        world.reset();
        std::filesystem::remove_all(folder);
        engine::Log::SetSink({});
    }
    ActBehaviorManager& Actors() { return *stage->ActBehaviorManager(); }
};

// Arg 1: tips, flights and the tapping on; 0: no main screen (no flights) and no tapping, for
// comparison.
void SimulatedHourWithTips(benchmark::State& state) {
    const bool on = state.range(0) != 0;
    TippingRestaurant run(on);
    int collected = 0;
    for (auto _ : state) {
        // 60 frames × 60 seconds × 60 minutes = 216,000 frames. Counting from 1 puts the first
        // collection at frame 600 and the last at frame 216,000, which makes 360 rounds.
        for (int frame = 1; frame <= 60 * 60 * 60; ++frame) {
            run.world->Step();
            if (!on || frame % 600 != 0) continue;
            // An entry may be empty or lack a TipGo; both cases are skipped and not counted.
            for (const engine::Ref<engine::GameObject>& tip : run.Actors().tips)
                if (TipGo* lying = tip ? tip->GetComponent<TipGo>() : nullptr) {
                    lying->GetTip();
                    ++collected;
                }
        }
    }
    state.counters["tips collected"] = collected;
    state.counters["coins landed"] = run.screens ? run.screens->landed : 0;
    state.SetLabel("216000 frames, saves included; coins " + run.stage->CurrentCoin().ToString());
}
// One iteration is already a full hour, so the count is fixed at one; a second would carry on from
// the first one's world and add to the same counters.
BENCHMARK(SimulatedHourWithTips)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void StackedTip(benchmark::State& state) {
    TippingRestaurant run;
    run.Actors().Playing = false;
    ActCustomer* customer = static_cast<ActCustomer*>(run.Actors().AddActor(CatType::Customer));
    // Seats the customer at the first order point of group 1, the group the save file opens, so
    // that the tip has a table to belong to.
    for (const engine::Ref<WayPoint>& seat : run.stage->FindWayPoints(WayPointType::Order))
        if (seat && seat->GroupIndex() == 1) {
            customer->SetUseWayPoint(seat.get());
            break;
        }
    engine::Transform* at = &customer->transform();
    // The first tip is laid outside the loop, so even the first timed call finds one already lying
    // there.
    run.Actors().PutTipGo(0, BigDecimal(5), at, false);
    for (auto _ : state) benchmark::DoNotOptimize(run.Actors().PutTipGo(0, BigDecimal(1), at, false));
    // Both counters show whether the tips stacked: they stay the same however many iterations ran,
    // but would grow with the iterations if each call left a new object.
    state.counters["tip objects"] = static_cast<double>(run.Actors().tips.size());
    state.counters["under the marker"] = run.Actors().TipWayPoint(at)->transform().childCount();
}
BENCHMARK(StackedTip);

}  // namespace
