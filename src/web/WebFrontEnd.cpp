// The browser front end: the boot scene and the town drawn into the page's canvas with WebGL 2,
// input from the page's mouse, wheel and touch events, sound from the game's mixer through Web
// Audio, and the data folder kept in the browser's storage (IDBFS, mounted by the page).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "art/pictures/GeneratedSprites.h"
#include "audio/ClipSynth.h"
#include "audio/Mixer.h"
#include "audio/SceneAudio.h"
#include "core/GameMgr.h"
#include "core/Settings.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "render/Renderer.h"
#include "render/SystemFonts.h"
#include "scenes/AutoPlayer.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/InterfaceArt.h"
#include "scenes/TownScene.h"
#include "tutorial/NewPlayerTeachController.h"

namespace harbour {

// The fonts that the page ships where the desktop finds them (cut down to the game's texts).
std::vector<render::FontFile> render::SystemFonts() {
    return {{HARBOUR_WEB_LATIN_FONT, 0}, {HARBOUR_WEB_CHINESE_FONT, 0}};
}

namespace {

constexpr const char* kCanvas = "#canvas";
// The longest frame the game is told about (after a hidden tab, the town does not leap ahead).
constexpr float kLongestFrame = 0.25f;

struct Page {
    std::unique_ptr<engine::Runner> runner;
    std::unique_ptr<render::Renderer> renderer;
    audio::ClipLibrary clips;
    std::unique_ptr<audio::Mixer> mixer;
    audio::SceneAudio sources;
    double lastFrame = 0.0;
    double pixelRatio = 1.0;
    int width = 1;
    int height = 1;
    // The newest change among the data folder's files that the page's storage has.
    std::filesystem::file_time_type synced{};
    bool hidden = false;
    bool townShown = false;
    std::string probe;
};

Page& ThePage() {
    static Page page;
    return page;
}

// Page pixels (CSS, y down) to screen pixels (drawable, y up).
engine::Vector2 ToScreen(double x, double y) {
    const Page& page = ThePage();
    return {static_cast<float>(x * page.pixelRatio), static_cast<float>(page.height - y * page.pixelRatio)};
}

void Resize() {
    Page& page = ThePage();
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    page.pixelRatio = emscripten_get_device_pixel_ratio();
    page.width = std::max(1, static_cast<int>(cssWidth * page.pixelRatio));
    page.height = std::max(1, static_cast<int>(cssHeight * page.pixelRatio));
    emscripten_set_canvas_element_size(kCanvas, page.width, page.height);
    engine::Screen::SetSize(page.width, page.height);
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    Resize();
    return EM_FALSE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    const engine::Vector2 at = ToScreen(event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) engine::Input::MovePointer(at);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) engine::Input::PressPointer(at);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 2) engine::Input::PressSecondaryPointer();
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) engine::Input::ReleasePointer(at);
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void*) {
    // A wheel's notch is about 100 page pixels; up (negative) zooms in as the desktop's wheel.
    engine::Input::Scroll(static_cast<float>(-event->deltaY / 100.0));
    return EM_TRUE;
}

// Fingers are touches; the first finger down is also the primary pointer, as on the desktop.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const engine::Vector2 at = ToScreen(touch.targetX, touch.targetY);
        const int finger = static_cast<int>(touch.identifier);
        const bool primary =
            engine::Input::touchCount() == 0 ||
            (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).fingerId == finger);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                if (primary) engine::Input::PressPointer(at);
                engine::Input::BeginTouch(finger, at);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                if (primary) engine::Input::MovePointer(at);
                engine::Input::MoveTouch(finger, at);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                if (primary) engine::Input::ReleasePointer(at);
                engine::Input::EndTouch(finger, at);
                break;
            default:
                engine::Input::CancelTouch(finger);
                break;
        }
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void*) {
    // Escape closes the top dialog; the browser keeps its other keys.
    if (std::string_view(event->key) != "Escape") return EM_FALSE;
    if (!event->repeat) engine::Input::PressKey(engine::KeyCode::Escape);
    return EM_TRUE;
}

// The page's storage gets what changed in the data folder (a save, the settings).
void SyncStorage() {
    Page& page = ThePage();
    std::error_code error;
    std::filesystem::file_time_type newest = page.synced;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::DataFolder::persistentDataPath(), error))
        newest = std::max(newest, entry.last_write_time(error));
    if (newest == page.synced) return;
    page.synced = newest;
    EM_ASM(harbourPage.sync(););
}

// Hidden: the app goes to the background (the town saves), and the storage is brought up to date.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Page& page = ThePage();
    const bool hidden = event->hidden != 0;
    if (hidden == page.hidden || !page.runner) return EM_FALSE;
    page.hidden = hidden;
    engine::Log::Info("page: the app {}", hidden ? "goes to the background" : "comes back");
    page.runner->Pause(hidden);
    SyncStorage();
    return EM_FALSE;
}

