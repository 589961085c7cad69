/*
 * Judges from the saved state how much of the tutorial is already behind the player. Small helpers
 * each test one fact, ChapterPassed picks or combines them for a chapter, and SkipPassedChapters
 * repeats that test while it moves the controller's level on. StepPassed puts the same helpers
 * behind the signals that end single steps, so a step and its chapter cannot disagree about a
 * goal. The state comes from the GameMgr singleton, which must hold the save by then.
 */
#include "tutorial/NewPlayerTeachResume.h"

#include "config/GameConfig.h"
#include "config/ShopType.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "tasks/TaskType.h"
#include "tutorial/TeachSignal.h"
#include "world/GameController.h"

namespace harbour {

namespace {

constexpr int32_t kShopArriveTen = 10;
constexpr int32_t kAdvertisingThree = 3;

int32_t BuildingsBuilt(const GameMgr& gameMgr) {
    int32_t built = 0;
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const auto type = static_cast<ShopType>(i);
        if (type != ShopType::TouristWharf && gameMgr.GetShopStatus(ShopTypeName(type)).isOpen) ++built;
    }
    return built;
}

bool ShopAtTen(const GameMgr& gameMgr) {
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const auto type = static_cast<ShopType>(i);
        if (type != ShopType::TouristWharf &&
            gameMgr.GetShopStatus(ShopTypeName(type)).level >= kShopArriveTen)
            return true;
    }
    return false;
}

bool TakeOutCollected(const GameMgr& gameMgr, const GameConfig& config) {
    if (gameMgr.takeoutCount() > 0) return true;
    // Tasks below taskLevel are finished: at taskLevel 3 this looks at tasks 0, 1 and 2. The
    // current task is left out, as takeoutCount above speaks for it.
    for (int32_t task = 0; task < gameMgr.taskLevel(); ++task) {
        const TaskConfig* record = config.GetCurrentTaskConfig(task);
        if (record != nullptr && record->type == static_cast<int32_t>(TaskType::GainTakeOutToCount))
            return true;
    }
    return false;
}

bool WharfExpanded(const GameMgr& gameMgr, const GameConfig& config) {
    const ShopStatus wharf = gameMgr.GetShopStatus(ShopTypeName(ShopType::TouristWharf));
    const Shop* record = config.GetShopConfig(ShopType::TouristWharf);
    // Without a config record, one berth counts as the start, so a saleManCount of 2 is already an
    // expansion.
    const int32_t start = record != nullptr ? record->initLevel() : 1;
    return wharf.isOpen && wharf.saleManCount > start;
}

bool AdvertisingAtThree(const GameMgr& gameMgr) {
    // The wharf's level carries its advertising, while its expansion is counted in saleManCount.
    return gameMgr.GetShopStatus(ShopTypeName(ShopType::TouristWharf)).level >= kAdvertisingThree;
}

}  // namespace

bool NewPlayerTeachResume::StepPassed(std::string_view disappearEvent, const GameConfig& config) {
    const GameMgr& gameMgr = GameMgr::Instance();
    if (disappearEvent == TeachSignal::ShopArriveTen) return ShopAtTen(gameMgr);
    if (disappearEvent == TeachSignal::WharfUplevel) return WharfExpanded(gameMgr, config);
    if (disappearEvent == TeachSignal::WharfAdUplevelThree) return AdvertisingAtThree(gameMgr);
    return false;
}

bool NewPlayerTeachResume::ChapterPassed(int32_t level, const GameConfig& config) {
    const GameMgr& gameMgr = GameMgr::Instance();
    switch (level) {
        case 0:
            if (gameMgr.serveCustomerCount() > 0 || gameMgr.taskLevel() > 0) return true;
            // Recurses one deep only, since later chapters never reach this case.
            for (int32_t later = 1; later < kLastChapter; ++later)
                if (ChapterPassed(later, config)) return true;
            return false;
        case 1:
            return ShopAtTen(gameMgr);
        case 2:
            return WharfExpanded(gameMgr, config) && AdvertisingAtThree(gameMgr);
        case 3:
            return TakeOutCollected(gameMgr, config);
        case 4:
            return BuildingsBuilt(gameMgr) >= 2;
        default:
            return false;
    }
}

void NewPlayerTeachResume::SkipPassedChapters(GameController& gameController) {
    const int32_t stored = gameController.newPlayerLevel();
    // Stops at the first unmet goal, even if a later one is met. From level 0 with a shop at level
    // 10 and an unexpanded wharf, it passes 0 and 1 and stays at 2. AddNewTeachNextLevel must move
    // the level, or the loop would not end.
    while (gameController.newPlayerLevel() >= 0 && gameController.newPlayerLevel() < kLastChapter &&
           ChapterPassed(gameController.newPlayerLevel(), *gameController.gameConfig))
        gameController.AddNewTeachNextLevel();
    if (gameController.newPlayerLevel() != stored)
        engine::Log::Info("the tutorial goes on from chapter {}: the save has passed chapters {} to {}",
                          gameController.newPlayerLevel(), stored, gameController.newPlayerLevel() - 1);
}

}  // namespace harbour
