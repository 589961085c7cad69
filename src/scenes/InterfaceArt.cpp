/*
 * Gathers from the configuration what the picture generator needs to know about each building.
 */
#include "scenes/InterfaceArt.h"

#include <cstdint>
#include <string>

#include "config/GameConfig.h"
#include "config/ShopType.h"

namespace harbour {

std::vector<art::BuildingArt> InterfaceArt(const GameConfig& config) {
    std::vector<art::BuildingArt> buildings;
    buildings.reserve(kShopTypeCount);
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const auto type = static_cast<ShopType>(i);
        // Used without a null check, so the configuration must hold a shop for every ShopType.
        const Shop* shop = config.GetShopConfig(type);
        buildings.push_back({std::string(ShopTypeName(type)), shop->id, shop->CurrentGoodName});
    }
    return buildings;
}

}  // namespace harbour
