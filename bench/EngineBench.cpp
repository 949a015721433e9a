#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/AllocationCounter.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/EngineTypes.h"
#include "platform/engine/TypeRegistration.h"
#include "platform/widgets/WidgetTypes.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/widgets/Camera.h"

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

// A copy of a live effect, as a coin flight makes one from the main screen's hidden coin:
// "allocs/copy" counts the allocations of the copy alone (its objects, components and names
// are kept). The JSON case copies as Instantiate did before it cloned directly: the tree
// written as scene JSON and built again.
engine::GameObject* CopyThroughJson(const engine::GameObject& source) {
    engine::SaveContext ctx{&source};
    const engine::Json tree = engine::SceneBuilder::Serialize(source, ctx);
    return engine::World::current().Instantiate(tree, "copy of " + source.name(), nullptr);
}
engine::GameObject* CopyByClone(const engine::GameObject& source) { return engine::Instantiate(&source); }

void CopyLiveEffect(benchmark::State& state, engine::GameObject* (*copy)(const engine::GameObject&)) {
    engine::World world;
    engine::GameObject* source = world.Instantiate(engine::Json::parse(R"({"name": "FX_Coin", "layer": "UI",
        "components": [{"type": "ParticleSystem", "duration": 1.0, "loop": true, "playOnAwake": false}],
        "children": [{"name": "Coin", "layer": "UI", "components": [{"type": "Sprite", "atlas": "Common",
            "spriteName": "white", "width": 40, "height": 40, "depth": 60, "color": [1, 0.82, 0.2, 1]}]}]})"),
                                           "bench", nullptr);
    source->SetActive(false);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        engine::GameObject* go = copy(*source);
        allocations += bench::AllocationCount() - before;
        engine::DestroyImmediate(go);
        world.Step();
    }
    state.counters["allocs/copy"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(CopyLiveEffect, ThroughJson, CopyThroughJson);
BENCHMARK_CAPTURE(CopyLiveEffect, Clone, CopyByClone);

// A hit effect made from its template, as the coin label's burst is: "allocs/copy" counts the
// allocations of the instance alone.
void InstantiateEffectTemplate(benchmark::State& state) {
    engine::World world;
    const auto effect = engine::Template::Keep("Bench/FX_CoinHit", engine::Json::parse(R"({"name": "FX_CoinHit",
        "layer": "UI", "components": [{"type": "ParticleSystem", "duration": 0.5, "loop": false, "playOnAwake": true}]})"));
    engine::GameObject* label = engine::GameObject::Create("LabelCoin");
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        engine::GameObject* go = engine::Instantiate(effect.get(), &label->transform());
        allocations += bench::AllocationCount() - before;
        engine::DestroyImmediate(go);
        world.Step();
    }
    state.counters["allocs/copy"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(InstantiateEffectTemplate);

// A cat of the restaurant: a root that walks, a body and a head. Each frame it moves, finds the
// main camera, reads its head's world position, and its walk clip fires a step event.
struct CatWalker : engine::Behaviour {
    engine::Ref<engine::Transform> head;
    float phase = 0;
    int steps = 0;
    float seen = 0;
    void Step() { ++steps; }
    void Update() override {
        phase += engine::Time::deltaTime();
        engine::Transform& t = transform();
        // A bob up and down (a triangle wave of period 2 s: cheaper than a sine, as deterministic;
        // phase is never negative, so truncation is the floor).
        const float cycle = phase - 2.0f * static_cast<float>(static_cast<int64_t>(phase * 0.5f));
        t.SetLocalPosition({t.localPosition().x + 0.01f, std::fabs(cycle - 1.0f), 0});
        if (widgets::Camera* camera = widgets::Camera::main()) seen += camera->depth;
        seen += head->position().y;
    }
    static constexpr auto Methods() { return engine::MethodList(engine::M("Step", &CatWalker::Step)); }
};
// Registered like the game's own types, so that the per-type lists know it.
const bool kCatWalkerRegistered [[maybe_unused]] =
    (engine::RegisterEngineTypes(), widgets::RegisterWidgetTypes(),
     engine::TypeRegistry::Register<CatWalker, engine::Behaviour>("CatWalker"), true);

constexpr int kCats = 500;

void BuildCats() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<widgets::Camera>();
    engine::GameObject* stage = engine::GameObject::Create("Stage");
    for (int i = 0; i < kCats; ++i) {
        engine::GameObject* cat = engine::GameObject::Create("Cat", &stage->transform());
        engine::GameObject* body = engine::GameObject::Create("Body", &cat->transform());
        engine::GameObject* head = engine::GameObject::Create("Head", &body->transform());
        head->transform().SetLocalPosition({0, 1, 0});
        auto* walker = cat->AddComponent<CatWalker>();
        walker->head = &head->transform();
        walker->phase = static_cast<float>(i);
        auto* animation = cat->AddComponent<engine::Animation>();
        // A short looping clip, so that every cat fires a step every few frames.
        animation->AddClip({"walk", 0.05f + 0.001f * static_cast<float>(i % 7), true, {{0.02f, "Step"}}});
        animation->Play("walk");
    }
}

// One frame of the 500-cat stage; "allocs/frame" counts the allocations after the warm-up.
void CatStageFrame(benchmark::State& state) {
    engine::World world;
    BuildCats();
    world.RunFrames(120);  // warm-up: starts, list merges, clip states
    bench::TimeFrames(state, [&] { world.Step(); });
    state.SetLabel(std::to_string(kCats) + " cats of three objects");
}
BENCHMARK(CatStageFrame)->Unit(benchmark::kMicrosecond);

// One game hour (216,000 frames) of the same stage, fast-forwarded.
void CatStageGameHour(benchmark::State& state) {
    engine::World world;
    BuildCats();
    world.RunFrames(120);
    const long long before = bench::AllocationCount();
    for (auto _ : state) world.RunFrames(216000);
    state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
}
BENCHMARK(CatStageGameHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
