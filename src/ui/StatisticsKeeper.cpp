/*
 * Adds this session's counts to the statistics loaded at the start and writes the sum back. Start
 * loads the stored record and listens to the events that have no counter elsewhere; the other
 * figures are read from the controller when needed. Current puts both together, and Save writes
 * the result on a timer, on pause and at the end. The flag started_ gates all writing: it is set
 * once loading is done and cleared for good by StartOver.
 */
#include "ui/StatisticsKeeper.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/GameMgr.h"
#include "engine/Clock.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "offers/RewardManager.h"
#include "offers/RewardType.h"
#include "tasks/TaskManager.h"
#include "world/GameController.h"

namespace harbour {

void StatisticsKeeper::Start() {
    folder_ = GameMgr::Instance().dataFolder();
    // Without a data folder the counts start from zero and live in memory only, as Save then
    // returns at once.
    stored_ = folder_.empty() ? Statistics() : Statistics::Load(folder_);
    sessionStart_ = engine::Clock::Now();
    lastSave_ = sessionStart_;
    if (stored_.founded <= 0.0) stored_.founded = sessionStart_;
    // The best income is a running maximum, not a sum, so it starts from the stored record and
    // Current replaces the figure instead of adding to it.
    best_ = stored_.bestIncomePerMinute;
    Listen(gameController->BuildShopEvent, [this](ShopType) {
        ++built_;
        NoteIncome();
    });
    // The income changes with a shop's level, salesmen and salary, not with each sale.
    for (engine::Event<ShopType>* change :
         {&gameController->ShopUplevelEvent, &gameController->ShopEmployeeEvent,
          &gameController->ShopAddSalaryEvent})
        Listen(*change, [this](ShopType) { NoteIncome(); });
    if (gameController->taskManager != nullptr)
        Listen(gameController->taskManager->TaskCompleteEvent, [this](const TaskData&) { ++tasks_; });
    if (rewardManager != nullptr) {
        Listen(rewardManager->BubbleDisappearEvent,
               [this](RewardType reward) { ++offers_[std::string(RewardTypeName(reward))]; });
    }
    // Set only after stored_ is loaded: a Save before that, say from OnDestroy, would overwrite
    // the file with empty statistics.
    started_ = true;
    NoteIncome();
}

void StatisticsKeeper::NoteIncome() {
    BigDecimal income = gameController->GetAllShopProfitMinunte();
    if (income > best_) best_ = std::move(income);
}

Statistics StatisticsKeeper::Current() const {
    // Works on a copy and leaves stored_ untouched, so repeated saves do not count the session
    // twice: 100 stored buildings and 3 new ones give 103 each time.
    Statistics now = stored_;
    if (!started_) return now;
    now.coinsEarned += gameController->town.coinsEarned;
    // A clock set back to before the session began adds nothing rather than taking play time away.
    now.playSeconds += std::max(engine::Clock::Now() - sessionStart_, 0.0);
    now.sales += gameController->GetSalesSettled();
    now.shoppersServed += gameController->shoppersServed;
    now.boatsWelcomed += gameController->boatsWelcomed;
    now.takeOutCollected += gameController->takeOutCollected;
    now.bestIncomePerMinute = best_;
    for (const auto& [offer, count] : offers_) now.offersAccepted[offer] += count;
    now.buildingsBuilt += built_;
    now.tasksFinished += tasks_;
    return now;
}

void StatisticsKeeper::Save() {
    if (!started_ || folder_.empty()) return;
    // Noted before the write, so a failed one is tried again after kSaveSeconds and not on the
    // next frame.
    lastSave_ = engine::Clock::Now();
    try {
        Current().Save(folder_);
    } catch (const std::system_error& error) {
        engine::Log::Error("statistics: {}", error.what());
    }
}

void StatisticsKeeper::StartOver(const std::string& suffix) {
    if (!started_ || folder_.empty()) return;
    Save();
    // Must follow Save, which does nothing once the flag is off. From here on the timer, pause and
    // closing saves cannot create the old town's file anew.
    started_ = false;
    const std::filesystem::path file = std::filesystem::path(folder_) / Statistics::kFileName;
    const std::filesystem::path kept = engine::DurableFile::UnusedPath(file.string() + suffix);
    std::error_code error;
    std::filesystem::rename(file, kept, error);
    if (error)
        engine::Log::Error("statistics: {} not kept as {}: {}", file.string(), kept.string(),
                           error.message());
    else
        engine::Log::Info("new game: the statistics are kept as {}", kept.string());
}

void StatisticsKeeper::Update() {
    if (engine::Clock::Now() - lastSave_ >= kSaveSeconds) Save();
}

void StatisticsKeeper::OnApplicationPause(bool) {
    Save();
}

void StatisticsKeeper::OnDestroy() {
    Save();
}

}  // namespace harbour
