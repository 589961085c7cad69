#include "core/ArchiveMgr.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <variant>

#include "core/GameStatusFormat.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/NrbfError.h"

namespace harbour {
namespace {

constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kRestoredMessage =
    "Your latest save could not be read; the previous save was restored.";
constexpr const char* kDamagedMessage =
    "Your save could not be read; it was kept aside and a new game was started.";

struct Missing {};
struct Unreadable {
    std::string reason;
};
using Attempt = std::variant<GameStatus, Missing, Unreadable>;

Attempt TryRead(const std::string& path) {
    try {
        return ArchiveMgr::ReadFile(path);
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::no_such_file_or_directory) return Missing{};
        return Unreadable{e.what()};
    } catch (const std::exception& e) {
        return Unreadable{e.what()};
    }
}

// "20240610T061523Z" for the wall clock's now.
std::string TimeStamp() {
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
    const std::string stem = path + ".damaged-" + TimeStamp();
    std::string target = stem;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error) && n < 1000; ++n)
        target = stem + "-" + std::to_string(n);
    std::filesystem::rename(path, target, error);
    if (error) {
        engine::Log::Error("{}; it cannot be moved aside: {}", reason, error.message());
    } else {
        engine::Log::Error("{}; kept aside as {}", reason, target);
    }
}

}  // namespace

std::string ArchiveMgr::savePath() const {
    return (dataFolder_ ? *dataFolder_ : engine::DataFolder::persistentDataPath()) + kSaveFile;
}

void ArchiveMgr::SaveGame(const GameStatus& gameStatus) {
    WriteFile(savePath(), gameStatus);
}

ArchiveMgr::LoadResult ArchiveMgr::LoadGame() {
    const std::string path = savePath();
    const std::string backup = path + kBackupSuffix;
    const auto succeed = [this](GameStatus status) {
        if (LocalLoadSuccessful) LocalLoadSuccessful(std::move(status));
    };
    const auto fail = [this] {
        if (LocalLoadFail) LocalLoadFail();
    };

    Attempt save = TryRead(path);
    if (auto* status = std::get_if<GameStatus>(&save)) {
        succeed(std::move(*status));
        return {LoadOutcome::Loaded, {}};
    }
    if (const auto* damaged = std::get_if<Unreadable>(&save)) MoveAside(path, damaged->reason);

    Attempt previous = TryRead(backup);
    if (auto* status = std::get_if<GameStatus>(&previous)) {
        engine::Log::Warning("restored the backup {} of the save file", backup);
        succeed(std::move(*status));
        return {LoadOutcome::RestoredBackup, kRestoredMessage};
    }
    if (std::holds_alternative<Missing>(save) && std::holds_alternative<Missing>(previous)) {
        fail();
        return {LoadOutcome::NoSave, {}};
    }
    if (const auto* damaged = std::get_if<Unreadable>(&previous)) MoveAside(backup, damaged->reason);
    fail();
    return {LoadOutcome::Damaged, kDamagedMessage};
}

GameStatus ArchiveMgr::ReadFile(const std::string& path) {
    const auto bytes = engine::DurableFile::Read(path, kMaxSaveBytes);
    if (!bytes) {
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "save file \"" + path + "\"");
    }
    try {
        return GameStatusFormat::Read(*bytes);
    } catch (const engine::NrbfError& e) {
        throw std::runtime_error("save file \"" + path + "\" is damaged: " + e.what());
    }
}

void ArchiveMgr::WriteFile(const std::string& path, const GameStatus& gameStatus) {
    engine::DurableFile::Replace(path, GameStatusFormat::Write(gameStatus), path + kBackupSuffix);
}

}  // namespace harbour
