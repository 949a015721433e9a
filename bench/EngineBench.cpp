#include <benchmark/benchmark.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistration.h"
#include "platform/engine/World.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

struct Waiter : engine::Behaviour {
    engine::Routine Loop() {
        for (;;) co_await engine::NextFrame();
    }
};

struct Linked : engine::Behaviour {
    engine::Ref<engine::GameObject> target;
    int value = 0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("target", &Linked::target), engine::F("value", &Linked::value));
    }
};
// The template below names it.
const bool kLinkedRegistered [[maybe_unused]] = (engine::TypeRegistry::Register<Linked, engine::Behaviour>("Linked"), true);

void FrameWithUpdatingComponents(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
    world.Step();
    for (auto _ : state) world.Step();
    state.SetLabel(std::to_string(state.range(0)) + " components");
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(1000);

void FrameWithRunningRoutines(benchmark::State& state) {
    engine::World world;
    auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
    for (int i = 0; i < state.range(0); ++i) w->StartCoroutine(w->Loop());
    for (auto _ : state) world.Step();
    state.SetLabel(std::to_string(state.range(0)) + " routines");
}
BENCHMARK(FrameWithRunningRoutines)->Arg(1000);

void InstantiateTemplate(benchmark::State& state) {
    engine::World world;
    engine::Json tree = engine::Json::parse(R"({"name": "Item", "components": [{"type": "Linked",
        "target": {"path": "Item/Icon"}, "value": 4}],
        "children": [{"name": "Icon", "components": [{"type": "Linked", "value": 1}]},
                     {"name": "Label", "components": [{"type": "Linked", "target": {"path": "Item"}}]}]})");
    for (auto _ : state) {
        engine::GameObject* go = world.Instantiate(tree, "bench", nullptr);
        benchmark::DoNotOptimize(go);
        engine::DestroyImmediate(go);
        world.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InstantiateTemplate);

}  // namespace
