/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into calls on the
 * engine's input and a short summary for the caller. The constructor brings things up in stages,
 * and a stage that fails once SDL is running undoes the earlier ones before it throws. UpdateSize
 * derives the drawable size and the point scale that pointer and finger positions are converted
 * with, so code here that changes the window's size calls it. The paused and minimised flags
 * outlive a Poll, which reports them as the state after the last event it read.
 */
#include "app/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/pictures/AppIcon.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Translation.h"

namespace harbour::app {

namespace {

// Leaves `code` untouched when it returns false, so a caller may read it after true alone. Poll
// drops a key that has no case here.
bool KeyOf(SDL_Keycode key, engine::KeyCode& code) {
    switch (key) {
        case SDLK_ESCAPE:
            code = engine::KeyCode::Escape;
            return true;
        case SDLK_F3:
            code = engine::KeyCode::F3;
            return true;
        case SDLK_F11:
            code = engine::KeyCode::F11;
            return true;
        case SDLK_SPACE:
            code = engine::KeyCode::Space;
            return true;
        case SDLK_RETURN:
            code = engine::KeyCode::Return;
            return true;
        case SDLK_BACKSPACE:
            code = engine::KeyCode::Backspace;
            return true;
        case SDLK_TAB:
            // SDL gives Tab the same key symbol with and without Shift, so the modifier state has
            // to tell the two apart.
            code = (SDL_GetModState() & KMOD_SHIFT) != 0 ? engine::KeyCode::BackTab : engine::KeyCode::Tab;
            return true;
        case SDLK_UP:
            code = engine::KeyCode::Up;
            return true;
        case SDLK_DOWN:
            code = engine::KeyCode::Down;
            return true;
        case SDLK_PAGEUP:
            code = engine::KeyCode::PageUp;
            return true;
        case SDLK_PAGEDOWN:
            code = engine::KeyCode::PageDown;
            return true;
        // The keypad's Enter has its own key symbol; both reach the engine as Return.
        case SDLK_KP_ENTER:
            code = engine::KeyCode::Return;
            return true;
        default:
            return false;
    }
}

// The game's icon in the title bar and the task switcher.
void SetIcon(SDL_Window* window) {
    const art::Raster icon = art::AppIcon::Draw(64);
    // The surface below borrows these bytes instead of copying them, so the vector must live until
    // the surface is freed. Rows are packed at four bytes a pixel: 64 pixels make a row of 256
    // bytes.
    std::vector<std::uint8_t> pixels = icon.ToRgba8();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    // The window works without an icon, so a failure here is passed over.
    if (surface == nullptr) return;
    // SDL keeps its own copy of the icon, which is why the surface can go straight away.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

GameWindow::GameWindow(const Options& options)
    : windowedWidth_(options.width), windowedHeight_(options.height) {
    // Hints and class names have to be in place before SDL_Init, as the video driver reads them
    // when it starts. The hint's name is a negative: "0" leaves high-DPI on.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // The window's class (X11) and app id (Wayland) are the application's id, so that docks
    // match the window to its desktop entry; a class given in the environment wins.
    setenv("SDL_VIDEO_X11_WMCLASS", HARBOUR_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", HARBOUR_APP_ID, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, "Harbour Town");
    // Tested before SDL starts, so there is nothing to undo. A driver named in SDL_VIDEODRIVER
    // passes, which lets an off-screen run go on without a display.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("SDL_VIDEODRIVER") == nullptr)
        throw NoDisplayError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // From here on SDL is running, and a throw must shut it down first: the destructor does not
    // run for an object whose constructor throws.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw NoDisplayError(SDL_GetError());
    // Without a display SDL may fall back to drawing off screen; unless that was asked for
    // (SDL_VIDEODRIVER), nobody would see the window.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_Quit();
        throw NoDisplayError("no X11 or Wayland display is reachable");
    }
    // The attributes must come before SDL_CreateWindow, which picks the window's pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The desktop kind of full screen covers the screen at its present mode instead of switching
    // the display to the window's size.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(engine::Tr("Harbour Town").c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_ == nullptr) {
        // Copied before SDL_Quit, because the text belongs to SDL.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw NoDisplayError(reason);
    }
    SetIcon(window_);
    context_ = SDL_GL_CreateContext(window_);
    // epoxy gives the version as ten times the major plus the minor number, so 3.3 is 33. It needs
    // a current context, so the null test has to stand first.
    if (context_ == nullptr || epoxy_gl_version() < 33) {
        const std::string reason =
            context_ == nullptr ? SDL_GetError() : "the driver offers less than OpenGL 3.3";
        if (context_ != nullptr) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("no OpenGL 3.3 context: " + reason);
    }
    // Sync counts as granted when it was asked for, accepted, and still reads back as non-zero,
    // since a driver may accept the call and ignore it. When it was not asked for, the first test
    // ends the chain and the interval is not touched here.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
    if (!options.vsync) {
        SDL_GL_SetSwapInterval(0);
    } else if (!vsync_) {
        engine::Log::Info("window: no vertical sync ({})", SDL_GetError());
    }
    SDL_DisplayMode mode;
    // When the query fails the rate stays 0, the same value SDL uses for an unknown rate;
    // FramePacer takes 0 as unknown and assumes 60.
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0) refreshRate_ = mode.refresh_rate;
    engine::Log::Info("window: OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    UpdateSize();
}

// Releases in the reverse order of creation, as the context depends on the window and both depend
// on SDL. SDL_Quit ends SDL for the whole process, so nothing else may use it after this.
GameWindow::~GameWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Sizes are raised to at least 1, so the scale never divides by zero and the engine never sees an
// empty screen. A window of 1280 x 720 points with 2560 x 1440 pixels gets the scale 2, 2.
void GameWindow::UpdateSize() {
    int pointsWide = 1, pointsHigh = 1;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    drawableWidth_ = std::max(drawableWidth_, 1);
    drawableHeight_ = std::max(drawableHeight_, 1);
    pointScale_ = {static_cast<float>(drawableWidth_) / static_cast<float>(std::max(pointsWide, 1)),
                   static_cast<float>(drawableHeight_) / static_cast<float>(std::max(pointsHigh, 1))};
    engine::Screen::SetSize(drawableWidth_, drawableHeight_);
}

// SDL measures in points from the top left, the engine's screen in pixels from the bottom left.
// With scale 2 and a drawable height of 1440, the point 100, 50 becomes 200, 1340.
engine::Vector2 GameWindow::ToScreen(float x, float y) const {
    return {x * pointScale_.x, static_cast<float>(drawableHeight_) - y * pointScale_.y};
}

// Empties the queue, passing input on in the order it happened. The pause is compared before and
// after the whole loop, so focus lost and regained within one call gives no pausedChanged.
GameWindow::Events GameWindow::Poll() {
    Events events;
    const bool wasPaused = paused_;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                events.closed = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Done at once, so that mouse events later in the same queue are converted
                        // with the new scale.
                        UpdateSize();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        events.closed = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Losing focus pauses but does not count as minimised, as the window may
                        // still be in view.
                        paused_ = true;
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        paused_ = true;
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        paused_ = false;
                        minimised_ = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                paused_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                paused_ = false;
                break;
            case SDL_MOUSEMOTION:
                engine::Input::MovePointer(
                    ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN: {
                const auto at =
                    ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (event.button.button == SDL_BUTTON_LEFT) engine::Input::PressPointer(at);
                if (event.button.button == SDL_BUTTON_RIGHT) engine::Input::PressSecondaryPointer();
                break;
            }
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    engine::Input::ReleasePointer(
                        ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEWHEEL: {
                float steps = event.wheel.preciseY;
                // With flipped ("natural") scrolling SDL reports the opposite sign; turning it
                // back keeps positive steps away from the user.
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                engine::Input::Scroll(steps);
                break;
            }
            // Fingers: positions are fractions of the window. SDL also reports the first finger
            // as the mouse, which makes it the primary pointer.
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Fractions scale straight to drawable pixels, without pointScale_. They run from
                // the top, hence the flip: 0.25 on a height of 1440 becomes 1080.
                const engine::Vector2 at{event.tfinger.x * static_cast<float>(drawableWidth_),
                                         (1.0f - event.tfinger.y) * static_cast<float>(drawableHeight_)};
                const int finger = static_cast<int>(event.tfinger.fingerId);
                if (event.type == SDL_FINGERDOWN) engine::Input::BeginTouch(finger, at);
                if (event.type == SDL_FINGERMOTION) engine::Input::MoveTouch(finger, at);
                if (event.type == SDL_FINGERUP) engine::Input::EndTouch(finger, at);
                break;
            }
            case SDL_KEYDOWN: {
                engine::KeyCode code;
                // Repeats from a held key are dropped, so holding it counts as one press.
                if (event.key.repeat == 0 && KeyOf(event.key.keysym.sym, code)) engine::Input::PressKey(code);
                break;
            }
            default:
                break;
        }
    }
    events.pausedChanged = paused_ != wasPaused;
    events.paused = paused_;
    return events;
}

void GameWindow::WaitForEvent(int milliseconds) {
    // With a null event SDL leaves what arrived in the queue, where the next Poll finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void GameWindow::SetFullscreen(bool fullscreen) {
    // Saved before the switch, and not when already full screen: a second call with true would
    // otherwise replace the windowed size with the screen's.
    if (fullscreen && !this->fullscreen()) GetSize(windowedWidth_, windowedHeight_);
    const bool failed = SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0;
    // Back at the size it had as a window (without a window manager nobody else restores it).
    if (!fullscreen && !failed) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    if (failed)
        engine::Log::Warning("window: cannot {} full screen ({})", fullscreen ? "go" : "leave",
                             SDL_GetError());
    // Not left to the size event, which is handled in the next Poll; the engine's Screen is up to
    // date when this returns.
    UpdateSize();
}

void GameWindow::Resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    UpdateSize();
}

bool GameWindow::fullscreen() const {
    // The mask also contains the plain SDL_WINDOW_FULLSCREEN bit, so either kind of full screen
    // counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::GetSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void GameWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace harbour::app
