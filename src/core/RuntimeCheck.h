#pragma once

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace harbour {

// What the game needs from the machine it runs on: a writable data folder, a font with Latin and
// CJK glyphs, and an audio device (or the silent fallback). Checked once at start-up on a worker
// thread; the game goes on whatever the outcome, and a missing need is written to the log.
class RuntimeCheck {
public:
    // Where to look; resolved on the main thread, so that the worker reads no shared settings.
    struct Places {
        std::filesystem::path dataFolder;  // empty when none is known
        std::string dataFolderProblem;     // why none is known
        std::vector<std::filesystem::path> fontFolders;
    };

    struct Need {
        enum class State { Found, Missing, NotWritable, NotChecked };
        std::string name;
        State state = State::Missing;
        std::string detail;
    };

    // The font file that has both Latin and CJK glyphs.
    static constexpr const char* kFontFile = "wqy-microhei.ttc";

    // The data folder the app would use and the font folders of this user and system.
    static Places DefaultPlaces();

    // Checks every need, in the order data folder, font, audio. Touches no game state.
    static std::vector<Need> Run(const Places& places);
    static bool AllFound(const std::vector<Need>& needs);
    // One line per need: "data folder: found (/path)".
    static std::string Status(const std::vector<Need>& needs);

    RuntimeCheck() = default;
    RuntimeCheck(const RuntimeCheck&) = delete;
    RuntimeCheck& operator=(const RuntimeCheck&) = delete;
    // Waits for a check that is still running.
    ~RuntimeCheck() = default;

    // Runs the check on a worker thread; when a need is missing, writes an error line with the
    // status to the log. A check already running is waited for first.
    void Start(Places places);
    // Waits for the running check, if any.
    void Wait();

private:
    std::jthread worker_;
};

}  // namespace harbour