void ApplySettings() {
    Page& page = ThePage();
    const Settings& settings = SettingsMgr::Instance().settings();
    page.mixer->SetGroupVolumes(settings.muted ? 0.0f : settings.musicVolume,
                                settings.muted ? 0.0f : settings.soundVolume);
    NumberUnit::SetScientific(settings.scientificNumbers);
    // The browser lets a page fill the screen only from the player's own tap or key, where the
    // request is deferred to.
    EmscriptenFullscreenChangeEvent screen;
    if (emscripten_get_fullscreen_status(&screen) == EMSCRIPTEN_RESULT_SUCCESS &&
        (screen.isFullscreen != 0) != settings.fullscreen) {
        if (settings.fullscreen) {
            emscripten_request_fullscreen(kCanvas, EM_TRUE);
        } else {
            emscripten_exit_fullscreen();
        }
    }
}

void Frame() {
    Page& page = ThePage();
    const double now = emscripten_get_now() / 1000.0;
    const float elapsed = std::clamp(static_cast<float>(now - page.lastFrame), 0.0f, kLongestFrame);
    page.lastFrame = now;
    page.runner->Step(elapsed);
    engine::Input::BeginFrame();
    if (engine::Scene* scene = page.runner->scene()) page.sources.Sync(*scene, *page.mixer);
    page.renderer->Draw(page.runner->scene(), page.width, page.height, engine::Time::time());
    if (!page.townShown && page.runner->scene() != nullptr &&
        page.runner->scene()->name() == GameMgr::kTownScene) {
        page.townShown = true;
        EM_ASM(harbourPage.townShown(););
    }
    SyncStorage();
}

}  // namespace

}  // namespace harbour

using namespace harbour;

extern "C" {

// Web Audio asks for `frames` samples of the mix at AudioClip::kSampleRate.
EMSCRIPTEN_KEEPALIVE float* harbour_audio(int frames) {
    static std::vector<float> buffer;
    buffer.assign(static_cast<std::size_t>(std::max(frames, 0)), 0.0f);
    if (ThePage().mixer) ThePage().mixer->Render(buffer);
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE int harbour_sample_rate() {
    return audio::AudioClip::kSampleRate;
}

// The page's state for its tests, as JSON: the scene, the frames drawn, the language, the
// coins, the tutorial's level and where it wants a tap (page pixels from the top left).
EMSCRIPTEN_KEEPALIVE const char* harbour_probe() {
    Page& page = ThePage();
    engine::Scene* scene = page.runner ? page.runner->scene() : nullptr;
    std::string json = "{\"scene\":\"" + (scene != nullptr ? scene->name() : std::string()) + "\"";
    json += ",\"frames\":" + std::to_string(engine::Time::frameCount());
    json += ",\"language\":\"" + engine::Translation::current().code + "\"";
    if (GameMgr::Instance().hasGameStatus()) {
        json += ",\"coins\":\"" + GameMgr::Instance().coin().ToString() + "\"";
        json += ",\"tutorial\":" + std::to_string(GameMgr::Instance().gameStatus().newPlayerTeachLevel);
    }
    if (scene != nullptr && scene->name() == GameMgr::kTownScene) {
        const engine::GameObject* object = scene->Find("NewPlayerTeach");
        const auto* teach = object != nullptr ? object->GetComponent<NewPlayerTeachController>() : nullptr;
        if (const auto point = AutoPlayer::TutorialPoint(teach, *scene)) {
            json += ",\"tap\":[" + std::to_string(point->x / page.pixelRatio) + "," +
                    std::to_string((page.height - point->y) / page.pixelRatio) + "]";
        }
    }
    page.probe = json + "}";
    return page.probe.c_str();
}

}  // extern "C"

int main() {
    Page& page = ThePage();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.preserveDrawingBuffer = EM_TRUE;  // screenshots read the last frame
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        EM_ASM(harbourPage.noWebGl(););
        return 1;
    }
    emscripten_webgl_make_context_current(context);
    Resize();
    try {
        page.renderer = std::make_unique<render::Renderer>();
    } catch (const std::exception& error) {
        engine::Log::Error("page: the renderer cannot start: {}", error.what());
        EM_ASM(harbourPage.noWebGl(););
        return 1;
    }
    // The settings as the player left them (the page's storage is mounted by now). The log goes
    // to the browser's console only: a log file there would be stored anew with every line.
    SettingsMgr::Instance().Load(engine::DataFolder::Path());
    page.clips = audio::SynthesizeClips();
    page.mixer = std::make_unique<audio::Mixer>(page.clips);
    ApplySettings();
    static const engine::Subscription settingsChanged =
        SettingsMgr::Instance().changedEvent.Subscribe([] { ApplySettings(); });

    page.runner = std::make_unique<engine::Runner>();
    RegisterGameScenes(*page.runner);
    page.runner->RegisterScene(GameMgr::kTownScene, [](engine::Scene& scene) {
        art::RegisterGeneratedSprites(InterfaceArt(GameMgr::Instance().gameConfig()));
        TownScene::Build(scene);
    });
    engine::Input::Reset();
    art::RegisterLogo();
    page.runner->LoadScene(BootScene::kName);

    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(kCanvas, nullptr, EM_TRUE, OnWheel);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    page.lastFrame = emscripten_get_now() / 1000.0;
    EM_ASM(harbourPage.started(););
    emscripten_set_main_loop(Frame, 0, EM_TRUE);
    return 0;
}
