/*
 * Turns the game state into save files and back, and keeps enough older copies to survive a crash
 * or a damaged file. A save is serialised on the calling thread by Prepare, then Perform replaces
 * the file, either on that same thread or on a worker fed through the one-slot pending_. The flag
 * writing_, guarded by mutex_ and signalled through changed_, is the right to write: it is claimed
 * before Perform and given back by Finish with the outcome. Loading tries the save, a leftover
 * temporary file and the backup, and what the save held beyond the configuration stays in held_,
 * to be merged into later saves.
 */
#include "core/ArchiveMgr.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <variant>

#include "config/ConfigLimits.h"
#include "core/GameStatusCheck.h"
#include "core/GameStatusFormat.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/NrbfError.h"
#include "engine/Threads.h"
#include "engine/Translation.h"

namespace harbour {
namespace {

constexpr const char* kBackupSuffix = ".bak";
// The largest coin the save writes (about 3.33 bits a digit) and the rest of the record fit
// well within what the load reads.
static_assert(ArchiveMgr::kMaxSaveBytes > size_t{ConfigLimits::kMaxDecimalDigits} / 2 + (size_t{64} << 10));
constexpr const char* kRestoredMessage =
    engine::N_("Your latest save could not be read; the previous save was restored.");
constexpr const char* kDamagedMessage =
    engine::N_("Your save could not be read; it was kept aside and nothing was started over it.");
constexpr const char* kReplacedSuffix = ".replaced";
constexpr const char* kNewerMessage = engine::N_(
    "Your save comes from a newer version of the game; what this version does not know is left out.");

// A record read and range-checked, with what it held beyond the configuration.
struct Readable {
    // The state as GameStatusCheck::Check left it; this is what the game receives, while held goes
    // to held_ for later saves.
    GameStatus status;
    GameStatus held;
    bool fromNewerGame = false;  // it had members or a version this game does not know
};
struct Missing {};
// Covers damaged content, values out of range and a file over the size limit. The reason ends up
// in the log and in LoadResult::unreadable.
struct Unreadable {
    std::string reason;
};
using Attempt = std::variant<Readable, Missing, Unreadable>;

// The record in a file, range-checked. A file that cannot be opened throws SaveAccessError.
Attempt TryRead(const std::string& path, const GameConfig* config) {
    // The outer handlers sort failures into three: a file that does not exist, a file whose
    // contents are bad, and a file that could not be accessed at all. The last one throws, because
    // treating it as damaged would move a possibly good save aside.
    try {
        GameStatusFormat::ReadNotes notes;
        GameStatus status = ArchiveMgr::ReadFile(path, &notes);
        try {
            GameStatus held = GameStatusCheck::Check(status, config, engine::Clock::Now());
            for (const std::string& member : notes.missing) {
                engine::Log::Info(
                    "save \"{}\" has no {} (it comes from before it existed); a new game's value "
                    "is used",
                    path, member);
            }
            for (const std::string& member : notes.unknown) {
                engine::Log::Warning(
                    "save \"{}\" has {}, which this version of the game does not know; ignored", path,
                    member);
            }
            // Either sign is enough: an unknown member can appear without a raised version, and a
            // raised version without an unknown member.
            const bool newer = !notes.unknown.empty() || notes.version > kSaveFormatVersion;
            if (notes.version > kSaveFormatVersion) {
                engine::Log::Warning("save \"{}\" is of format version {}, newer than this game's {}", path,
                                     notes.version, kSaveFormatVersion);
            }
            return Readable{std::move(status), std::move(held), newer};
        } catch (const GameStatusRangeError& e) {
            return Unreadable{"save file \"" + path + "\" is damaged: " + e.what()};
        }
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::no_such_file_or_directory) return Missing{};
        // Too large is a fact about the contents, not about access, so the file counts as damaged
        // and may be moved aside.
        if (e.code() == std::errc::file_too_large) return Unreadable{e.what()};
        throw SaveAccessError(e.what());
    } catch (const std::exception& e) {
        return Unreadable{e.what()};
    }
}

// "20240610T061523Z" for the wall clock's now.
std::string TimeStamp() {
    // Rounded down explicitly, as the bare cast would round toward zero for a time before 1970.
    const auto seconds = static_cast<std::time_t>(std::floor(engine::Clock::Now()));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames a file that cannot be read to "<path>.damaged-<time stamp>[-n]" so that no later
// save replaces it.
void MoveAside(const std::string& path, const std::string& reason) {
    // The stamp has a resolution of one second, so two files set aside within the same second need
    // UnusedPath to give them different names.
    const std::string target = engine::DurableFile::UnusedPath(path + ".damaged-" + TimeStamp()).string();
    try {
        engine::DurableFile::Rename(path, target);
        engine::Log::Error("{}; kept aside as {}", reason, target);
    } catch (const std::system_error& e) {
        // A failed move is only logged, so loading goes on and the damaged file stays where it
        // was.
        engine::Log::Error("{}; it cannot be moved aside: {}", reason, e.what());
    }
}

// Whether the file at `newer` was written no earlier than the one at `older`.
bool NotOlder(const std::string& newer, const std::string& older) {
    // The two failures lean opposite ways: with no time for `newer` the answer is false, with no
    // time for `older` it is true.
    std::error_code error;
    const auto newTime = std::filesystem::last_write_time(newer, error);
    if (error) return false;
    const auto oldTime = std::filesystem::last_write_time(older, error);
    return error || newTime >= oldTime;
}

// These numbers are one less than those of ListBackups: ".1" is backup 2 there.
std::string SessionBackupPath(const std::string& path, int number) {
    return path + "." + std::to_string(number);
}

// Looks at the link itself, so a symbolic link with no target still counts as existing. A status
// that cannot be read counts as absent.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::string ArchiveMgr::savePath() const {
    return (dataFolder_ ? *dataFolder_ : engine::DataFolder::persistentDataPath()) + kSaveFile;
}

ArchiveMgr::ArchiveMgr() = default;

ArchiveMgr::ArchiveMgr(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

// The flag is set under the mutex so that the worker cannot miss it between testing its condition
// and going to sleep. Work prefers a pending save to stopping, so the join returns only after that
// save has been tried.
ArchiveMgr::~ArchiveMgr() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

// Shared by Prepare, which has already fitted the coin, and WriteFile, where this check is what
// refuses one that is too long.
ArchiveMgr::Write ArchiveMgr::Serialise(const std::string& path, const GameStatus& gameStatus) {
    // Never a file that the load would refuse.
    GameStatusCheck::CheckCoin(gameStatus.Coin);
    return {path, GameStatusFormat::Write(gameStatus)};
}

// Works on a copy, so the caller's state keeps its lowered values and its full coin. A failure
// here comes before writing_ is claimed, so it sets problem_ itself instead of going through
// Finish.
ArchiveMgr::Write ArchiveMgr::Prepare(const GameStatus& gameStatus) {
    try {
        GameStatus saved = gameStatus;
        {
            const std::lock_guard lock(mutex_);
            GameStatusCheck::RaiseToHeld(saved, held_);
        }
        // Comes after RaiseToHeld so that the coin being fitted is the one that will be written.
        if (GameStatusCheck::FitCoin(saved.Coin)) {
            engine::Log::Warning("save: the coins have more than {} digits; saved as the most the save holds",
                                 ConfigLimits::kMaxDecimalDigits);
        }
        return Serialise(savePath(), saved);
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex_);
        problem_ = error.what();
        throw;
    }
}

void ArchiveMgr::SaveGame(const GameStatus& gameStatus) {
    const Write write = Prepare(gameStatus);
    {
        std::unique_lock lock(mutex_);
        pending_.reset();  // this save is newer
        // Waiting releases the mutex, which lets a worker in the middle of a write reach Finish.
        changed_.wait(lock, [this] { return !writing_; });
        // Claimed under the same lock that saw it free; otherwise the worker could claim it too
        // and both would write the same file.
        writing_ = true;
    }
    try {
        Perform(write);
    } catch (const std::exception& error) {
        // Without this writing_ would stay true, and the next save, Flush and the worker would
        // wait for ever.
        Finish(error.what());
        throw;
    } catch (...) {  // the right to write is given up on every way out
        Finish("unknown error");
        throw;
    }
    Finish({});
}

void ArchiveMgr::SaveGameInBackground(const GameStatus& gameStatus) {
    Write write = Prepare(gameStatus);
    // Without threads the write happens here, before returning. Its failure is still only logged
    // and kept in problem_, as with the worker; only Prepare can throw to the caller.
    if constexpr (!engine::kThreads) {
        {
            std::unique_lock lock(mutex_);
            writing_ = true;
        }
        Finish(PerformLogged(write));
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(write);
        // The worker starts with the first background save. It blocks on the mutex held here, so
        // it first looks at pending_ once the save is in place.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    // All waiters are woken because the worker, SaveGame and Flush share this condition variable
    // with different conditions; waking just one could pick a thread that cannot proceed.
    changed_.notify_all();
}

void ArchiveMgr::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A pending save waits for the write in progress; stopping waits only for that.
        changed_.wait(lock, [this] { return pending_ ? !writing_ : stop_; });
        if (!pending_) return;  // stopping, with nothing left to write
        const Write write = std::move(*pending_);
        // Moving out of the value leaves the optional engaged, so without the reset the same slot
        // would be written again. Clearing it and setting writing_ under one lock also leaves no
        // moment when Flush could see neither.
        pending_.reset();
        writing_ = true;
        // Perform and Finish lock the mutex themselves, and the game must be able to hand over the
        // next save while the disk is busy.
        lock.unlock();
        Finish(PerformLogged(write));
        lock.lock();
    }
}

