/*
 * Builds the command line of the `harbour` executable, runs what it asks for and turns the outcome
 * into an exit status. Subcommands are registered on one CLI11 app first, then the arguments pass
 * through WithPlay, are reversed and parsed. The parse itself fires the callbacks: the assets
 * folder is set, then the chosen subcommand does its work. A shared exitCode carries the result
 * back to main, while exceptions become one line on stderr and status 1 or 2.
 */
#include <algorithm>
#include <cstddef>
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
  gamesave.save.before-new-game-<time>, an import as gamesave.save.before-import-<time>; the
  saves the last three sessions started from as gamesave.save.1 to .3, see 'harbour save
  restore'; the save a restore replaced as gamesave.save.replaced; a save that cannot be read as
  gamesave.save.damaged-<time>), settings.json (volumes, mute, frame rate, window size, full
  screen, number style, "language": "auto", "en" or "zh_CN"; a broken value falls back to its
  default), statistics.json (what 'harbour stats' prints) and harbour.log.
  'harbour config check' names every problem of the configuration and the town layout by its
  file and JSON path; either one unusable stops the game on its boot screen.
  The terminal shows warnings and errors; harbour.log has every diagnostic line
  ($HARBOUR_LOG_LEVEL=info shows them in the terminal too).

In the game:
  Drag to pan, wheel or pinch to zoom, tap a shop, a lot or the wharf. Escape closes the top
  dialog, F3 shows the frame rate, F11 switches full screen. The gear at the bottom left opens
  the settings: music and sound volume, mute, frame rate, full screen, scientific numbers,
  a new game.

Exit status:
  0 success, 1 failure (the reason is printed), 2 a wrong argument (the line printed names it).

Examples:
  harbour                              start the game
  harbour play --window 1920x1080      start it in a larger window
  harbour simulate --minutes 30        play half an hour headless and print the economy
  harbour save show                    print the save file as JSON
  harbour save export > town.txt       the town as text, to carry to another machine
  harbour save import < town.txt       that town as this machine's save
  harbour SUBCOMMAND --help            the options of one subcommand
)";

// The arguments with "play" put in where they name no subcommand: a bare `harbour` is `harbour
// play`, and so is `harbour --frames 300`. --assets-dir may come first.
std::vector<std::string> WithPlay(const CLI::App& app, std::vector<std::string> arguments) {
    // Index of the first argument after any leading --assets-dir, which is where a subcommand's
    // name would stand.
    size_t at = 0;
    while (at < arguments.size() && arguments[at].rfind("--assets-dir", 0) == 0)
        at += arguments[at] == "--assets-dir" ? 2 : 1;
    // A trailing --assets-dir without its folder steps past the end: for that argument alone, at
    // is 2 and the size 1. Inserting there would be out of range, so the list goes on unchanged
    // and the parser reports the missing value.
    if (at > arguments.size()) return arguments;
    if (at < arguments.size()) {
        const std::string& first = arguments[at];
        // These are meant for the app itself. With "play" in front, --help would describe that
        // subcommand and not show the manual.
        if (first == "-h" || first == "--help" || first == "--help-all" || first == "--version")
            return arguments;
        // The empty filter asks for every registered subcommand; the overload without arguments
        // returns only those already parsed, which is none at this point.
        for (const CLI::App* command : app.get_subcommands({}))
            if (command->check_name(first)) return arguments;
    }
    // Also reached when nothing follows the options, where it appends. An unknown word gets "play"
    // before it too, so a misspelt subcommand is reported as an argument of `harbour play`.
    arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(at), "play");
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Harbour Town: an idle tycoon game of a small harbour town.\n"
        "Without a subcommand, starts the game: 'harbour [OPTIONS]' is 'harbour play [OPTIONS]'."};
    app.name("harbour");
    app.require_subcommand(0, 1);
    app.footer(kManual);
    app.set_version_flag("--version", std::string("harbour ") + harbour::app::kVersion + " (commit " +
                                          harbour::app::kCommit + ")");
    // Returned at the end of main when the parse finishes without throwing; it stays 0 unless a
    // subcommand changes it.
    int exitCode = 0;
    harbour::app::AddPlayCommand(app, exitCode);
    harbour::app::AddNumCommand(app, exitCode);
    harbour::app::AddConfigCommand(app, exitCode);
    harbour::app::AddBalanceCommand(app, exitCode);
    harbour::app::AddSaveCommand(app, exitCode);
    harbour::app::AddSimulateCommand(app, exitCode);
    harbour::app::AddIconCommand(app, exitCode);
    harbour::app::AddStatsCommand(app, exitCode);
    // Before or after the subcommand's name; applied before the subcommand runs.
    std::string assetsDir;
    // get_subcommand throws for a name that isn't registered, so this loop must come after the Add
    // calls. All the options write to the same string, so it doesn't matter which of them was
    // used.
    for (CLI::App* command : std::vector<CLI::App*>{
             &app, app.get_subcommand("play"), app.get_subcommand("config")->get_subcommand("check"),
             app.get_subcommand("balance"), app.get_subcommand("simulate")})
        command->add_option("--assets-dir", assetsDir, "Folder of the game's assets (see harbour --help)")
            ->check(CLI::ExistingDirectory);
    // Captured by reference because the string is filled in during the parse, long after this
    // line. A parse that fails, or ends in --help or --version, never gets here.
    app.parse_complete_callback([&assetsDir] { harbour::engine::Resources::SetAssetsRoot(assetsDir); });

    try {
        std::vector<std::string> arguments = WithPlay(app, std::vector<std::string>(argv + 1, argv + argc));
        // The parser takes arguments from the back: `harbour --frames 300` becomes play, --frames,
        // 300 and is passed as 300, --frames, play.
        std::reverse(arguments.begin(), arguments.end());  // as CLI11 takes them
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        // One line that names the command, whatever CLI11's own code for the kind of mistake.
        std::string command = "harbour";
        const CLI::App* at = &app;
        // Without a filter, get_subcommands gives the subcommands met in this parse, so the walk
        // ends at the innermost one: a mistake after `harbour config check` is reported under that
        // full name.
        while (!at->get_subcommands().empty()) {
            at = at->get_subcommands().front();
            command += " " + at->get_name();
        }
        std::string problem = e.what();
        if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
            // In the order given (CLI11's own message lists them backwards).
            problem = "unexpected argument";
            // Two leftovers a and b give: unexpected arguments "a" "b".
            const std::vector<std::string> extras = at->remaining();
            if (extras.size() > 1) problem += "s";
            for (const std::string& extra : extras) problem += " \"" + extra + "\"";
        }
        std::fprintf(stderr, "%s: %s (see %s --help)\n", command.c_str(), problem.c_str(), command.c_str());
        return 2;
    } catch (const std::exception& e) {
        // Catches what a subcommand throws while it runs inside app.parse. CLI11's errors are
        // std::exceptions as well, so this handler has to stay after the ParseError one.
        std::fprintf(stderr, "harbour: %s\n", e.what());
        return 1;
    }
    return exitCode;
}
