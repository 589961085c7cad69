#include "app/WindowFrontEnd.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/ScriptPlayer.h"
#include "art/pictures/GeneratedSprites.h"
#include "audio/AudioDevice.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/InterfaceArt.h"
#include "scenes/TownScene.h"
#include "ui/FpsShow.h"

namespace harbour::app {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// A scripted run steps the game by this much per frame, so it plays the same on every machine.
constexpr float kScriptedFrameTime = 1.0f / 60.0f;
// The longest frame the game is told about (after a stall, the town does not leap ahead).
constexpr float kLongestFrame = 0.25f;

// F3 shows and hides the frame-rate readout; it is an object of whichever scene is running.
class FpsReadout {
public:
    void Update(engine::Scene* scene) {
        const bool toggled = engine::Input::GetKeyDown(engine::KeyCode::F3);
        if (toggled) shown_ = !shown_;
        // While hidden there is nothing to look for, except right after F3 hid it.
        if (scene == nullptr || (!shown_ && !toggled)) return;
        FpsShow* present = scene->FindObjectOfType<FpsShow>();
        if (shown_ && present == nullptr) {
            scene->CreateGameObject("FpsShow")->AddComponent<FpsShow>();
        } else if (!shown_ && present != nullptr) {
            scene->Destroy(present->gameObject());
        }
    }

private:
    bool shown_ = false;
};

struct Measure {
    double update = 0.0;
    double draw = 0.0;
    long long drawCalls = 0;
    long long objects = 0;
};

}  // namespace

int WindowFrontEnd::Run(const Options& options) {
    std::unique_ptr<GameWindow> window;
    try {
        window = std::make_unique<GameWindow>(options.window);
    } catch (const NoDisplayError& error) {
        std::fprintf(stderr, "harbour play: no display to open the window on (%s)\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "harbour play: %s\n", error.what());
        return 1;
    }

    int exitCode = 0;
    std::unique_ptr<render::Renderer> renderer;
    try {
        renderer = std::make_unique<render::Renderer>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "harbour play: the renderer cannot start: %s\n", error.what());
        return 1;
    }

    // Without a sound device the game runs silent; the device logs that once.
    audio::AudioDevice sound;
    sound.Open();

    auto runner = std::make_unique<engine::Runner>();
    RegisterGameScenes(*runner);
    // The interface's pictures come from the configuration, which the boot scene has loaded by
    // the time the town builds.
    runner->RegisterScene(GameMgr::kTownScene, [](engine::Scene& scene) {
        art::RegisterGeneratedSprites(InterfaceArt(GameMgr::Instance().gameConfig()));
        TownScene::Build(scene);
    });
    engine::Input::Reset();
    art::RegisterLogo();
    runner->LoadScene(BootScene::kName);

    bool running = true;
    std::vector<std::filesystem::path> shots;
    // Focus lost, minimised or scripted: every behaviour hears that the app is paused or back.
    auto pause = [&runner](bool paused) {
        engine::Log::Info("window: the app {}", paused ? "goes to the background" : "comes back");
        runner->Pause(paused);
    };
    ScriptPlayer script(options.script, {pause, [&running] { running = false; },
                                         [&shots](const std::string& file) { shots.emplace_back(file); }});
    FpsReadout readout;
    Measure measure;
    int frame = 0;
    bool screenshotWritten = false;
    std::string shown;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;

    auto writeShot = [&](const std::filesystem::path& file) {
        try {
            render::WritePng(file, window->drawableWidth(), window->drawableHeight(),
                             renderer->ReadPixels(window->drawableWidth(), window->drawableHeight()));
            engine::Log::Info("screenshot written to \"{}\"", file.string());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "harbour play: %s\n", error.what());
            exitCode = 1;
        }
    };

    while (running) {
        engine::Input::BeginFrame();
        const GameWindow::Events events = window->Poll();
        if (events.closed) break;
        if (events.pausedChanged) pause(events.paused);
        if (window->minimised() && !options.scripted && options.frames == 0) {
            window->WaitForEvent(100);
            last = Clock::now();
            continue;
        }
        script.SetPointScale(window->pointScale());
        try {
            script.Feed(runner->scene());
        } catch (const InputScriptError& error) {
            std::fprintf(stderr, "harbour play: input script %s\n", error.what());
            exitCode = 1;
            break;
        }
        readout.Update(runner->scene());

        const Clock::time_point begin = Clock::now();
        const float elapsed = static_cast<float>(Seconds(begin - last));
        last = begin;
        runner->Step(options.scripted ? kScriptedFrameTime : std::clamp(elapsed, 0.0f, kLongestFrame));
        if (runner->scene() != nullptr) sound.Update(*runner->scene());
        const Clock::time_point stepped = Clock::now();
        if (runner->scene() != nullptr && runner->scene()->name() != shown) {
            shown = runner->scene()->name();
            engine::Log::Info("window: showing the scene \"{}\"", shown);
        }

        renderer->Draw(runner->scene(), window->drawableWidth(), window->drawableHeight(),
                       engine::Time::time());
        if (options.bench) glFinish();
        const Clock::time_point drawn = Clock::now();
        measure.update += Seconds(stepped - begin);
        measure.draw += Seconds(drawn - stepped);
        measure.drawCalls += renderer->stats().drawCalls;
        measure.objects += renderer->stats().objects;
        ++frame;

        const bool lastFrame = options.frames > 0 && frame >= options.frames;
        for (const auto& file : shots) writeShot(file);
        shots.clear();
        if (lastFrame && options.screenshot) {
            writeShot(*options.screenshot);
            screenshotWritten = true;
        }
        window->Swap();
        if (lastFrame) break;
    }
    const double total = Seconds(Clock::now() - start);
    if (options.screenshot && !screenshotWritten) {
        // Closed before the frames ran out: the picture is the state the window closed on.
        renderer->Draw(runner->scene(), window->drawableWidth(), window->drawableHeight(),
                       engine::Time::time());
        writeShot(*options.screenshot);
    }

    // The scene ends as the engine ends one (OnDisable, OnDestroy), while the window still shows.
    runner.reset();
    if (options.bench && frame > 0) {
        const double frames = frame;
        std::printf(
            "%s\n",
            fmt::format("frames: {}  fps: {:.1f}  update: {:.3f} ms/frame  draw: {:.3f} ms/frame  "
                        "draw calls: {:.1f}/frame  objects drawn: {:.0f}/frame",
                        frame, frames / total, measure.update * 1000.0 / frames,
                        measure.draw * 1000.0 / frames, static_cast<double>(measure.drawCalls) / frames,
                        static_cast<double>(measure.objects) / frames)
                .c_str());
    }
    return exitCode;
}

}  // namespace harbour::app
