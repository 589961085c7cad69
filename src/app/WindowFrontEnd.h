#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameWindow.h"
#include "app/InputScript.h"

namespace harbour::app {

// `harbour play`: the game in a window, from the boot scene until the window closes (or the
// frames asked for have run). Closing ends the town scene as the engine ends a scene, so its
// behaviours save.
class WindowFrontEnd {
public:
    struct Options {
        GameWindow::Options window;
        // Frames to run before quitting; 0 runs until the window closes.
        int frames = 0;
        // Measure the frames and print their speed.
        bool bench = false;
        std::optional<std::filesystem::path> screenshot;
        std::vector<ScriptCommand> script;
        bool scripted = false;
    };

    // The process exit code: 0, or 1 after printing what went wrong.
    static int Run(const Options& options);
};

}  // namespace harbour::app
