// The running stage on the first built-in stage: its own frame step, a whole world frame of
// Main before actors, a stage load to its report, a coin change and one save write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "app/AllTypes.h"
#include "bench/ReferenceTables.h"
#include "content/versions/ClientVersion.h"
#include "core/helpers/CommonDefine.h"
#include "flow/PhaseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/sdk/SocialSdk.h"
#include "refdata/DataManager.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"

// The main scene names component types of every library.
const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);

namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

// A world with the built-in tables and the stage 1001 loaded, its log silenced.
struct LoadedStage {
    // GameObject::Create takes no world argument, so a world must exist before the constructor
    // body creates its objects; being a member guarantees that.
    engine::World world;
    Stage* stage = nullptr;

    LoadedStage() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        bench::LoadReferenceTables();
        TutorialManager::Instance().Reset();
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
        Load();
    }
    ~LoadedStage() { engine::Log::SetSink({}); }
    // Runs once from the constructor and again in each iteration of the load benchmark, on the
    // same Stage. The flag is new for each call, so the world is stepped until this load reports;
    // the reported bool is ignored.
    void Load() {
        bool loaded = false;
        stage->LoadStage(1001, [&](bool) { loaded = true; });
        world.RunUntil([&] { return loaded; }, 30);
    }
};

void StageFrameStep(benchmark::State& state) {
    LoadedStage run;
    run.world.RunFrames(10);
    // Update is called directly and the world is not stepped, so the frame work of other objects
    // stays out of the time.
    for (auto _ : state) run.stage->Update();
}
BENCHMARK(StageFrameStep);

void MainWorldFrameBeforeActors(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    // These are static or singleton state that an earlier benchmark in the same process may have
    // filled; they are emptied before the new world is made.
    CommonDefine::resource_url.clear();
    DataManager::Instance().Clear();
    LocalizationManager::Reset();
    sdk::SocialSdk::Reset();
    // Optional, so the world can be destroyed by hand below while the log is still silenced.
    std::optional<engine::World> world;
    world.emplace();
    auto player = player::ScriptedPlayer::FromResource("Autoplay/FirstTimePlayer");
    world->LoadSceneNow("EyeCatch");
    // At most 3,600 frames to reach Main. The player acts after each step, and the non-creating
    // accessor lets the loop poll without bringing a PhaseManager into being.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        world->Step();
        player->AfterFrame();
        PhaseManager* phases = PhaseManager::Instance_noneCreate();
        if (phases && phases->CurrentPhase() == Phase::Main) break;
    }
    // From here on the player no longer acts, so the timed frames hold the world's step alone.
    world->RunFrames(60);
    for (auto _ : state) world->Step();
    // The search above can run out of frames and the timing still goes ahead, so the label tells
    // which phase was really measured.
    state.SetLabel(PhaseManager::Instance().CurrentPhase() == Phase::Main ? "in Main" : "NOT in Main");
    world->Quit();
    world.reset();
    engine::Log::SetSink({});
}
BENCHMARK(MainWorldFrameBeforeActors);

void LoadStageToItsReport(benchmark::State& state) {
    LoadedStage run;
    // The frames stepped while waiting for the report are part of the measured time.
    for (auto _ : state) run.Load();
    state.SetLabel("stage 1001, three templates and the save");
}
BENCHMARK(LoadStageToItsReport)->Unit(benchmark::kMillisecond);

void CoinChangeInTheFrame(benchmark::State& state) {
    LoadedStage run;
    for (auto _ : state) run.stage->IncreaseCoin(BigDecimal(1), false);
}
BENCHMARK(CoinChangeInTheFrame);

void OneSaveWrite(benchmark::State& state) {
    LoadedStage run;
    int64_t coins = 100;
    for (auto _ : state) {
        // The amount grows before each write, 101 first and then 102, so no iteration sets the
        // coin value of the one before. Flush keeps the write inside the timed loop.
        run.stage->StageSaveData()->SetCoin(BigDecimal(++coins), true);
        run.stage->StageSaveData()->Flush();
    }
    // The folder is named because the cost of syncing depends on the file system it lies on.
    state.SetLabel("atomic replace, file and folder synced, " +
                   std::filesystem::path(run.stage->StageSaveData()->FilePath()).parent_path().string());
}
BENCHMARK(OneSaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
