#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"

// Counts heap allocations in this program, to report allocations per frame.
namespace {
std::atomic<long> allocations{0};
}

// Out of line, so that the compiler does not pair an inlined malloc with the delete below.
[[gnu::noinline]]  // Out of line, so that the compiler does not pair an inlined malloc with the delete below.
[[gnu::noinline]] void*
operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace harbour::engine {
namespace {

class Tappable : public Behaviour {
public:
    int taps = 0;
    void OnPointerClick() override { ++taps; }
};

// A town of `buildings` boxed objects on a grid, seen by a tilted camera, under a HUD of 12
// panels with 8 widgets each and a hidden dialog of 200 more.
struct Town {
    explicit Town(int buildings) {
        Time::Reset();
        Input::Reset();
        PointerDispatcher::Reset();
        Screen::SetSize(1280, 720);
        GameObject* eye = scene.CreateGameObject("camera");
        eye->SetTag(Camera::kMainCameraTag);
        eye->transform()->SetPosition({0, 80, -80});
        eye->transform()->SetEulerAngles({45, 0, 0});
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 40;
        for (int i = 0; i < buildings; ++i) {
            GameObject* building = scene.CreateGameObject("building");
            building->transform()->SetPosition({(i % 50) * 3.0f - 75, 0, (i / 50) * 3.0f - 60});
            building->AddComponent<BoxCollider>()->size = {2, 2, 2};
            target = building->AddComponent<Tappable>();
        }
        GameObject* hud = scene.CreateGameObject<RectTransform>("hud");
        hud->AddComponent<Canvas>();
        for (int p = 0; p < 12; ++p) {
            auto* panel = static_cast<RectTransform*>(
                scene.CreateGameObject<RectTransform>("panel", hud->transform())->transform());
            panel->anchorMin = panel->anchorMax = Vector2(p % 2, 1);
            panel->SetAnchoredPosition({p % 2 == 0 ? 120.0f : -120.0f, -40.0f - 50.0f * (p / 2)});
            panel->sizeDelta = {200, 40};
            panel->gameObject()->AddComponent<Image>();
            for (int w = 0; w < 8; ++w) {
                GameObject* widget = scene.CreateGameObject<RectTransform>("widget", panel);
                if (w % 2 == 0) {
                    widget->AddComponent<Text>()->text = "1.23K";
                } else {
                    widget->AddComponent<Image>();
                    widget->AddComponent<Button>();
                }
            }
        }
        GameObject* dialog = scene.CreateGameObject<RectTransform>("dialog", hud->transform());
        for (int w = 0; w < 200; ++w)
            scene.CreateGameObject<RectTransform>("row", dialog->transform())->AddComponent<Image>();
        dialog->SetActive(false);
        onTarget = Vector2(camera->WorldToScreenPoint(target->transform()->position()));
    }

    Scene scene{"town"};
    Camera* camera = nullptr;
    Tappable* target = nullptr;
    Vector2 onTarget{0.0f};
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

// The dispatch step of a frame in which the pointer does nothing: canvases refreshed, no hit
// test. Target: under 5 us for a town of 2,000 buildings, no allocation.
void BM_DispatchIdleFrame(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    Input::MovePointer(town.onTarget);
    const long before = allocations.load();
    for (auto _ : state) PointerDispatcher::Dispatch(town.scene);
    ReportAllocations(state, before);
}
BENCHMARK(BM_DispatchIdleFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A tap on a building: two frames, each testing the interface and the world under the pointer.
// Target: under 0.5 ms per tap for 2,000 colliders, no allocation.
void BM_TapOnBuilding(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    const long before = allocations.load();
    for (auto _ : state) {
        Input::BeginFrame();
        Input::PressPointer(town.onTarget);
        PointerDispatcher::Dispatch(town.scene);
        Input::BeginFrame();
        Input::ReleasePointer(town.onTarget);
        PointerDispatcher::Dispatch(town.scene);
    }
    ReportAllocations(state, before);
    if (town.target->taps != static_cast<int>(state.iterations())) state.SkipWithError("taps were lost");
}
BENCHMARK(BM_TapOnBuilding)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The test that camera and building tap handlers make, over a HUD of about 100 visible widgets.
// Target: under 50 us.
void BM_IsPointerOverUI(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    Input::MovePointer(town.onTarget);
    for (auto _ : state) benchmark::DoNotOptimize(PointerDispatcher::IsPointerOverUI(town.scene));
}
BENCHMARK(BM_IsPointerOverUI)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour::engine
