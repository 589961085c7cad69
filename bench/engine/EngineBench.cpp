#include <benchmark/benchmark.h>

#include <string>

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

class EmptyUpdate : public Behaviour {
public:
    void Update() override {}
};

// One whole frame of a scene whose behaviours do nothing in Update. Target: under 1 ms for
// 10,000 behaviours.
void BM_FrameOfEmptyUpdates(benchmark::State& state) {
    Time::Reset();
    Scene scene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        scene.CreateGameObject("object")->AddComponent<EmptyUpdate>();
    }
    scene.Step(1.0f / 60);  // Start runs in the first frame
    for (auto _ : state) scene.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame with 100 live behaviours and 10,000 more pooled on inactive objects: the pooled
// ones should cost nothing per frame.
void BM_FrameWithPooledObjects(benchmark::State& state) {
    Time::Reset();
    Scene scene("bench");
    GameObject* pool = scene.CreateGameObject("pool");
    for (int i = 0; i < state.range(0); ++i) {
        scene.CreateGameObject("pooled", pool->transform())->AddComponent<EmptyUpdate>();
    }
    pool->SetActive(false);
    for (int i = 0; i < 100; ++i) scene.CreateGameObject("live")->AddComponent<EmptyUpdate>();
    scene.Step(1.0f / 60);
    for (auto _ : state) scene.Step(1.0f / 60);
}
BENCHMARK(BM_FrameWithPooledObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Advancing endlessly swaying tweens, one per object. Target: under 0.5 ms for 1,000.
void BM_AdvanceTweens(benchmark::State& state) {
    Time::Reset();
    Scene scene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        Transform& target = *scene.CreateGameObject("object")->transform();
        scene.tweens()
            .LocalMoveX(target, 1, 0.5f + 0.001f * i)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) scene.tweens().Advance(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Raising an event to 100 handlers. Target: under 5 us.
void BM_RaiseEvent(benchmark::State& state) {
    Event<int> event;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) event.Add([&sum](int value) { sum += value; });
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaiseEvent)->Arg(100)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace harbour::engine
