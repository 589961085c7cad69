/*
 * Picks the data folder, proves it usable and holds its lock, all through one process-wide state.
 * Path resolves the choice, creates the folder and writes a probe file, then remembers the result
 * so that later calls skip the disk. Lock works on the folder it is given and does not create it,
 * so the folder must exist first, as it does after Path.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

namespace harbour::engine {
namespace {

constexpr const char* kAppFolder = "harbour-town";
struct State {
    std::optional<std::filesystem::path> override;
    // The last folder that passed the checks; they run again when the choice changes.
    std::optional<std::filesystem::path> checked;
    // The folder whose lock this process holds, and the lock file's descriptor.
    std::optional<std::filesystem::path> locked;
    // -1 while no lock is held.
    int lockFd = -1;
};

State& TheState() {
    static State state;
    return state;
}

// A variable set to an empty string counts as unset, so the search moves on to the next one.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

[[noreturn]] void Fail(const std::filesystem::path& folder, const std::string& reason) {
    throw DataFolderError("data folder \"" + folder.string() + "\": " + reason);
}

}  // namespace

std::filesystem::path DataFolder::Resolve() {
    std::filesystem::path folder;
    if (TheState().override) {
        folder = *TheState().override;
    } else if (const char* env = NonEmptyEnv("HARBOUR_DATA_DIR")) {
        folder = env;
    } else if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) {
        folder = std::filesystem::path(xdg) / kAppFolder;
    } else if (const char* home = NonEmptyEnv("HOME")) {
        folder = std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    } else {
        throw DataFolderError("data folder unknown: neither HARBOUR_DATA_DIR, XDG_DATA_HOME nor HOME is set");
    }
    std::error_code error;
    auto absolute = std::filesystem::absolute(folder, error);
    // Normalising is purely textual: "/a/./b/../c" becomes "/a/c" without looking at links. If the
    // working directory cannot be read, the path stays as it was given.
    return (error ? folder : absolute).lexically_normal();
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder = Resolve();
    // lexically_normal keeps a trailing separator as an empty last element; drop it.
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        // For example "/data/town/" becomes "/data/town", so callers can append "/file" without
        // doubling the separator.
        folder = folder.parent_path();
    }
    // Comparing with the resolved path means that a changed environment variable also brings the
    // checks back.
    if (TheState().checked == folder) return folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail(folder, "cannot be created: " + error.message());
    if (!std::filesystem::is_directory(folder, error)) Fail(folder, "exists but is not a folder");
    const auto probe = folder / ".write-test";
    int code = 0;
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        written = out && (out << 'x') && out.flush();
        // Taken before the stream closes and the probe is removed, since either may overwrite
        // errno.
        code = errno;
    }
    std::filesystem::remove(probe, error);  // also when only the write failed
    if (!written) {
        Fail(folder, std::string("is not writable: ") + (code != 0 ? std::strerror(code) : "write failed"));
    }
    TheState().checked = folder;
    return folder;
}

std::string DataFolder::persistentDataPath() {
    return Path().string();
}

void DataFolder::Lock(const std::filesystem::path& given) {
    State& state = TheState();
    // One folder under one name, however it is written ("dir", "./dir/", a link to it).
    std::error_code error;
    // Resolves links in the part of the path that exists, so that the comparison below recognises
    // a folder already locked under another spelling.
    std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(given), error);
    if (error) folder = std::filesystem::absolute(given).lexically_normal();
    if (state.locked == folder) return;
    const std::filesystem::path file = folder / kLockFile;
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise hold
    // the lock after this process ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) Fail(folder, std::string("cannot be locked: ") + std::strerror(errno));
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            throw DataFolderLockedError("the game is already running with the data folder \"" +
                                        folder.string() + "\"");
        }
        Fail(folder, std::string("cannot be locked: ") + std::strerror(code));
    }
    // The old lock goes only once the new one is held, so a failed call leaves the earlier lock in
    // place. Closing its descriptor releases it.
    if (state.lockFd >= 0) ::close(state.lockFd);
    state.lockFd = fd;
    state.locked = folder;
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    TheState().override = std::move(folder);
    // Makes the next Path check the folder again, even if it is the same one.
    TheState().checked.reset();
}

void DataFolder::ClearOverride() {
    TheState().override.reset();
    TheState().checked.reset();
}

}  // namespace harbour::engine
