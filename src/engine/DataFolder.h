#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace harbour::engine {

// Raised when the persistent data folder cannot be created or written; the message names
// the folder and the reason.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when another process holds the data folder's lock.
class DataFolderLockedError : public DataFolderError {
public:
    using DataFolderError::DataFolderError;
};

// The app's persistent data folder, where the save file and the log live. Chosen in this
// order: SetOverride (the app's --data-dir), $HARBOUR_DATA_DIR, $XDG_DATA_HOME/harbour-town,
// $HOME/.local/share/harbour-town.
class DataFolder {
public:
    // The lock file that Lock() holds in the folder.
    static constexpr const char* kLockFile = "harbour.lock";

    // The folder, created when missing and checked writable; throws DataFolderError.
    static std::filesystem::path Path();
    // Path() as text without a trailing separator, ready for appending "/file".
    static std::string persistentDataPath();
    // The folder that Path() would use, without touching the disk; throws DataFolderError
    // when neither an override nor a home folder is known.
    static std::filesystem::path Resolve();
    static void SetOverride(std::filesystem::path folder);
    // Takes `folder`'s lock for the life of the process (the system releases it when the
    // process ends, by a crash too), so that no second game plays on the same save. Taking it
    // again is a no-op; taking another folder's lets the first go. Throws
    // DataFolderLockedError while another process holds it, DataFolderError when the lock
    // file cannot be made.
    static void Lock(const std::filesystem::path& folder);
    static void ClearOverride();
};

}  // namespace harbour::engine
