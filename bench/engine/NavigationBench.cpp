#include <benchmark/benchmark.h>

#include <vector>

#include "engine/NavSurface.h"
#include "engine/NavWorld.h"
#include "engine/PathAgent.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

std::vector<Vector3> Rect(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
}

// A town-sized grid on graph 0: six streets each way, 14 wide, 60 apart, over 300 x 300 units,
// with a square of blocks carved out of the middle crossing so paths must bend.
void BuildGrid(Scene& scene) {
    auto* streets = scene.CreateGameObject("streets")->AddComponent<NavSurface>();
    for (int i = 0; i < 6; ++i) {
        const float at = static_cast<float>(i) * 60.0f;
        streets->polygons.push_back(Rect(0, at, 314, at + 14));
        streets->polygons.push_back(Rect(at, 0, at + 14, 314));
    }
    auto* square = scene.CreateGameObject("closed crossing")->AddComponent<NavSurface>();
    square->carve = true;
    square->polygons.push_back(Rect(110, 110, 204, 204));
}

// Path searches on the grid from its first corner to `to`, each from a start a little apart
// from the last, so that no search finds its path kept.
void RunFindPath(benchmark::State& state, const Vector3& to) {
    Scene scene("bench");
    BuildGrid(scene);
    auto* world = scene.CreateGameObject("navigation")->AddComponent<NavWorld>();
    int search = 0;
    for (auto _ : state) {
        const Vector3 from{7, 0, 7.0f + static_cast<float>(search++ % 1'000'000) * 1e-6f};
        benchmark::DoNotOptimize(world->FindPath(from, to, 1));
    }
}

// A search whose ends were searched before: the path kept is handed back.
void BM_FindPathKept(benchmark::State& state) {
    Scene scene("bench");
    BuildGrid(scene);
    auto* world = scene.CreateGameObject("navigation")->AddComponent<NavWorld>();
    for (auto _ : state) benchmark::DoNotOptimize(world->FindPath({7, 0, 7}, {307, 0, 307}, 1));
}
BENCHMARK(BM_FindPathKept)->Unit(benchmark::kMicrosecond);

// One straight-path query across the whole grid, corner to corner. Target: under 100 µs.
void BM_FindPathAcrossTown(benchmark::State& state) {
    RunFindPath(state, {307, 0, 307});
}
BENCHMARK(BM_FindPathAcrossTown)->Unit(benchmark::kMicrosecond);

// A query whose destination lies on a block, off the streets.
void BM_FindPathToOffMeshPoint(benchmark::State& state) {
    RunFindPath(state, {150, 0, 270});
}
BENCHMARK(BM_FindPathToOffMeshPoint)->Unit(benchmark::kMicrosecond);

// A rescan whose geometry changed: the grid's mesh is built again.
void BM_RebuildTownGraph(benchmark::State& state) {
    Scene scene("bench");
    BuildGrid(scene);
    auto* world = scene.CreateGameObject("navigation")->AddComponent<NavWorld>();
    auto* gate = scene.CreateGameObject("gate")->AddComponent<NavSurface>();
    gate->carve = true;
    gate->polygons.push_back(Rect(0, 100, 14, 101));
    for (auto _ : state) {
        gate->gameObject()->SetActive(!gate->gameObject()->activeSelf());
        world->Rescan();
    }
}
BENCHMARK(BM_RebuildTownGraph)->Unit(benchmark::kMillisecond);

// A frame of 200 agents walking the grid, each searching again every half second.
void BM_FrameOfWalkingAgents(benchmark::State& state) {
    Time::Reset();
    Scene scene("bench");
    BuildGrid(scene);
    scene.CreateGameObject("navigation")->AddComponent<NavWorld>();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* object = scene.CreateGameObject("agent");
        object->transform()->SetPosition({7, 0, 7 + static_cast<float>(i % 6) * 60});
        auto* agent = object->AddComponent<PathAgent>();
        agent->destination = {307, 0, 307 - static_cast<float>(i % 6) * 60};
        agent->maxSpeed = 0.001f;  // stays on its way for the whole run
    }
    for (auto _ : state) scene.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Time::Reset();
}
BENCHMARK(BM_FrameOfWalkingAgents)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour::engine
