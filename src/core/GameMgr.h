#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/GameConfig.h"
#include "config/ShopType.h"
#include "core/GameStatus.h"
#include "core/ShopStatus.h"
#include "engine/Routine.h"
#include "numbers/BigDecimal.h"

namespace harbour {

namespace engine {
class Scene;
}

class ArchiveMgr;

// The one object that outlives every scene: the live game state, the configuration and the save
// manager. Created on first use and never destroyed. It only stores: callers check balances.
// Start-up sets the save manager, the configuration and the live state; reaching one of them
// before it is set throws std::logic_error, so that nothing saves or plays an empty state.
class GameMgr {
public:
    // The scene that start-up opens.
    static constexpr const char* kTownScene = "CompleteTown";
    // The daily window of the double-income claims, from the day's first claim.
    static constexpr double kOnlineWindowSeconds = 86400;

    GameMgr(const GameMgr&) = delete;
    GameMgr& operator=(const GameMgr&) = delete;

    static GameMgr& Instance();
    // Forgets the state, the configuration and the save manager, as at the start of the process.
    static void Unload();

    // The live record itself.
    GameStatus& gameStatus();
    const GameStatus& gameStatus() const;
    const GameConfig& gameConfig() const;
    bool hasGameStatus() const { return _gameStatus.has_value(); }
    bool hasGameConfig() const { return _gameConfig.has_value(); }

    // Makes a stored state the live record and counts the load in its gameTimes (which stays
    // at its largest value rather than wrap).
    void SetGameStatus(GameStatus status);
    void SetArchiveMgr(std::unique_ptr<ArchiveMgr> archiveMgr);
    void SetGameConfig(GameConfig gameConfig);

    // Views of the live record.
    BigDecimal coin() const { return gameStatus().Coin; }
    int32_t diamond() const { return gameStatus().diamond; }
    int32_t level() const { return gameStatus().Level; }
    double quickAppTime() const { return gameStatus().quitAppTime; }
    int32_t onlineVideoTimes() const { return gameStatus().todayGetOnlineTimes; }
    int32_t taskLevel() const { return gameStatus().taskLevel; }
    int32_t takeoutCount() const { return gameStatus().takeOutCount; }
    int32_t serveCustomerCount() const { return gameStatus().serveCustomerCount; }
    int32_t newPlayerTeachLevel() const { return gameStatus().newPlayerTeachLevel; }
    int32_t newPlayerProccess() const { return gameStatus().newPlayerProccess; }
    int32_t gameTimes() const { return gameStatus().gameTimes; }
    // Double income runs while its end is strictly later than now.
    bool isdoubleOnline() const;

    // A copy of the status of the building of that exact name; level -1 and the rest zero for
    // any other text.
    ShopStatus GetShopStatus(std::string_view shopType) const;
    // Stores a copy; a value outside the enumeration is ignored.
    void SetShopStatus(ShopType shopType, ShopStatus status);

    void AddCoin(const BigDecimal& coin);
    void SubtractCoin(const BigDecimal& coin);
    void GetDiamond(int32_t diamond);
    void SubtractDiamond(int32_t diamond);

    // The task is done: next task, both task counters back to 0.
    void TaskFinish();
    void AddTakeOutTaskValue();
    void GainTakeOut();
    void AddServeCustomerTaskCount();
    // Next tutorial chapter, from its first step.
    void AddNewPlayerTeachLevel();
    void AddProccess();

    // Grants `continueTime` seconds of double income, from the end of a running period or from
    // now, unless the day's `dayLimit` grants have been made (false; 0 or less is no limit). The
    // grant that reaches the limit (the sixth without one) stamps the window's start.
    bool DoubleOnline(double continueTime, int32_t dayLimit);
    // Whether a grant is open under `dayLimit` (as DoubleOnline counts it).
    bool doubleOnlineOpen(int32_t dayLimit) const;
    // Starts a new window of grants once a day has passed since the window's start.
    void ResetOnline();

    void SaveArchive();
    // Stamps the quit time and saves with only the serialising done on this thread; the save
    // manager's worker writes it (a failure shows in saveProblem()).
    void AutoSave();
    // Returns once the worker has written every save handed to it.
    void FlushSaves();
    // Why the latest save failed; empty once one succeeds (and before any).
    std::string saveProblem() const;
    // The folder the save manager writes in; empty without one.
    std::string dataFolder() const;
    // A notice for the player from start-up ("the previous save was restored"), shown in the
    // town until the player dismisses it; empty for none.
    const std::string& notice() const { return _notice; }
    void SetNotice(std::string notice) { _notice = std::move(notice); }
    // The next save keeps the current file among the session backups, so that what it
    // replaces (before a reset) can be restored.
    void KeepSessionBackup();
    // A fresh state with the configuration's starting coins, saved at once; gameTimes stays 0.
    void LoadInitSave();
    // Stamps the quit time and, when `save` is set, saves.
    void QuitApplication(bool save);
    // Asks the frame driver of `scene` to load the town, waits one frame and ends.
    engine::Routine OpenScene(engine::Scene& scene);

private:
    GameMgr();
    ~GameMgr();

    std::optional<GameStatus> _gameStatus;
    std::unique_ptr<ArchiveMgr> _archiveMgr;
    std::optional<GameConfig> _gameConfig;
    std::string _notice;
};

}  // namespace harbour
