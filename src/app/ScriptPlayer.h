#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/Math.h"

namespace harbour::engine {
class Scene;
}

namespace harbour::app {

// Plays an input script into the engine's Input, one frame at a time. Each frame, after the
// window's own events, Feed runs the commands that are due: an input command (tap, drag,
// scroll, key) takes the frame, and its gesture the frames it needs (a tap presses in one
// frame and releases in the next; a drag presses, moves for its frames, then releases);
// wait lets frames pass, wait-for until an object of its name is active; resize takes the frame; screenshot,
// pause and resume go on with the next command at once. The log names what each press and each release lands
// on.
class ScriptPlayer {
public:
    struct Hooks {
        std::function<void(bool paused)> pause;
        std::function<void()> quit;
        // Asks for the frame being made to be written to the file once drawn.
        std::function<void(const std::string& file)> screenshot;
        // Gives the window a size in points.
        std::function<void(int width, int height)> resize;
    };

    ScriptPlayer(std::vector<ScriptCommand> commands, Hooks hooks);

    // Window points (top-left origin) to screen pixels (bottom-left origin): pixels per point.
    void SetPointScale(engine::Vector2 scale) { pointScale_ = scale; }

    // Throws InputScriptError naming the line when a command cannot be carried out (a name
    // that no active object has, no camera to find an object on screen).
    void Feed(const engine::Scene* scene);
    bool finished() const;

private:
    engine::Vector2 ToScreen(float x, float y) const;
    void Press(engine::Vector2 screen, const engine::Scene* scene, int line);
    engine::Vector2 ObjectPoint(const ScriptCommand& command, const engine::Scene* scene) const;
    engine::Vector2 ElementPoint(const ScriptCommand& command, const engine::Scene* scene) const;
    // Carries out one command; true when it takes the rest of the frame.
    bool Run(const ScriptCommand& command, const engine::Scene* scene);

    std::vector<ScriptCommand> commands_;
    Hooks hooks_;
    std::size_t next_ = 0;
    int waiting_ = 0;
    // The wait-for command in progress and the frames it may still wait.
    const ScriptCommand* waitingFor_ = nullptr;
    int waitingForFrames_ = 0;
    engine::Vector2 pointScale_{1.0f, 1.0f};
    // The gesture in progress: pointer path from `from` to `to` over `steps` frames, then a
    // release; `step` counts the frames done.
    struct Gesture {
        bool active = false;
        engine::Vector2 from{0.0f};
        engine::Vector2 to{0.0f};
        int steps = 0;
        int step = 0;
        int line = 0;  // of the script command that started it
    } gesture_;
    bool quit_ = false;
};

}  // namespace harbour::app
