#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/BuildInfo.h"
#include "app/Commands.h"
#include "engine/Resources.h"

namespace {

// The part of `harbour --help` that a manual page would hold.
constexpr const char* kManual = R"(
Files and folders:
  The assets (configuration and town layout) are looked for, in this order: --assets-dir DIR,
  $HARBOUR_ASSETS_DIR, ../share/harbour-town beside the executable (a build tree or a moved
  install), then the folder the game was installed to. If none exists the game stops with one
  line naming every place it looked.
  Progress, settings and the log live in the data folder: --data-dir DIR, else
  $HARBOUR_DATA_DIR, else $XDG_DATA_HOME/harbour-town, else ~/.local/share/harbour-town.
  There: gamesave.save (the previous one kept as gamesave.save.bak; a new game keeps it as
  gamesave.save.before-new-game-<time>), settings.json (volumes, mute, frame rate, window
  size, full screen, number style; a broken value falls back to its default) and harbour.log.
  The terminal shows warnings and errors; harbour.log has every diagnostic line
  ($HARBOUR_LOG_LEVEL=info shows them in the terminal too).

In the game:
  Drag to pan, wheel or pinch to zoom, tap a shop, a lot or the wharf. Escape closes the top
  dialog, F3 shows the frame rate, F11 switches full screen. The gear at the bottom left opens
  the settings: music and sound volume, mute, frame rate, full screen, scientific numbers,
  a new game.

Exit status:
  0 success, 1 failure (the reason is printed), 2 a wrong argument (with the usage line).

Examples:
  harbour                              start the game
  harbour play --window 1920x1080      start it in a larger window
  harbour simulate --minutes 30        play half an hour headless and print the economy
  harbour save show                    print the save file as JSON
  harbour SUBCOMMAND --help            the options of one subcommand
)";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Harbour Town: an idle tycoon game of a small harbour town.\n"
                 "Without a subcommand, starts the game (same as 'harbour play')."};
    app.require_subcommand(0, 1);
    app.footer(kManual);
    app.set_version_flag("--version", std::string("harbour ") + harbour::app::kVersion + " (commit " +
                                          harbour::app::kCommit + ")");
    int exitCode = 0;
    harbour::app::AddPlayCommand(app, exitCode);
    harbour::app::AddNumCommand(app, exitCode);
    harbour::app::AddConfigCommand(app, exitCode);
    harbour::app::AddBalanceCommand(app, exitCode);
    harbour::app::AddSaveCommand(app, exitCode);
    harbour::app::AddSimulateCommand(app, exitCode);
    harbour::app::AddIconCommand(app, exitCode);
    // Before or after the subcommand's name; applied before the subcommand runs.
    std::string assetsDir;
    for (CLI::App* command : std::vector<CLI::App*>{
             &app, app.get_subcommand("play"), app.get_subcommand("config")->get_subcommand("check"),
             app.get_subcommand("balance"), app.get_subcommand("simulate")})
        command->add_option("--assets-dir", assetsDir, "Folder of the game's assets (see harbour --help)")
            ->check(CLI::ExistingDirectory);
    app.parse_complete_callback([&assetsDir] { harbour::engine::Resources::SetAssetsRoot(assetsDir); });

    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) {
            CLI::App* play = app.get_subcommand("play");
            play->parse(std::vector<std::string>{});
        }
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "harbour: %s\n", e.what());
        return 1;
    }
    return exitCode;
}
