/*
 * Runs the boot: Start hands a new ArchiveMgr to the GameMgr and then loads the configuration, the
 * layout and the save, in that order, because the later steps ask whether a configuration is
 * there. Each load that succeeds raises _progress; Update moves the bar towards _progress / _total
 * and opens the town when it is nearly full, so a failed load holds the game back without any
 * further flag. A damaged save goes through Offer, and Choose then continues with LoadSave or
 * LoadFail.
 */
#include "core/LoadGameData.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "config/ConfigError.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/LoadJson.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"

namespace harbour {

namespace {

constexpr const char* kLoadingConfig = engine::N_("Loading the game configuration");
constexpr const char* kConfigLoaded = engine::N_("Game loaded");
constexpr const char* kConfigFailed = engine::N_("Loading the game configuration failed");
constexpr const char* kLayoutFailed = engine::N_("Loading the town layout failed");
// TRANSLATORS: the loading screen's last step: loading has finished
constexpr const char* kDone = engine::N_("Done");
constexpr const char* kSaveKeptAside = engine::N_("Your save could not be read; it was kept aside.");
constexpr const char* kSaveNotOpened = engine::N_("Your save cannot be opened, so nothing was changed: {0}");
// TRANSLATORS: a choice on the loading screen when the save cannot be read: {0} is when the backup
// was written, {1} its coins
constexpr const char* kPlayBackup = engine::N_("Play the save of {0} ({1} coins)");
constexpr const char* kNewGameBesideFiles = engine::N_("Start a new game (every file is kept)");

// "2024-06-10 06:13 UTC" for a time stamp.
std::string UtcTime(double stamp) {
    // A negative stamp counts as 0 and shows as 1970-01-01 00:00 UTC.
    const auto seconds = static_cast<std::time_t>(std::max(stamp, 0.0));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// The first error for the screen; the log has them all.
std::string ScreenSummary(const ConfigError& error) {
    const auto& issues = error.issues();
    const auto first =
        std::find_if(issues.begin(), issues.end(), [](const ConfigIssue& i) { return i.isError(); });
    // With no issue marked as an error the exception's whole text is shown. Otherwise warnings are
    // left out of the count: three errors and two warnings give the first error and "(and 2 more,
    // see the log)".
    if (first == issues.end()) return error.what();
    const auto errors =
        std::count_if(issues.begin(), issues.end(), [](const ConfigIssue& i) { return i.isError(); });
    std::string summary = first->ToString();
    // TRANSLATORS: follows the first of several problems with the configuration; {0} is how many more
    if (errors > 1) summary += engine::TrFormat(" (and {0} more, see the log)", errors - 1);
    return summary;
}

}  // namespace

void LoadGameData::Start() {
    _runtimeCheck.Start(RuntimeCheck::DefaultPlaces());

    auto archiveMgr = std::make_unique<ArchiveMgr>();
    // Taken before the move: the GameMgr then owns the object, and the reference and _archive go
    // on pointing at it.
    ArchiveMgr& archive = *archiveMgr;
    _archive = &archive;
    GameMgr::Instance().SetArchiveMgr(std::move(archiveMgr));
    LoadGameConfig();
    LoadLayout();
    LoadSave(archive);
}

void LoadGameData::LoadSave(ArchiveMgr& archiveMgr) {
    // The save is loaded once; the handlers leave with this behaviour's start.
    archiveMgr.LocalLoadSuccessful = [this](GameStatus gameStatus) { LoadArchive(std::move(gameStatus)); };
    archiveMgr.LocalLoadFail = [this] { LoadFail(); };
    // Clears the handlers on every way out, early return and exceptions included, since they
    // capture this.
    struct Unsubscribe {
        ArchiveMgr& archiveMgr;
        ~Unsubscribe() {
            archiveMgr.LocalLoadSuccessful = nullptr;
            archiveMgr.LocalLoadFail = nullptr;
        }
    } unsubscribe{archiveMgr};

    GameMgr& gameMgr = GameMgr::Instance();
    try {
        // The folder is locked before the save is touched. If the lock is refused, no save is
        // loaded, _progress stays behind and the town does not open.
        engine::DataFolder::Lock(engine::DataFolder::Path());
    } catch (const engine::DataFolderLockedError& error) {
        engine::Log::Error("{}", error.what());
        bug->text = error.what();
        return;
    } catch (const engine::DataFolderError&) {
        // Reported below, where the save needs the folder.
    }
    try {
        const ArchiveMgr::LoadResult result =
            archiveMgr.LoadGame(gameMgr.hasGameConfig() ? &gameMgr.gameConfig() : nullptr);
        // A damaged save starts nothing by itself; the player decides in Offer. Other outcomes
        // with a message only add a line.
        if (result.outcome == ArchiveMgr::LoadOutcome::Damaged) {
            Offer(result);
        } else if (!result.message.empty()) {
            AddStatusLine(engine::Tr(result.message));
            gameMgr.SetNotice(result.message);  // the boot screen shows it only briefly
        }
    } catch (const SaveAccessError& error) {
        engine::Log::Error("the save cannot be opened: {}", error.what());
        bug->text = engine::TrFormat(kSaveNotOpened, error.what());
    } catch (const std::exception& error) {
        engine::Log::Error("the save cannot be loaded or written: {}", error.what());
        bug->text = engine::TrFormat("Your progress cannot be saved: {0}", error.what());
    }
}

void LoadGameData::Offer(const ArchiveMgr::LoadResult& result) {
    GameMgr& gameMgr = GameMgr::Instance();
    AddStatusLine(engine::Tr(gameMgr.hasGameConfig() ? result.message : kSaveKeptAside));
    for (const std::string& problem : result.unreadable) AddStatusLine(problem);
    if (!gameMgr.hasGameConfig()) return;  // nothing can be played without it
    for (const ArchiveMgr::Backup& backup : _archive->Choices(&gameMgr.gameConfig())) {
        // When it was last played, or else written (a save from the tutorial has no quit time).
        double played = backup.status->quitAppTime;
        std::error_code error;
        const auto written = std::filesystem::last_write_time(backup.path, error);
        // Written this way round the test also catches a NaN quit time. If the file's time cannot
        // be read either, the stamp stays as it is.
        if (!(played > 0) && !error) {
            // The file's age against the wall clock: every standard library has both clocks' now().
            const auto age = std::filesystem::file_time_type::clock::now() - written;
            // The file clock may have another epoch than the system clock, so only the difference
            // is carried over: a file written 3600 s ago gets the present time less 3600 s.
            played = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch() - age)
                         .count();
        }
        _choices.push_back(
            {backup.number, engine::TrFormat(kPlayBackup, UtcTime(played),
                                             NumberUnit::NumUnitString(backup.status->Coin, 2))});
    }
    // Number 0 marks the new game, and Choose tells it from a backup by that alone; it comes last.
    _choices.push_back({0, engine::Tr(kNewGameBesideFiles)});
    if (OfferChoices) OfferChoices(_choices);
}

void LoadGameData::Choose(size_t index) {
    if (index >= _choices.size()) return;
    const int backup = _choices[index].backup;
    // Cleared before acting, so a second call finds no index in range and does nothing. The number
    // was copied out first. LoadSave can fill the list again if the restored backup turns out
    // damaged too.
    _choices.clear();
    if (backup == 0) {
        engine::Log::Info("the player starts a new game beside the files that could not be read");
        LoadFail();
        return;
    }
    try {
        _archive->RestoreBackup(backup);
        engine::Log::Info("the player plays backup {}", backup);
        LoadSave(*_archive);
    } catch (const std::exception& error) {
        engine::Log::Error("backup {} cannot be played: {}", backup, error.what());
        bug->text = engine::TrFormat("Your progress cannot be saved: {0}", error.what());
    }
}

void LoadGameData::Update() {
    const float target = static_cast<float>(_progress) / static_cast<float>(_total);
    const float value = progressSlide->value();
    const float step = engine::Time::deltaTime();
    // The bar moves by at most the elapsed seconds per frame, so going from 0 to 1 takes about a
    // second, and it stops on the target instead of passing it. With a layout to load _total is 3:
    // three loads give 1, two give 0.67, which never reaches kOpenAt.
    progressSlide->SetValue(value < target ? std::min(value + step, target) : std::max(value - step, target));
    if (progressSlide->value() < kOpenAt) return;
    // The status follows the bar: the first line says the game is loaded once the bar is full.
    const std::string loading = engine::Tr(kLoadingConfig);
    // Only the leading words are swapped, so lines added below them, such as a notice about the
    // save, remain.
    if (configLoaded_ && bug->text.starts_with(loading))
        bug->text = engine::Tr(kConfigLoaded) + bug->text.substr(loading.size());
    StartCoroutine(GameMgr::Instance().OpenScene(scene()));
    if (pregress != nullptr) pregress->text = engine::Tr(kDone);
    // Disabling the behaviour keeps later frames from opening the scene a second time.
    SetEnabled(false);
}

void LoadGameData::LoadGameConfig() {
    // Replaces the whole status text, so it has to run before anything adds lines.
    bug->text = engine::Tr(kLoadingConfig);
    try {
        if (std::optional<GameConfig> config = LoadJson::GetGameConfig(ConfigDataFileName)) {
            configLoaded_ = true;
            GameMgr::Instance().SetGameConfig(std::move(*config));
            ++_progress;
        } else {
            bug->text = engine::Tr(kConfigFailed);
            engine::Log::Error("no configuration resource {} in the assets folder {}", ConfigDataFileName,
                               engine::Resources::AssetsRoot().string());
        }
    } catch (const ConfigError& error) {
        bug->text = engine::Tr(kConfigFailed) + "\n" + ConfigDataFileName + ": " + ScreenSummary(error);
        engine::Log::Error("configuration {} in the assets folder {} is not usable: {}", ConfigDataFileName,
                           engine::Resources::AssetsRoot().string(), error.what());
    }
    ShowProgress();
}

void LoadGameData::LoadLayout() {
    if (!LoadTownLayout) return;
    // Raised before the attempt, so that a layout that throws leaves the bar short of full.
    // Without a loader _total stays 2.
    ++_total;
    try {
        LoadTownLayout();
        ++_progress;
    } catch (const std::exception& error) {
        const std::string message =
            engine::Tr(kLayoutFailed) + "\n" + TownLayoutFileName + ": " + error.what();
        // Below the configuration's failure, when there is one.
        if (GameMgr::Instance().hasGameConfig()) {
            bug->text = message;
        } else {
            AddStatusLine(message);
        }
        engine::Log::Error("town layout {} in the assets folder {} is not usable: {}", TownLayoutFileName,
                           engine::Resources::AssetsRoot().string(), error.what());
    }
    ShowProgress();
}

void LoadGameData::LoadArchive(GameStatus gameStatus) {
    GameMgr::Instance().SetGameStatus(std::move(gameStatus));
    // Counted once the GameMgr holds the status, so the bar cannot fill before the town has a
    // state to use.
    ++_progress;
    ShowProgress();
}

void LoadGameData::LoadFail() {
    GameMgr& gameMgr = GameMgr::Instance();
    if (!gameMgr.hasGameConfig()) {
        engine::Log::Error("no new game can be started without the configuration");
        return;
    }
    gameMgr.LoadInitSave();
    // Reached only if LoadInitSave returned; an exception leaves the count unchanged.
    ++_progress;
    ShowProgress();
}

void LoadGameData::ShowProgress() {
    if (pregress != nullptr) pregress->text = std::to_string(_progress);
}

void LoadGameData::AddStatusLine(const std::string& line) {
    // The line break comes first, which leaves the opening line at the front, where Update looks
    // for it.
    bug->text += "\n" + line;
}

}  // namespace harbour
