// The restaurant's actors at work: one world frame of a busy stage (and of a crowded one), and
// a simulated hour of the first stage with its staff and customers, saves included (paced as
// the runner paces them while fast-forwarding).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <string>

#include "app/AllTypes.h"
#include "bench/AllocationCounter.h"
#include "bench/ReferenceTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SavePoint.h"
#include "platform/engine/World.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"

const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);

namespace {

// A world whose fresh data folder holds the given stage save, with the stage loaded.
struct Restaurant {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("whisk-actors-bench-" + std::to_string(::getpid()));
    std::optional<engine::World> world;
    Stage* stage = nullptr;

    Restaurant(int stageID, const std::string& save) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data / "SaveData");
        std::ofstream(data / "SaveData" / (std::to_string(stageID) + "_StageSaveData.json")) << save;
        engine::WorldOptions options;
        options.services.dataFolder = data;
        world.emplace(options);
        bench::LoadReferenceTables();
        TutorialManager::Instance().Reset();
        TutorialManager::Instance().SetTutorialStep(35);
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
        bool loaded = false;
        stage->LoadStage(stageID, [&](bool) { loaded = true; });
        world->RunUntil([&] { return loaded; }, 60);
    }
    ~Restaurant() {
        world.reset();
        engine::Log::SetSink({});
        std::filesystem::remove_all(data);
    }
    ActBehaviorManager& Manager() { return *stage->ActBehaviorManager(); }
};

// Two dishes cooking, four hired staff beside the master; customers only as the benchmark adds
// them.
const char* kBusySave =
    R"({"_groupLevels": {"6": 5, "7": 5}, "_buildingStates": {"30102": 2, "30103": 2, "30112": 2},)"
    R"( "_serverCounts": {"Chef": 2, "Waiter": 2}, "_activeServerCounts": {"Chef": 2, "Waiter": 2},)"
    R"( "_startCustomerCount": 0, "_customerSpawnInterval": 100000})";

// One frame of the busy stage. "allocs/frame" shows that a steady frame allocates nothing (the
// staff alone, Arg 0: a cat asking again for the face it wears requests no texture); with
// customers, "departed" counts those who left while measured (the crowd finds no seat and is
// turned away), and each departure allocates: the disappointed face's texture requests and the
// cat's removal.
void RestaurantFrame(benchmark::State& state) {
    const int customers = static_cast<int>(state.range(0));
    Restaurant run(1003, kBusySave);
    ActBehaviorManager& manager = run.Manager();
    for (int i = 0; i < customers; ++i) manager.AddActor(CatType::Customer);
    run.world->RunFrames(60);
    const size_t present = manager.customeres.size();
    bench::TimeFrames(state, [&] { run.world->Step(); });
    state.counters["staff"] = static_cast<double>(manager.serveres.size());
    state.counters["customers"] = static_cast<double>(present);
    state.counters["departed"] = static_cast<double>(present - manager.customeres.size());
}
// Measured over the first 10 s after the customers came in, while most of them still queue.
BENCHMARK(RestaurantFrame)->Arg(0)->Arg(20)->Arg(275)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The save rounds are spaced as the runner spaces them while fast-forwarding
// (SavePoint::FastForwardSpacing, 0.1 s of wall time): unpaced, every frame in which a coin was
// paid would replace the save on the disk, some 300 durable writes in a second, which measures
// the file system rather than the restaurant.
// "saves" counts the rounds written.
void RestaurantHour(benchmark::State& state) {
    engine::SavePoint::SetPacing({engine::SavePoint::FastForwardSpacing, {}, {}});
    for (auto _ : state) {
        state.PauseTiming();
        Restaurant run(1001, R"({"_groupLevels": {"1": 5, "2": 5}, "_buildingStates": {"10102": 2, "10202": 2},)"
                             R"( "_serverCounts": {"Chef": 2, "Waiter": 1}, "_activeServerCounts": {"Chef": 2, "Waiter": 1}})");
        const int served = ActBehaviorManager::servedCustomers;
        const std::uint64_t rounds = engine::SavePoint::Rounds();
        state.ResumeTiming();
        run.world->RunFrames(216000);
        state.PauseTiming();
        state.counters["staff"] = static_cast<double>(run.Manager().serveres.size());
        state.counters["served"] = ActBehaviorManager::servedCustomers - served;
        state.counters["saves"] = static_cast<double>(engine::SavePoint::Rounds() - rounds);
        state.ResumeTiming();
    }
    engine::SavePoint::SetPacing({});
}
BENCHMARK(RestaurantHour)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
