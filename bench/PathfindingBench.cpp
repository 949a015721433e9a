#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/engine/EngineTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/pathfinding/PathGrid.h"
#include "platform/pathfinding/PathfindingTypes.h"
#include "platform/widgets/WidgetTypes.h"

const bool kTypesRegistered [[maybe_unused]] =
    (engine::RegisterEngineTypes(), widgets::RegisterWidgetTypes(), pathfinding::RegisterPathfindingTypes(), true);

namespace {

using engine::Json;
using engine::Vector3;

// A stage-sized layout: the default 40 x 40 grid of half-unit nodes, with rows of table-sized
// obstacles in the middle and a counter along the back, like a restaurant floor.
Json Layout() {
    Json objects = Json::array();
    const auto box = [&objects](float x, float z, float sx, float sz) {
        objects.push_back(Json{{"name", "Obstacle"},
                               {"layer", "Obstacle"},
                               {"transform", {{"position", {x, 1, z}}}},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"size", {sx, 2, sz}}}})}});
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) box(-6.0f + 4.0f * col, -3.0f + 3.0f * row, 1.6f, 1.0f);
    box(0, 6, 14, 1);
    objects.push_back(Json{{"name", "Grid"}, {"components", Json::array({Json{{"type", "PathGrid"}}})}});
    return Json{{"objects", objects}};
}

// The layout loaded into a world of its own, with its grid not yet scanned.
struct Floor {
    engine::World world;
    pathfinding::PathGrid* grid = nullptr;

    Floor() {
        world.LoadSceneFromJson("layout", Layout(), engine::LoadSceneMode::Single);
        grid = engine::GameObject::Find("Grid")->GetComponent<pathfinding::PathGrid>();
    }
};

// From the entrance at the front left, across the tables, to a seat behind the counter's end
// (range 0), or to a point inside the counter (range 1: the nearest reachable node instead).
void PathSearch(benchmark::State& state) {
    Floor floor;
    pathfinding::PathGrid& grid = *floor.grid;
    grid.Scan();
    const Vector3 from{-9, 0, -9};
    const Vector3 to = state.range(0) == 0 ? Vector3{8.5f, 0, 7} : Vector3{2, 0, 6};
    std::vector<Vector3> path;
    path.reserve(static_cast<size_t>(grid.nodeCount()));
    grid.FindPath(from, to, path);
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        grid.FindPath(from, to, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["allocs/search"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["corners"] = static_cast<double>(path.size());
}
BENCHMARK(PathSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void GridScan(benchmark::State& state) {
    Floor floor;
    pathfinding::PathGrid& grid = *floor.grid;
    for (auto _ : state) grid.Scan();
}
BENCHMARK(GridScan)->Unit(benchmark::kMicrosecond);

}  // namespace