// An empty result means success; Finish stores it as it is, which clears the previous problem.
std::string ArchiveMgr::PerformLogged(const Write& write) {
    std::string problem;
    try {
        Perform(write);
    } catch (const std::exception& error) {
        problem = error.what();
    } catch (...) {  // nothing may escape the worker
        problem = "unknown error";
    }
    if (!problem.empty()) engine::Log::Error("the game cannot be saved: {}", problem);
    return problem;
}

void ArchiveMgr::Perform(const Write& write) {
    bool rotate = false;
    {
        const std::lock_guard lock(mutex_);
        // Takes the request and clears it in one step, so a KeepSessionBackup() called during the
        // write is kept for the next save.
        std::swap(rotate, keepSession_);
    }
    // Asked before Replace, since afterwards the file exists in either case. With no earlier file
    // the request is used up and nothing rotates, as any ".bak" present is not what this save
    // replaced.
    const bool replacing = Exists(write.path);
    try {
        engine::DurableFile::Replace(write.path, write.bytes, write.path + kBackupSuffix);
    } catch (...) {
        if (rotate) KeepSessionBackup();  // nothing was rotated: the next save does it
        throw;
    }
    // Once per start, after the first save that succeeds: the file it replaced is now the
    // backup, and it is the save this session started from.
    if (!rotate || !replacing) return;
    // The new save is already in place, so a failed rotation is logged and does not make the save
    // fail.
    try {
        RotateSessionBackups(write.path);
    } catch (const std::exception& error) {
        engine::Log::Error("the save this session started from is not kept among the session backups: {}",
                           error.what());
    }
}

