/*
 * Keeps the player record, the configuration and the save manager for the whole process and
 * changes the record on request. The setters must run before the accessors, which throw until
 * then, and LoadInitSave needs the configuration and the save manager first. Changes stay in
 * memory until SaveArchive or AutoSave passes the record to the save manager. The double-income
 * methods work together through an end time, a grant count and a window stamp in the record.
 */
#include "core/GameMgr.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/ArchiveMgr.h"
#include "core/DeTime.h"
#include "core/Saturating.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace harbour {

namespace {

// The grant of a window that stamps the window's start.
constexpr int32_t kGrantStampingWindow = 6;

}  // namespace

GameMgr::GameMgr() = default;
GameMgr::~GameMgr() = default;

GameMgr& GameMgr::Instance() {
    // Never destroyed: the state must outlive every scene and every static that may save it.
    static GameMgr* const instance = new GameMgr();
    return *instance;
}

// The object itself stays and only its contents go, so references obtained earlier from
// gameStatus() or gameConfig() dangle after this call.
void GameMgr::Unload() {
    GameMgr& instance = Instance();
    instance._gameStatus.reset();
    instance._archiveMgr.reset();
    instance._gameConfig.reset();
    instance._notice.clear();
}

GameStatus& GameMgr::gameStatus() {
    // Goes through the const overload so that the check for a missing state exists once; the cast
    // is valid because this object is not const.
    return const_cast<GameStatus&>(std::as_const(*this).gameStatus());
}

const GameStatus& GameMgr::gameStatus() const {
    if (!_gameStatus) throw std::logic_error("the game state is not loaded yet");
    return *_gameStatus;
}

const GameConfig& GameMgr::gameConfig() const {
    if (!_gameConfig) throw std::logic_error("the configuration is not loaded yet");
    return *_gameConfig;
}

void GameMgr::SetGameStatus(GameStatus status) {
    _gameStatus = std::move(status);
    CountUp(_gameStatus->gameTimes);
}

void GameMgr::SetArchiveMgr(std::unique_ptr<ArchiveMgr> archiveMgr) {
    _archiveMgr = std::move(archiveMgr);
}

void GameMgr::SetGameConfig(GameConfig gameConfig) {
    _gameConfig = std::move(gameConfig);
}

bool GameMgr::isdoubleOnline() const {
    return gameStatus().cutOffOnlineTime > DeTime::GetTimeStamp();
}

ShopStatus GameMgr::GetShopStatus(std::string_view shopType) const {
    if (const std::optional<ShopType> type = ShopTypeFromName(shopType)) return *gameStatus().Shop(*type);
    return ShopStatus{.level = -1};
}

void GameMgr::SetShopStatus(ShopType shopType, ShopStatus status) {
    if (ShopStatus* stored = gameStatus().Shop(shopType)) *stored = status;
}

void GameMgr::AddCoin(const BigDecimal& coin) {
    GameStatus& status = gameStatus();
    status.Coin += coin;
}

// The result may go below zero, and GameStatusCheck::Check refuses a record with a negative Coin,
// so callers must compare the balance first.
void GameMgr::SubtractCoin(const BigDecimal& coin) {
    GameStatus& status = gameStatus();
    status.Coin = status.Coin - coin;
}

void GameMgr::GetDiamond(int32_t diamond) {
    gameStatus().diamond = SaturatingAdd(gameStatus().diamond, diamond);
}

void GameMgr::SubtractDiamond(int32_t diamond) {
    gameStatus().diamond = SaturatingSubtract(gameStatus().diamond, diamond);
}

void GameMgr::TaskFinish() {
    GameStatus& status = gameStatus();
    CountUp(status.taskLevel);
    status.serveCustomerCount = 0;
    status.takeOutCount = 0;
}

void GameMgr::AddTakeOutTaskValue() {
    CountUp(gameStatus().takeOutCount);
}

void GameMgr::GainTakeOut() {
    AddTakeOutTaskValue();
}

void GameMgr::AddServeCustomerTaskCount() {
    CountUp(gameStatus().serveCustomerCount);
}

