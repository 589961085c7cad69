/*
 * Turns a building, VIP level or task number into a pointer into the configuration itself after a
 * range check, so nothing is copied and a null result means out of range.
 */
#include "config/GameConfig.h"

namespace harbour {

const Shop* GameConfig::GetShopConfig(ShopType type) const {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= kShopTypeCount) return nullptr;
    return &(ShopConfig.*kShopConifgTableRecords[static_cast<size_t>(index)]);
}

const TakeOutCoatConfig* GameConfig::GetTakeOutCoatConfig(int32_t vipLevel) const {
    // The table goes on to VIP_16, yet levels 9 to 16 are refused here.
    constexpr int32_t kLastLookedUp = 8;
    if (vipLevel < 0 || vipLevel > kLastLookedUp) return nullptr;
    return &(TakeOutCoat.*kTakeOutCoatTableRecords[static_cast<size_t>(vipLevel)].second);
}

const TaskConfig* GameConfig::GetCurrentTaskConfig(int32_t taskLevel) const {
    if (taskLevel < 0 || static_cast<size_t>(taskLevel) >= Task.size()) return nullptr;
    return &Task[static_cast<size_t>(taskLevel)];
}

}  // namespace harbour
