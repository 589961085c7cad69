#include <cstdio>

#include "app/Commands.h"
#include "controller/GameController.h"

namespace harbour::app {

void AddPlayCommand(CLI::App& app, int& exitCode) {
    CLI::App* play = app.add_subcommand("play", "Start the game in a window");
    play->add_flag("--debug", GameController::debugMode,
                   "Debug mode: seven presses of the right mouse button reset the game to a fresh state");
    play->callback([&exitCode] {
        std::puts("harbour play: the game window is not built yet; it comes with a later release.");
        exitCode = 0;
    });
}

}  // namespace harbour::app
