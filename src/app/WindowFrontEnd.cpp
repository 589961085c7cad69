#include "app/WindowFrontEnd.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/FramePacer.h"
#include "app/FrameTimes.h"
#include "app/ScriptPlayer.h"
#include "art/pictures/GeneratedSprites.h"
#include "audio/AudioDevice.h"
#include "core/GameMgr.h"
#include "core/Settings.h"
#include "engine/Clipboard.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "numbers/NumberUnit.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/InterfaceArt.h"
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

// Flips one of the settings (a key's action).
void Flip(bool Settings::*setting) {
    SettingsMgr::Instance().Edit([setting](Settings& s) { s.*setting = !(s.*setting); });
}

// The frame-rate readout (the settings, or F3) is an object of whichever scene is running.
class FpsReadout {
public:
    void Update(engine::Scene* scene) {
        if (engine::Input::GetKeyDown(engine::KeyCode::F3)) Flip(&Settings::showFrameRate);
        const bool shown = SettingsMgr::Instance().settings().showFrameRate;
        // While hidden there is nothing to look for, except right after it was hidden.
        if (scene == nullptr || (!shown && !wasShown_)) return;
        wasShown_ = shown;
        FpsShow* present = nullptr;
        for (FpsShow* readout : FpsShow::active())
            if (&readout->scene() == scene) present = readout;
        if (shown && present == nullptr) {
            scene->CreateGameObject("FpsShow")->AddComponent<FpsShow>();
        } else if (!shown && present != nullptr) {
            scene->Destroy(present->gameObject());
        }
    }

private:
    bool wasShown_ = true;
};

// The sound, the window and the numbers' style as the settings say.
// Without a window, the window stays as it opened (the command line may have asked for more).
void ApplySettings(audio::AudioDevice& sound, GameWindow* window) {
    const Settings& settings = SettingsMgr::Instance().settings();
    sound.SetGroupVolumes(settings.muted ? 0.0f : settings.musicVolume,
                          settings.muted ? 0.0f : settings.soundVolume);
    if (window != nullptr && window->fullscreen() != settings.fullscreen)
        window->SetFullscreen(settings.fullscreen);
    NumberUnit::SetScientific(settings.scientificNumbers);
    engine::Motion::SetReduced(settings.reducedMotion);
}

// The window's size is remembered for the next start (unless it fills the screen).
void RememberWindowSize(const GameWindow& window) {
    if (window.fullscreen()) return;
    SettingsMgr::Instance().Edit([&window](Settings& s) { window.GetSize(s.windowWidth, s.windowHeight); });
}

