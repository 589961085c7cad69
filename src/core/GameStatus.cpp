/*
 * Finds a building's status through the kGameStatusFields table, so the lookup relies on its
 * ShopType order.
 */
#include "core/GameStatus.h"

namespace harbour {

ShopStatus* GameStatus::Shop(ShopType type) {
    return const_cast<ShopStatus*>(static_cast<const GameStatus*>(this)->Shop(type));
}

const ShopStatus* GameStatus::Shop(ShopType type) const {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= kShopTypeCount) return nullptr;
    // Index 2 reads entry 14 + 2 = 16, PondLevel.
    return &(this->*std::get<ShopStatus GameStatus::*>(
                        kGameStatusFields[kFirstShopField + static_cast<size_t>(index)].member));
}

}  // namespace harbour