void ArchiveMgr::Finish(std::string problem) {
    {
        const std::lock_guard lock(mutex_);
        writing_ = false;
        problem_ = std::move(problem);
    }
    changed_.notify_all();
}

void ArchiveMgr::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::string ArchiveMgr::lastProblem() const {
    const std::lock_guard lock(mutex_);
    return problem_;
}

void ArchiveMgr::KeepSessionBackup() {
    const std::lock_guard lock(mutex_);
    keepSession_ = true;
}

// Works from the oldest down so that no file is renamed onto one still to be moved: with three
// backups, 2 becomes 3, then 1 becomes 2, then the backup is copied to 1. It is copied rather than
// renamed so that the ".bak" LoadGame falls back on remains.
void ArchiveMgr::RotateSessionBackups(const std::string& path) {
    // Each step renames one whole file, so a crash between them loses no save but the oldest.
    for (int number = kSessionBackups - 1; number >= 1; --number) {
        const std::string from = SessionBackupPath(path, number);
        if (Exists(from)) engine::DurableFile::Rename(from, SessionBackupPath(path, number + 1));
    }
    engine::DurableFile::Duplicate(path + kBackupSuffix, SessionBackupPath(path, 1));
}

void ArchiveMgr::ForgetHeldValues() {
    const std::lock_guard lock(mutex_);
    held_ = GameStatus{};
}

