#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "config/GameConfig.h"
#include "core/GameStatus.h"
#include "core/GameStatusFormat.h"

namespace harbour {

// A save file that cannot be opened for a reason other than its contents: permission denied,
// an I/O error, something that is not a regular file. Nothing was moved or written.
class SaveAccessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the game state to the save file and reads it back at start-up. The file is
// "<persistent data folder>/gamesave.save"; the previous good file is kept beside it as
// "gamesave.save.bak", the save each of the last kSessionBackups sessions started from as
// "gamesave.save.1" (the latest) to "gamesave.save.3", and a file that cannot be read is moved
// aside as "gamesave.save.damaged-<UTC time stamp>", never deleted. A restore keeps the save it
// replaces as "gamesave.save.replaced" until the next restore or ConfirmRestore().
class ArchiveMgr {
public:
    static constexpr const char* kSaveFile = "/gamesave.save";
    // A save file is a few kilobytes; anything beyond this is not one.
    static constexpr size_t kMaxSaveBytes = size_t{4} << 20;
    static constexpr int kSessionBackups = 3;
    // ListBackups() numbers: 1 the backup, 2 to kSessionBackups + 1 the session backups, then
    // the save the latest restore replaced.
    static constexpr int kReplaced = kSessionBackups + 2;
    static constexpr int kBackupCount = kReplaced;

    enum class LoadOutcome {
        Loaded,          // the save file was read
        RestoredBackup,  // the save file was missing or damaged; the backup was read
        NoSave,          // neither exists: a first start
        Damaged,         // neither could be read; they were moved aside, nothing was raised
    };

    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::NoSave;
        // A short sentence for the boot screen; empty for NoSave, and for Loaded unless the save
        // comes from a newer game.
        std::string message;
        // For Damaged: what could not be read, and why, a line each.
        std::vector<std::string> unreadable;
    };

    // Raised by LoadGame with the record read.
    std::function<void(GameStatus)> LocalLoadSuccessful;
    // Raised by LoadGame when there is no save at all and a fresh state must be built.
    std::function<void()> LocalLoadFail;

    // Saves in the engine's persistent data folder.
    ArchiveMgr();
    // Saves in `dataFolder`.
    explicit ArchiveMgr(std::string dataFolder);
    // Writes what the worker still holds first.
    ~ArchiveMgr();
    ArchiveMgr(const ArchiveMgr&) = delete;
    ArchiveMgr& operator=(const ArchiveMgr&) = delete;

    // The data folder followed by kSaveFile.
    std::string savePath() const;

    // Replaces the save file with `gameStatus` (see WriteFile). Throws std::system_error
    // naming the file when it cannot be written; the previous file then stays as it was. The
    // first save that succeeds after construction or KeepSessionBackup() then keeps the file
    // it replaced as session backup 1, the older ones moving down; a failed save rotates
    // nothing. Fields lowered for the configuration at the load are written as they were read.
    void SaveGame(const GameStatus& gameStatus);
    // The same save with only the serialising done here: a worker thread writes and flushes it
    // to disk, one write at a time and never beside SaveGame's; a save handed over while
    // another waits for the worker replaces it. A failure shows in lastProblem().
    void SaveGameInBackground(const GameStatus& gameStatus);
    // Returns once every save handed to the worker is written or has failed.
    void Flush();
    // Why the latest save failed; empty once one succeeds.
    std::string lastProblem() const;
    // The next save keeps the current file among the session backups (before a reset).
    void KeepSessionBackup();
    // A new game: what the loaded save held beyond the configuration is no longer written.
    void ForgetHeldValues();

    // Reads the save file, or else its backup, and raises LocalLoadSuccessful with the record;
    // raises LocalLoadFail when neither exists. Both are raised before it returns; an unset
    // callback is skipped. When neither can be read they are moved aside and nothing is raised
    // (Damaged): the caller offers Choices() or a new game. A complete temporary file that a
    // crash left newer than the save is made the save first. A record outside what `config`
    // (when given) and ConfigLimits allow counts as damaged. Throws SaveAccessError, touching
    // nothing, when a file cannot be opened.
    LoadResult LoadGame(const GameConfig* config = nullptr);

    // The files a player can go back to, numbered as kReplaced says.
    struct Backup {
        int number = 0;
        std::string path;
        std::optional<GameStatus> status;  // none: missing or unreadable (see problem)
        std::string problem;
    };
    std::vector<Backup> ListBackups() const;
    // The backups that can be played (read and within `config` and ConfigLimits), the newest
    // file first.
    std::vector<Backup> Choices(const GameConfig* config) const;
    // Makes backup `number` the save; the current save becomes the backup and is kept as
    // backup kReplaced too, whose path it returns (empty when there was no save). Throws
    // std::runtime_error for a number that is not listed or a file that cannot be read.
    std::string RestoreBackup(int number);
    // The player keeps the restored save: the save the restore replaced is removed. False when
    // there was none.
    bool ConfirmRestore();

    // The record in a save file. Throws std::runtime_error naming the file and the problem
    // (including the stream offset for damaged content); std::system_error with ENOENT when the
    // file does not exist.
    // `notes` (when given) names the members that were missing or unknown.
    static GameStatus ReadFile(const std::string& path, GameStatusFormat::ReadNotes* notes = nullptr);
    // Writes a save file through a temporary file flushed to disk and renamed over `path`,
    // keeping the file it replaces as `path` + ".bak". A coin past the digits that the load
    // accepts throws GameStatusRangeError and writes nothing.
    static void WriteFile(const std::string& path, const GameStatus& gameStatus);

private:
    struct Write {
        std::string path;
        std::vector<std::byte> bytes;
    };
    static Write Serialise(const std::string& path, const GameStatus& gameStatus);
    // Serialise() for the save file; a failure is also kept as lastProblem().
    Write Prepare(const GameStatus& gameStatus);
    // Writes on the calling thread; the caller holds the right to write (writing_).
    void Perform(const Write& write);
    // Perform(), with a failure logged and returned instead of thrown.
    std::string PerformLogged(const Write& write);
    // Gives up the right to write, keeping the write's outcome.
    void Finish(std::string problem);
    void Work();
    void RotateSessionBackups(const std::string& path);

    std::optional<std::string> dataFolder_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool keepSession_ = true;
    std::optional<Write> pending_;
    bool writing_ = false;
    bool stop_ = false;
    std::string problem_;
    // What the loaded save held beyond the configuration (GameStatusCheck::RaiseToHeld).
    GameStatus held_;
    std::thread worker_;
};

}  // namespace harbour
