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

// A colour and depth target of its own size, bound while it lives, so that a frame larger than
// the window is drawn in full.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(2, renderbuffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(2, renderbuffers_);
        glDeleteFramebuffers(1, &framebuffer_);
    }
    bool complete() const { return complete_; }

private:
    GLuint framebuffer_ = 0;
    GLuint renderbuffers_[2] = {0, 0};
    bool complete_ = false;
};

// One frame of the busy town with range(0) shoppers at range(1) x range(2) pixels: the
// renderer's work and the driver's (glFinish). "fragments" counts the samples that passed the
// depth test in one frame, the pixels the fragment shaders coloured. Needs a display (run
// under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for Mesa's llvmpipe).
void BM_DrawBusyTown(benchmark::State& state) {
    HiddenWindow window;
    if (!window.ready()) {
        state.SkipWithError(("no OpenGL context: " + window.reason()).c_str());
        return;
    }
    const auto width = static_cast<int>(state.range(1));
    const auto height = static_cast<int>(state.range(2));
    OffscreenTarget target(width, height);
    if (!target.complete()) {
        state.SkipWithError("no offscreen frame buffer");
        return;
    }
    harbour::engine::Screen::SetSize(width, height);
    harbour::engine::Time::Reset();
    auto scene = std::make_unique<harbour::engine::Scene>("Bench");
    harbour::render::BuildBenchTown(*scene, static_cast<int>(state.range(0)));
    harbour::render::Renderer renderer;
    scene->Step(1.0f / 60.0f);
    // The driver compiles its shader variants on the first frames; they are not measured.
    for (int i = 0; i < 3; ++i) renderer.Draw(scene.get(), width, height, 0.0f);
    glFinish();
    for (auto _ : state) {
        renderer.Draw(scene.get(), width, height, harbour::engine::Time::time());
        glFinish();
    }
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    renderer.Draw(scene.get(), width, height, harbour::engine::Time::time());
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);
    state.counters["fragments"] = static_cast<double>(samples);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["objects"] = renderer.stats().objects;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    scene.reset();
    harbour::engine::Screen::Reset();
}
BENCHMARK(BM_DrawBusyTown)
    ->Args({200, 1280, 720})
    ->Args({1000, 1280, 720})
    ->Args({200, 1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