ArchiveMgr::LoadResult ArchiveMgr::LoadGame(const GameConfig* config) {
    const std::string path = savePath();
    const std::string backup = path + kBackupSuffix;
    const std::string temporary = engine::DurableFile::TemporaryOf(path).string();
    // held_ is stored before the callback so that a save made from it already includes those
    // values. The callback runs with the mutex released, because saving locks it again.
    const auto succeed = [this](Readable& read) {
        {
            const std::lock_guard lock(mutex_);
            held_ = std::move(read.held);
        }
        if (LocalLoadSuccessful) LocalLoadSuccessful(std::move(read.status));
    };

    Attempt save = TryRead(path, config);
    Attempt inFlight = Missing{};
    try {
        inFlight = TryRead(temporary, config);
    } catch (const SaveAccessError&) {
        // A temporary file that cannot be read is left for the next save to replace.
    }
    // A crash after the temporary file was flushed and before it was renamed leaves it whole.
    if (auto* read = std::get_if<Readable>(&inFlight);
        read && (!std::holds_alternative<Readable>(save) || NotOlder(temporary, path))) {
        // Must come before Promote, which puts the temporary file at this path; the damaged bytes
        // are kept under their own name.
        if (const auto* damaged = std::get_if<Unreadable>(&save)) MoveAside(path, damaged->reason);
        engine::DurableFile::Promote(temporary, path, backup);
        engine::Log::Warning("recovered the save that was being written when the game stopped");
        succeed(*read);
        return {LoadOutcome::Loaded, read->fromNewerGame ? kNewerMessage : "", {}};
    }
    if (auto* read = std::get_if<Readable>(&save)) {
        succeed(*read);
        return {LoadOutcome::Loaded, read->fromNewerGame ? kNewerMessage : "", {}};
    }
    LoadResult result;
    // A missing save leaves no entry here, so the result lists only files that exist but could not
    // be used.
    if (const auto* damaged = std::get_if<Unreadable>(&save)) {
        MoveAside(path, damaged->reason);
        result.unreadable.push_back(damaged->reason);
    }

    Attempt previous = TryRead(backup, config);
    if (auto* read = std::get_if<Readable>(&previous)) {
        // Only the state is handed over; the save file itself is not rewritten here and comes back
        // with the next save.
        engine::Log::Warning("restored the backup {} of the save file", backup);
        succeed(*read);
        return {LoadOutcome::RestoredBackup, kRestoredMessage, {}};
    }
    // Both must be missing to count as a first start. A damaged save with no backup goes on to
    // Damaged, so a new game does not silently begin.
    if (std::holds_alternative<Missing>(save) && std::holds_alternative<Missing>(previous)) {
        if (LocalLoadFail) LocalLoadFail();
        return {LoadOutcome::NoSave, {}, {}};
    }
    if (const auto* damaged = std::get_if<Unreadable>(&previous)) {
        MoveAside(backup, damaged->reason);
        result.unreadable.push_back(damaged->reason);
    }
    // Nothing is started over the player's files: the caller offers Choices().
    result.outcome = LoadOutcome::Damaged;
    result.message = kDamagedMessage;
    return result;
}