// Seconds a benchmark waits, at most, for the town to open before measuring it.
constexpr double kLongestBoot = 60.0;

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
    ApplySettings(sound, nullptr);
    const engine::Subscription settingsChanged = SettingsMgr::Instance().changedEvent.Subscribe(
        [&window, &sound] { ApplySettings(sound, window.get()); });

    // The settings' export and import use the system's clipboard while the window is open.
    engine::Clipboard::SetBackend(
        {.get =
             [] {
                 char* text = SDL_GetClipboardText();
                 std::string copy = text != nullptr ? text : "";
                 SDL_free(text);
                 return copy;
             },
         .set = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    struct ClipboardReset {
        ~ClipboardReset() { engine::Clipboard::SetBackend({}); }
    } clipboardReset;

    auto runner = std::make_unique<engine::Runner>();
    // The interface's pictures come from the configuration, which the boot scene has loaded by
    // the time the town builds.
    RegisterGameScenes(*runner,
                       [] { art::RegisterGeneratedSprites(InterfaceArt(GameMgr::Instance().gameConfig())); });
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
    ScriptPlayer script(options.script,
                        {pause, [&running] { running = false; },
                         [&shots](const std::string& file) { shots.emplace_back(file); },
                         [&window](int width, int height) { window->Resize(width, height); }});
    FpsReadout readout;
    FrameTimes times;
    long long drawCalls = 0;
    long long objectsDrawn = 0;
    // A benchmark measures the town only: the boot screen's cheap frames are not counted.
    bool measuring = !options.bench;
    int frame = 0;
    bool screenshotWritten = false;
    std::string shown;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    FramePacer pacer(window->refreshRate(), window->vsync(), start);
    if (options.bench) {
        engine::Log::Info("window: frames unpaced for the benchmark");
    } else {
        engine::Log::Info("window: {} frames a second ({})", pacer.refreshRate(),
                          window->vsync() ? "vertical sync" : "no vertical sync: sleeping between frames");
    }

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
        const Clock::time_point begin = Clock::now();
        engine::Input::BeginFrame();
        const GameWindow::Events events = window->Poll();
        if (events.closed) break;
        if (events.pausedChanged) pause(events.paused);
        // Hidden or minimised: the town runs on at a low rate and nothing is drawn.
        const bool background = window->minimised() && !options.scripted;
        if (!measuring && runner->scene() != nullptr && runner->scene()->name() == GameMgr::kTownScene)
            measuring = true;
        if (!measuring && Seconds(begin - start) > kLongestBoot) {
            std::fprintf(stderr,
                         "harbour play: the town did not open within %.0f seconds; nothing measured\n",
                         kLongestBoot);
            exitCode = 1;
            break;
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
        if (engine::Input::GetKeyDown(engine::KeyCode::F11)) Flip(&Settings::fullscreen);

        const float elapsed = static_cast<float>(Seconds(begin - last));
        last = begin;
        const Clock::time_point stepStart = Clock::now();
        runner->Step(options.scripted ? kScriptedFrameTime : std::clamp(elapsed, 0.0f, kLongestFrame));
        if (runner->scene() != nullptr) sound.Update(*runner->scene());
        const Clock::time_point stepped = Clock::now();
        if (runner->scene() != nullptr && runner->scene()->name() != shown) {
            shown = runner->scene()->name();
            engine::Log::Info("window: showing the scene \"{}\"", shown);
        }

        if (!background) {
            renderer->Draw(runner->scene(), window->drawableWidth(), window->drawableHeight(),
                           engine::Time::time());
            if (options.bench) glFinish();
        }
        const Clock::time_point drawn = Clock::now();
        if (measuring) ++frame;

        const bool lastFrame = options.frames > 0 && frame >= options.frames;
        for (const auto& file : shots) writeShot(file);
        shots.clear();
        if (lastFrame && options.screenshot) {
            writeShot(*options.screenshot);
            screenshotWritten = true;
        }
        if (!background) window->Swap();
        if (options.bench && measuring) {
            times.Add(Seconds(Clock::now() - begin), Seconds(stepped - stepStart), Seconds(drawn - stepped));
            drawCalls += renderer->stats().drawCalls;
            objectsDrawn += renderer->stats().objects;
        }
        if (lastFrame) break;
        if (options.bench) continue;
        const Clock::time_point next = pacer.Next(Clock::now(), background);
        if (background) {
            // An event (the window restored) ends the wait early.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
            window->WaitForEvent(static_cast<int>(std::max<decltype(wait)>(wait, 0)));
        } else {
            std::this_thread::sleep_until(next);
        }
    }
    const double total = Seconds(Clock::now() - start);
    if (!options.bench)
        engine::Log::Info("window: {} frames in {:.2f} s ({:.1f} frames a second)", frame, total,
                          total > 0.0 ? frame / total : 0.0);
    if (options.screenshot && !screenshotWritten) {
        // Closed before the frames ran out: the picture is the state the window closed on.
        renderer->Draw(runner->scene(), window->drawableWidth(), window->drawableHeight(),
                       engine::Time::time());
        writeShot(*options.screenshot);
    }

    // The scene ends as the engine ends one (OnDisable, OnDestroy), while the window still shows.
    runner.reset();
    RememberWindowSize(*window);
    if (options.bench && times.count() > 0) {
        const double frames = static_cast<double>(times.count());
        std::printf("%s\n", fmt::format("{}  draw calls: {:.1f}/frame  objects drawn: {:.0f}/frame",
                                        times.Report(), static_cast<double>(drawCalls) / frames,
                                        static_cast<double>(objectsDrawn) / frames)
                                .c_str());
    }
    return exitCode;
}

}  // namespace harbour::app
