/*
 * Adds the play subcommand, which gathers its options in one PlayArguments and hands them to Play
 * once the command line is parsed. Play first checks what needs no data folder (window size, input
 * script), then picks and locks the folder, loads the settings, lets the options override them and
 * runs the window front end. A failure in the checks or the folder set-up ends the run before the
 * game window opens, and the result reaches the caller through exitCode.
 */
#include <SDL.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/WindowFrontEnd.h"
#include "core/Settings.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "world/GameController.h"

namespace harbour::app {

namespace {

constexpr const char* kUsage =
    "harbour play [--data-dir DIR] [--seed N] [--debug] [--window WxH] [--fullscreen] [--frames N | "
    "--bench-frames N] [--screenshot FILE] [--input-script FILE]";

struct PlayArguments {
    std::string dataDir;
    // Stays unset without --seed, so Play can tell a chosen seed of 0 from no seed and seeds the
    // generator only in the first case.
    std::optional<std::uint64_t> seed;
    bool debug = false;
    // Empty: the size the settings remember.
    std::string window;
    bool fullscreen = false;
    // Here and in benchFrames, 0 means not given: both options accept only 1 and up.
    int frames = 0;
    int benchFrames = 0;
    std::string screenshot;
    std::string inputScript;
};

// "1280x720" to a width and a height of 1 to 16384 pixels.
bool ReadWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "1280x720" gives "1280" and "720", while "1280x720x2" leaves "720x2"
    // as the height, which the check for leftover characters refuses.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto read = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars sets an error for an empty part and for a number too large for int, so "x720"
        // and "99999999999x1" are refused as well.
        return error == std::errc() && end == part.data() + part.size() && value >= 1 && value <= 16384;
    };
    const std::string_view all(text);
    return read(all.substr(0, x), width) && read(all.substr(x + 1), height);
}

// A refusal before the window opens: on standard error, and, for a player who started the game
// from the desktop (standard error is no terminal, a display is there), in a message box too.
int Refuse(const std::string& problem, int& exitCode) {
    std::fprintf(stderr, "harbour play: %s\n", problem.c_str());
    const bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    // The tests run left to right, so SDL's video part is started only when a box is wanted, and
    // the matching quit below runs only after a successful start.
    if (display && ::isatty(STDERR_FILENO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Harbour Town", problem.c_str(), nullptr) != 0)
            std::fprintf(stderr, "harbour play: no message box: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return exitCode = 1;
}

int Play(const PlayArguments& arguments, int& exitCode) {
    WindowFrontEnd::Options options;
    if (!arguments.window.empty() &&
        !ReadWindowSize(arguments.window, options.window.width, options.window.height)) {
        ReportUsageError("harbour play",
                         "--window takes a size such as 1280x720, not \"" + arguments.window + "\"", kUsage,
                         exitCode);
        return exitCode;
    }
    if (!arguments.inputScript.empty()) {
        try {
            // Read before the data folder is touched, so a faulty script ends the run without
            // taking the folder's lock.
            options.script = LoadInputScript(arguments.inputScript);
        } catch (const InputScriptError& error) {
            // A tool's error, for whoever wrote the script: no message box.
            std::fprintf(stderr, "harbour play: input script %s\n", error.what());
            return exitCode = 1;
        }
        options.scripted = true;
    }
    try {
        engine::Resources::AssetsRoot();  // stops here, naming every place looked at, without assets
        // Must come before the first call of Path, whose result is locked and logged to below.
        if (!arguments.dataDir.empty()) engine::DataFolder::SetOverride(arguments.dataDir);
        const std::filesystem::path folder = engine::DataFolder::Path();
        // The lock comes before the log: if the folder is refused, this run does not start a log
        // in it.
        engine::DataFolder::Lock(folder);
        engine::Log::Init(folder);
    } catch (const std::exception& error) {
        return Refuse(error.what(), exitCode);
    }
    // The window as the settings left it, unless the command line says otherwise.
    SettingsMgr::Instance().Load(engine::DataFolder::Path());
    const Settings& settings = SettingsMgr::Instance().settings();
    if (arguments.window.empty()) {
        options.window.width = settings.windowWidth;
        options.window.height = settings.windowHeight;
    }
    // The flag can only switch full screen on; without it the remembered setting still holds, even
    // beside --window.
    options.window.fullscreen = arguments.fullscreen || settings.fullscreen;
    // The two options exclude each other, so at most one count is above 0; with neither given,
    // frames is passed on as 0.
    options.frames = arguments.benchFrames > 0 ? arguments.benchFrames : arguments.frames;
    options.bench = arguments.benchFrames > 0;
    // Measuring wants every frame the machine can make, not the display's rate.
    options.window.vsync = !options.bench;
    if (!arguments.screenshot.empty()) options.screenshot = arguments.screenshot;

    if (arguments.seed) engine::Random::Seed(*arguments.seed);
    GameController::debugMode = arguments.debug;
    return exitCode = WindowFrontEnd::Run(options);
}

}  // namespace

void AddPlayCommand(CLI::App& app, int& exitCode) {
    CLI::App* play = app.add_subcommand("play", "Start the game in a window");
    // Shared ownership keeps the fields alive after this function returns: CLI11 holds references
    // into them, and the callback's copy of the pointer lasts as long as the callback.
    auto arguments = std::make_shared<PlayArguments>();
    play->add_option("--data-dir", arguments->dataDir, "Folder of the save file and the log");
    play->add_option("--seed", arguments->seed, "Seed of the game's random numbers");
    play->add_flag("--debug", arguments->debug, "Allow the debug reset (seven right-clicks)");
    play->add_option("--window", arguments->window,
                     "Window size in pixels, WxH (default: the last size, first 1280x720)");
    play->add_flag("--fullscreen", arguments->fullscreen, "Fill the screen");
    const CLI::Range positive(1, std::numeric_limits<int>::max());
    auto* frames =
        play->add_option("--frames", arguments->frames, "Run this many frames, then quit")->check(positive);
    play->add_option("--bench-frames", arguments->benchFrames,
                     "Run this many frames as fast as possible, then print their speed")
        ->check(positive)
        ->excludes(frames);
    play->add_option("--screenshot", arguments->screenshot, "Write the last frame to this PNG file");
    play->add_option("--input-script", arguments->inputScript, "Play scripted input from this file");
    // The returned code can be dropped because Play also stores it in exitCode.
    play->callback([arguments, &exitCode] { Play(*arguments, exitCode); });
}

}  // namespace harbour::app
