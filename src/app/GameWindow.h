#pragma once

#include <stdexcept>
#include <string>

#include "engine/Math.h"

struct SDL_Window;

namespace harbour::app {

// No video device could be opened (no display to show the window on).
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's window: SDL2 with an OpenGL 3.3 core context (through libepoxy), resizable and
// high-DPI aware. Poll feeds the window's mouse, wheel, touch and key events into the
// engine's Input and keeps the engine's Screen at the drawable size.
class GameWindow {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };

    // What happened to the window since the last Poll.
    struct Events {
        bool closed = false;
        // Focus lost, minimised or hidden: the app goes to the background; back when restored.
        bool pausedChanged = false;
        bool paused = false;
    };

    // Throws NoDisplayError without a display, std::runtime_error when no OpenGL 3.3 context
    // can be made.
    explicit GameWindow(const Options& options);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    Events Poll();
    // Blocks until an event arrives or `milliseconds` pass (used while minimised).
    void WaitForEvent(int milliseconds);
    void Swap();
    void SetFullscreen(bool fullscreen);
    // A size in points, for a window that is not full screen.
    void Resize(int width, int height);
    bool fullscreen() const;
    // The window's size in points (what --window and the settings give).
    void GetSize(int& width, int& height) const;

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // Drawable pixels per window point (above 1 on high-DPI screens).
    engine::Vector2 pointScale() const { return pointScale_; }
    bool minimised() const { return minimised_; }
    // Whether the swap waits for the display (vertical sync was asked for and granted).
    bool vsync() const { return vsync_; }
    // The display's refresh rate in Hz; 0 when it does not say.
    int refreshRate() const { return refreshRate_; }

private:
    void UpdateSize();
    engine::Vector2 ToScreen(float x, float y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    engine::Vector2 pointScale_{1.0f, 1.0f};
    bool paused_ = false;
    bool minimised_ = false;
    bool vsync_ = false;
    int refreshRate_ = 0;
    // The size to return to when leaving full screen.
    int windowedWidth_;
    int windowedHeight_;
};

}  // namespace harbour::app
