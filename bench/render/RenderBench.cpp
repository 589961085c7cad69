#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "BenchTown.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "render/Renderer.h"

namespace {

// A hidden 1280 x 720 window with an OpenGL 3.3 core context, or the reason there is none.
class HiddenWindow {
public:
    HiddenWindow() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            reason_ = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context_ = window_ != nullptr ? SDL_GL_CreateContext(window_) : nullptr;
        if (context_ == nullptr) reason_ = SDL_GetError();
    }
    ~HiddenWindow() {
        if (context_ != nullptr) SDL_GL_DeleteContext(context_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    bool ready() const { return context_ != nullptr; }
    const std::string& reason() const { return reason_; }

    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string reason_;
};

// One frame of the busy town at 1280 x 720: the renderer's work and the driver's (glFinish).
// Needs a display (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for Mesa's llvmpipe).
void BM_DrawBusyTown(benchmark::State& state) {
    HiddenWindow window;
    if (!window.ready()) {
        state.SkipWithError(("no OpenGL context: " + window.reason()).c_str());
        return;
    }
    harbour::engine::Screen::SetSize(HiddenWindow::kWidth, HiddenWindow::kHeight);
    harbour::engine::Time::Reset();
    auto scene = std::make_unique<harbour::engine::Scene>("Bench");
    harbour::render::BuildBenchTown(*scene, static_cast<int>(state.range(0)));
    harbour::render::Renderer renderer;
    scene->Step(1.0f / 60.0f);
    // The driver compiles its shader variants on the first frames; they are not measured.
    for (int i = 0; i < 3; ++i) renderer.Draw(scene.get(), HiddenWindow::kWidth, HiddenWindow::kHeight, 0.0f);
    glFinish();
    for (auto _ : state) {
        renderer.Draw(scene.get(), HiddenWindow::kWidth, HiddenWindow::kHeight,
                      harbour::engine::Time::time());
        glFinish();
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["objects"] = renderer.stats().objects;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    scene.reset();
    harbour::engine::Screen::Reset();
}
BENCHMARK(BM_DrawBusyTown)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
