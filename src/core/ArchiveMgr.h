#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/GameStatus.h"

namespace harbour {

// Writes the game state to the save file and reads it back at start-up. The file is
// "<persistent data folder>/gamesave.save"; the previous good file is kept beside it as
// "gamesave.save.bak", and a file that cannot be read is moved aside as
// "gamesave.save.damaged-<UTC time stamp>", never deleted.
class ArchiveMgr {
public:
    static constexpr const char* kSaveFile = "/gamesave.save";
    // A save file is a few kilobytes; anything beyond this is not one.
    static constexpr size_t kMaxSaveBytes = size_t{4} << 20;

    enum class LoadOutcome {
        Loaded,          // the save file was read
        RestoredBackup,  // the save file was missing or damaged; the backup was read
        NoSave,          // neither exists: a first start
        Damaged,         // neither could be read; they were moved aside
    };

    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::NoSave;
        // A short sentence for the boot screen; empty for Loaded and NoSave.
        std::string message;
    };

    // Raised by LoadGame with the record read.
    std::function<void(GameStatus)> LocalLoadSuccessful;
    // Raised by LoadGame when a fresh state must be built.
    std::function<void()> LocalLoadFail;

    // Saves in the engine's persistent data folder.
    ArchiveMgr() = default;
    // Saves in `dataFolder`.
    explicit ArchiveMgr(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

    // The data folder followed by kSaveFile.
    std::string savePath() const;

    // Replaces the save file with `gameStatus` (see WriteFile). Throws std::system_error
    // naming the file when it cannot be written; the previous file then stays as it was.
    void SaveGame(const GameStatus& gameStatus);

    // Reads the save file, or else its backup, and raises LocalLoadSuccessful with the record;
    // raises LocalLoadFail when neither exists or neither can be read. Both are raised before
    // it returns; an unset callback is skipped.
    LoadResult LoadGame();

    // The record in a save file. Throws std::runtime_error naming the file and the problem
    // (including the stream offset for damaged content); std::system_error with ENOENT when the
    // file does not exist.
    static GameStatus ReadFile(const std::string& path);
    // Writes a save file through a temporary file flushed to disk and renamed over `path`,
    // keeping the file it replaces as `path` + ".bak".
    static void WriteFile(const std::string& path, const GameStatus& gameStatus);

private:
    std::optional<std::string> dataFolder_;
};

}  // namespace harbour