// Returns an entry for each number, readable or not, in order, because RestoreBackup finds number
// n at index n - 1. With three session backups, 1 is ".bak", 2 to 4 are ".1" to ".3" and 5 is
// ".replaced". Ranges are not checked here; Choices does that.
std::vector<ArchiveMgr::Backup> ArchiveMgr::ListBackups() const {
    const std::string path = savePath();
    std::vector<Backup> backups;
    for (int number = 1; number <= kBackupCount; ++number) {
        Backup backup{number,
                      number == 1           ? path + kBackupSuffix
                      : number == kReplaced ? path + kReplacedSuffix
                                            : SessionBackupPath(path, number - 1),
                      {},
                      {}};
        try {
            backup.status = ReadFile(backup.path);
        } catch (const std::system_error& e) {
            backup.problem = e.code() == std::errc::no_such_file_or_directory ? "none" : e.what();
        } catch (const std::exception& e) {
            backup.problem = e.what();
        }
        backups.push_back(std::move(backup));
    }
    return backups;
}

std::vector<ArchiveMgr::Backup> ArchiveMgr::Choices(const GameConfig* config) const {
    std::vector<std::pair<std::filesystem::file_time_type, Backup>> readable;
    for (Backup& backup : ListBackups()) {
        if (!backup.status) continue;
        try {
            // Check may change the record it is given, so it gets a copy and the entry keeps the
            // values as read.
            GameStatus checked = *backup.status;
            GameStatusCheck::Check(checked, config, engine::Clock::Now());
        } catch (const GameStatusRangeError&) {
            continue;
        }
        std::error_code error;
        const auto written = std::filesystem::last_write_time(backup.path, error);
        // A file whose time cannot be read is still offered, but sorts last.
        readable.emplace_back(error ? std::filesystem::file_time_type::min() : written, std::move(backup));
    }
    // Stable, so files with equal times stay in the order of their numbers.
    std::stable_sort(readable.begin(), readable.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Backup> choices;
    for (auto& [written, backup] : readable) choices.push_back(std::move(backup));
    return choices;
}

// The chosen record is already in memory before any file changes. That matters for backups 1 and
// 5: the steps below overwrite ".bak" and ".replaced", the very files those were read from.
std::string ArchiveMgr::RestoreBackup(int number) {
    const std::vector<Backup> backups = ListBackups();
    if (number < 1 || number > static_cast<int>(backups.size())) {
        throw std::runtime_error("there is no backup " + std::to_string(number) + " (1 to " +
                                 std::to_string(backups.size()) + ")");
    }
    const Backup& chosen = backups[static_cast<size_t>(number - 1)];
    if (!chosen.status) {
        throw std::runtime_error("backup " + std::to_string(number) + " (" + chosen.path +
                                 ") cannot be restored: " + chosen.problem);
    }
    // The save it replaces is kept apart from the rotating files until the next restore.
    const std::string path = savePath();
    std::string kept;
    if (Exists(path)) {
        kept = path + kReplacedSuffix;
        // A copy, not a rename, so the current save is still in place if the write below fails.
        engine::DurableFile::Duplicate(path, kept);
    }
    WriteFile(path, *chosen.status);
    return kept;
}

// Once removed, backup 5 is listed with the problem "none". A removal that fails throws
// std::filesystem::filesystem_error.
bool ArchiveMgr::ConfirmRestore() {
    const std::string kept = savePath() + kReplacedSuffix;
    if (!Exists(kept)) return false;
    std::filesystem::remove(kept);
    return true;
}

GameStatus ArchiveMgr::ReadFile(const std::string& path, GameStatusFormat::ReadNotes* notes) {
    const auto bytes = engine::DurableFile::Read(path, kMaxSaveBytes);
    if (!bytes) {
        // An absent file becomes an exception with this code, which TryRead and ListBackups test
        // to tell missing from unreadable.
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "save file \"" + path + "\"");
    }
    try {
        return GameStatusFormat::Read(*bytes, notes);
    } catch (const engine::NrbfError& e) {
        // Rethrown as a plain runtime_error, which callers take as bad contents, unlike the
        // system_error of a file that could not be opened.
        throw std::runtime_error("save file \"" + path + "\" is damaged: " + e.what());
    }
}

void ArchiveMgr::WriteFile(const std::string& path, const GameStatus& gameStatus) {
    // Serialised completely before Replace, so a refused coin leaves both the save and its backup
    // untouched.
    const Write write = Serialise(path, gameStatus);
    engine::DurableFile::Replace(path, write.bytes, path + kBackupSuffix);
}

}  // namespace harbour
