/*
 * Checks what the game needs from the machine and reports it to the log without stopping the boot.
 * Start takes the places to look in, calls Run on a worker thread where threads are available or
 * else on the spot, and logs the text from Status when AllFound turns the result down. The worker
 * owns its copy of the places and touches no member, so Wait is the only point where the two
 * threads meet.
 */
#include "core/RuntimeCheck.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Threads.h"

namespace harbour {

namespace {

namespace fs = std::filesystem;
using Need = RuntimeCheck::Need;

const std::string kProbePrefix = ".write-check-";

Need CheckDataFolder(const RuntimeCheck::Places& places) {
    // Starts as Missing, so the early returns below only add the reason.
    Need need{"data folder", Need::State::Missing, {}};
    if (places.dataFolder.empty()) {
        need.detail = places.dataFolderProblem.empty() ? "none known" : places.dataFolderProblem;
        return need;
    }
    const fs::path& folder = places.dataFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    // The result of create_directories is not consulted; what counts is whether a folder is there
    // afterwards.
    if (!fs::is_directory(folder, error)) {
        need.detail = folder.string() + " is not a folder and cannot be created";
        return need;
    }
    // Probes of checks that a crash ended before they removed them.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().starts_with(kProbePrefix)) fs::remove(it->path(), error);
    }
    error.clear();
    // The process id keeps the probe names of two running games apart.
    const fs::path probe = folder / (kProbePrefix + std::to_string(::getpid()));
    bool written = false;
    {
        // The inner block closes the file before it is removed.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << 'x';
        // Without the flush the byte could still sit in the buffer, and a full disk would go
        // unnoticed when the stream's state is read.
        out.flush();
        written = static_cast<bool>(out);
    }
    fs::remove(probe, error);  // also when only the write failed
    if (!written) {
        need.state = Need::State::NotWritable;
        need.detail = folder.string() + " is not writable";
        return need;
    }
    need.state = Need::State::Found;
    need.detail = folder.string();
    return need;
}

Need CheckFont(const RuntimeCheck::Places& places) {
    Need need{"font with Latin and CJK glyphs", Need::State::Missing, {}};
    std::error_code error;
    for (const fs::path& folder : places.fontFolders) {
        if (!fs::is_directory(folder, error)) continue;
        // Unreadable subfolders are skipped rather than ending the search.
        for (fs::recursive_directory_iterator
                 it(folder, fs::directory_options::skip_permission_denied, error),
             end;
             !error && it != end; it.increment(error)) {
            // Only the file name is compared, the glyphs are not examined, and the first match
            // ends the search.
            if (it->path().filename() == RuntimeCheck::kFontFile) {
                need.state = Need::State::Found;
                need.detail = it->path().string();
                return need;
            }
        }
        error.clear();
    }
    need.detail = std::string(RuntimeCheck::kFontFile) + " not found in";
    for (const fs::path& folder : places.fontFolders) need.detail += " " + folder.string();
    if (places.fontFolders.empty()) need.detail += " any font folder";
    return need;
}

// The game library has no audio device of its own; the front end opens one or plays silently.
Need CheckAudio() {
    return {"audio", Need::State::NotChecked,
            "no audio device in the headless game library; sound falls back to silence"};
}

const char* StateText(Need::State state) {
    switch (state) {
        case Need::State::Found:
            return "found";
        case Need::State::Missing:
            return "missing";
        case Need::State::NotWritable:
            return "not writable";
        case Need::State::NotChecked:
            return "not checked";
    }
    return "unknown";
}

}  // namespace

RuntimeCheck::Places RuntimeCheck::DefaultPlaces() {
    Places places;
    // A folder that cannot be resolved does not end the check: its reason travels in
    // dataFolderProblem and CheckDataFolder reports it.
    try {
        places.dataFolder = engine::DataFolder::Resolve();
    } catch (const engine::DataFolderError& error) {
        places.dataFolderProblem = error.what();
    }
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. XDG_DATA_HOME takes the place of ~/.local/share, while
    // ~/.fonts is searched in addition to either.
    if (dataHome != nullptr && *dataHome != '\0') {
        places.fontFolders.emplace_back(fs::path(dataHome) / "fonts");
    } else if (home != nullptr && *home != '\0') {
        places.fontFolders.emplace_back(fs::path(home) / ".local/share/fonts");
    }
    if (home != nullptr && *home != '\0') places.fontFolders.emplace_back(fs::path(home) / ".fonts");
    places.fontFolders.emplace_back("/usr/local/share/fonts");
    places.fontFolders.emplace_back("/usr/share/fonts");
    return places;
}

std::vector<RuntimeCheck::Need> RuntimeCheck::Run(const Places& places) {
    return {CheckDataFolder(places), CheckFont(places), CheckAudio()};
}

bool RuntimeCheck::AllFound(const std::vector<Need>& needs) {
    for (const Need& need : needs) {
        if (need.state == Need::State::Missing) return false;
    }
    return true;
}

std::string RuntimeCheck::Status(const std::vector<Need>& needs) {
    std::string status;
    for (const Need& need : needs) {
        if (!status.empty()) status += "\n";
        // One line for each need, such as "data folder: missing (none known)".
        status += need.name + ": " + StateText(need.state);
        if (!need.detail.empty()) status += " (" + need.detail + ")";
    }
    return status;
}

void RuntimeCheck::Start(Places places) {
    // An earlier check is joined first, so two of this object never run at once and worker_ is
    // free for the new one.
    Wait();
    auto check = [places = std::move(places)] {
        // An exception that left the thread's function would end the program through
        // std::terminate.
        try {
            const std::vector<Need> needs = Run(places);
            if (!AllFound(needs)) {
                engine::Log::Error("runtime dependencies not all resolved:\n{}", Status(needs));
            }
        } catch (const std::exception& error) {
            engine::Log::Error("runtime dependency check failed: {}", error.what());
        }
    };
    if constexpr (engine::kThreads) {
        worker_ = std::jthread(std::move(check));
    } else {
        check();
    }
}

void RuntimeCheck::Wait() {
    // joinable() is false before the first start and after a join, so repeated calls do nothing.
    if (worker_.joinable()) worker_.join();
}

}  // namespace harbour
