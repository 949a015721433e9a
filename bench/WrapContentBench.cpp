/*
 * Measures what one frame of scrolling a recycled list costs, in time and in memory allocations.
 * Static initialisation registers the component types, so their names are known before the scene
 * is built from JSON. The benchmark then loads that scene, looks up its scroll view and wrapping
 * content, and moves the view by a fixed step per frame. Allocations are read from a running
 * counter before and after the timed loop.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/widgets/ScrollView.h"
#include "platform/engine/EngineTypes.h"
#include "platform/widgets/WidgetTypes.h"
#include "ui/UiTypes.h"
#include "ui/widgets/CustomUIWrapContent.h"

// The list scene names engine, toolkit and game widget types.
const bool kTypesRegistered [[maybe_unused]] = (engine::RegisterEngineTypes(), widgets::RegisterWidgetTypes(), RegisterUiTypes(), true);

namespace {

// Nests root, camera, clipped list and content, with the pool of items innermost. The item size of
// 100 occurs three times and has to agree: in each item's widget, in the content's itemSize and in
// the turning point of the scroll loop.
engine::Json ListScene(int pool) {
    engine::Json items = engine::Json::array();
    for (int i = 0; i < pool; ++i)
        items.push_back({{"name", "Item" + std::to_string(i)},
                         {"components", engine::Json::array({engine::Json{{"type", "Widget"}, {"width", 100}, {"height", 100}},
                                                             engine::Json{{"type", "BoxCollider"}}})}});
    return engine::Json{
        {"objects",
         engine::Json::array({engine::Json{
             {"name", "UIRoot"},
             {"components", engine::Json::array({engine::Json{{"type", "Root"}}})},
             {"children",
              engine::Json::array({engine::Json{
                  {"name", "Camera"},
                  {"components", engine::Json::array({engine::Json{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 360}},
                                                      engine::Json{{"type", "UICamera"}}})},
                  {"children",
                   engine::Json::array({engine::Json{
                       {"name", "List"},
                       {"components", engine::Json::array({engine::Json{{"type", "Panel"}, {"clipping", "Clip"},
                                                                        {"baseClipRegion", {0, 0, 300, 300}}},
                                                           engine::Json{{"type", "ScrollView"}, {"dragEffect", "None"}}})},
                       {"children", engine::Json::array({engine::Json{
                                        {"name", "Content"},
                                        {"components", engine::Json::array({engine::Json{{"type", "CustomUIWrapContent"},
                                                                                         {"itemSize", 100},
                                                                                         {"maxIndex", 10000}}})},
                                        {"children", items}}})}}})}}})}}})}};
}

// One frame of scrolling: the content moves by 37 units (the clip-move event runs the wrap
// pass); at either end of the 10,000 entries the direction turns round.
void ScrollRecyclingList(benchmark::State& state) {
    engine::World world;
    world.LoadSceneFromJson("bench", ListScene(6), engine::LoadSceneMode::Single);
    world.Step();
    // Both lookups are dereferenced unchecked, so these names must stay equal to the ones in
    // ListScene.
    auto* view = engine::GameObject::Find("List")->GetComponent<widgets::ScrollView>();
    auto* wrap = engine::GameObject::Find("Content")->GetComponent<CustomUIWrapContent>();
    float direction = 1.0f;
    auto frame = [&] {
        const float y = view->transform().localPosition().y;
        // The upper turning point is 100 * 10000 - 400 = 999,600. The 100 warm-up and 1000 timed
        // frames of 37 units add up to at most 40,700.
        if (y > 100.0f * 10000 - 400) direction = -1.0f;
        if (y < 0) direction = 1.0f;
        view->MoveRelative({0, 37.0f * direction, 0});
    };
    for (int i = 0; i < 100; ++i) frame();  // warm-up
    // Taken after the warm-up, so that first-use allocations of those 100 frames stay out of the
    // average.
    const long long before = bench::AllocationCount();
    for (auto _ : state) frame();
    const long long allocations = bench::AllocationCount() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // The scene names its items "Item0", "Item1" and so on, which stoi would reject with an
    // exception. This works only once wrapping has given the first child a name that starts with a
    // number.
    state.counters["last_index"] = std::stoi(wrap->children().front()->gameObject().name());
}
BENCHMARK(ScrollRecyclingList)->Iterations(1000);

}  // namespace
