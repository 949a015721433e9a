#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTypes.h"
#include "platform/behavior/TaskRegistration.h"
#include "platform/engine/EngineTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace {

using behavior::TaskStatus;
using engine::Json;

int g_state = 0;

struct Playing : behavior::ActionTask {
    TaskStatus OnStep() override { return TaskStatus::Success; }
};
// A case test, as a cat's state check is: the checks of one cat are answered by one lookup.
struct CheckState : behavior::ConditionalTask {
    behavior::SharedVariable<int> state;
    behavior::SharedObject target;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("state", &CheckState::state), engine::F("target", &CheckState::target));
    }
    int64_t Case() const { return state.Value(); }
    bool SameSubject(const CheckState& other) const { return target.Value() == other.target.Value(); }
    std::optional<int64_t> Key() const {
        return ObjectOf(target).activeInHierarchy() ? std::optional<int64_t>(g_state) : std::nullopt;
    }
    TaskStatus OnStep() override { return Key() == Case() ? TaskStatus::Success : TaskStatus::Failure; }
};
struct Act : behavior::ActionTask {
    TaskStatus OnStep() override { return TaskStatus::Running; }
};

// The shape of a cat's tree: hold while not playing, then the task of the current state,
// chosen by a check per state in state order; run by a cat in a world of its own.
struct StaffCat {
    const std::filesystem::path root;
    engine::World world;
    behavior::BehaviorTree* tree = nullptr;

    StaffCat(const char* folder, benchmark::State& state) : root(std::filesystem::temp_directory_path() / folder) {
        WriteTree();
        engine::Resources::Reset({root});
        tree = engine::GameObject::Create("Cat")->AddComponent<behavior::BehaviorTree>();
        if (!tree->SetExternalBehavior("Behavior/Staff")) state.SkipWithError("tree not built");
    }
    ~StaffCat() { std::filesystem::remove_all(root); }

    void WriteTree() const {
        engine::RegisterEngineTypes();
        behavior::RegisterBehaviorTypes();
        behavior::TaskRegistry::Register<Playing>("Playing");
        behavior::TaskRegistry::Register<CheckState>("CheckState");
        behavior::TaskRegistry::Register<Act>("Act");
        std::filesystem::create_directories(root / "resources" / "Behavior");
        Json states = Json::array();
        for (int s = 0; s < 8; ++s)
            states.push_back(Json{{"type", "Sequence"},
                                  {"children", Json::array({Json{{"type", "CheckState"}, {"state", s}, {"target", ""}},
                                                            Json{{"type", "Act"}}})}});
        const Json tree = {{"root", {{"type", "Sequence"},
                                     {"children", Json::array({Json{{"type", "Playing"}},
                                                               Json{{"type", "Selector"}, {"children", states}}})}}}};
        std::ofstream(root / "resources" / "Behavior" / "Staff.json") << tree.dump();
    }
};

void StaffTreeTick(benchmark::State& state) {
    StaffCat cat("whisk-behavior-bench", state);
    g_state = static_cast<int>(state.range(0));
    const long long before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(cat.tree->Tick());
    state.counters["allocs/tick"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(StaffTreeTick)->Arg(2)->Arg(7);

// The trees of a crowd of cats, each evaluated once a round as the frame walk does: a tree's
// memory has left the nearest caches by the time it is evaluated again, as in the game.
void StaffCrowdTick(benchmark::State& state) {
    StaffCat cat("whisk-behavior-crowd-bench", state);
    g_state = 7;
    std::vector<behavior::BehaviorTree*> trees;
    for (int i = 0; i < state.range(0); ++i) {
        auto* tree = engine::GameObject::Create("Cat")->AddComponent<behavior::BehaviorTree>();
        if (!tree->SetExternalBehavior("Behavior/Staff")) return state.SkipWithError("tree not built");
        trees.push_back(tree);
    }
    for (auto _ : state)
        for (behavior::BehaviorTree* tree : trees) benchmark::DoNotOptimize(tree->Tick());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trees.size()));
}
BENCHMARK(StaffCrowdTick)->Arg(4000);

// The tree made again from the kept asset, as for a new cat: what it keeps is one block
// holding its 27 nodes and 17 tasks with their variables.
void StaffTreeRebuild(benchmark::State& state) {
    StaffCat cat("whisk-behavior-rebuild-bench", state);
    const long long before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(cat.tree->SetExternalBehavior("Behavior/Staff"));
    state.counters["allocs/tree"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(StaffTreeRebuild);

}  // namespace