void GameMgr::AddNewPlayerTeachLevel() {
    GameStatus& status = gameStatus();
    CountUp(status.newPlayerTeachLevel);
    status.newPlayerProccess = 0;
}

void GameMgr::AddProccess() {
    CountUp(gameStatus().newPlayerProccess);
}

bool GameMgr::doubleOnlineOpen(int32_t dayLimit) const {
    return dayLimit <= 0 || gameStatus().todayGetOnlineTimes < dayLimit;
}

bool GameMgr::DoubleOnline(double continueTime, int32_t dayLimit) {
    if (!doubleOnlineOpen(dayLimit)) {
        engine::Log::Info("double online income refused: the day's {} claims are made", dayLimit);
        return false;
    }
    GameStatus& status = gameStatus();
    const double now = DeTime::GetTimeStamp();
    // Extends a running period or starts from now: with 100 s left, a grant of 600 s ends 700 s
    // from now; after expiry it ends 600 s from now.
    status.cutOffOnlineTime = std::max(now, status.cutOffOnlineTime) + continueTime;
    CountUp(status.todayGetOnlineTimes);
    engine::Log::Info("double online income granted, {} today", status.todayGetOnlineTimes);
    // Equality, because the count rises by one per grant: without a limit the sixth grant stamps
    // and the seventh leaves the stamp alone.
    if (status.todayGetOnlineTimes == (dayLimit > 0 ? dayLimit : kGrantStampingWindow))
        status.todayFirstOnlineTime = now;
    return true;
}

void GameMgr::ResetOnline() {
    GameStatus& status = gameStatus();
    // Zero means that no start is stamped; without this return the difference would be the whole
    // time since 1970 and would clear the count on each call.
    if (status.todayFirstOnlineTime <= 0) return;
    if (DeTime::GetTimeStamp() - status.todayFirstOnlineTime >= kOnlineWindowSeconds) {
        status.todayGetOnlineTimes = 0;
    }
}

void GameMgr::SaveArchive() {
    if (!_archiveMgr) throw std::logic_error("cannot save: no save manager is set");
    _archiveMgr->SaveGame(gameStatus());
}

void GameMgr::AutoSave() {
    if (!_archiveMgr) throw std::logic_error("cannot save: no save manager is set");
    // Stamped before the hand-over so that the saved record carries it, and after the manager
    // check so that a refused save leaves the old time.
    gameStatus().quitAppTime = DeTime::GetTimeStamp();
    _archiveMgr->SaveGameInBackground(gameStatus());
}

void GameMgr::FlushSaves() {
    if (_archiveMgr) _archiveMgr->Flush();
}

std::string GameMgr::saveProblem() const {
    return _archiveMgr ? _archiveMgr->lastProblem() : std::string();
}

std::string GameMgr::dataFolder() const {
    if (!_archiveMgr) return {};
    std::string path = _archiveMgr->savePath();
    // Cuts by length, so the save path must end with kSaveFile; a separator before the name stays
    // in the result.
    path.resize(path.size() - std::string_view(ArchiveMgr::kSaveFile).size());
    return path;
}

void GameMgr::KeepSessionBackup() {
    if (_archiveMgr) _archiveMgr->KeepSessionBackup();
}

void GameMgr::LoadInitSave() {
    GameStatus fresh;
    fresh.Coin = BigDecimal::Parse(gameConfig().initCoin());
    _gameStatus = std::move(fresh);
    // Comes before the save because held values belong to the replaced record and must not raise
    // the fresh one (see GameStatusCheck::RaiseToHeld).
    if (_archiveMgr) _archiveMgr->ForgetHeldValues();
    SaveArchive();
}

void GameMgr::QuitApplication(bool save) {
    gameStatus().quitAppTime = DeTime::GetTimeStamp();
    if (save) SaveArchive();
}

// The coroutine keeps only a reference to the scene, so the scene must still exist when the body
// starts to run.
engine::Routine GameMgr::OpenScene(engine::Scene& scene) {
    scene.LoadScene(kTownScene);
    co_await engine::NextFrame{};
}

}  // namespace harbour
