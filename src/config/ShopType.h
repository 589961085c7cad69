#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace harbour {

// The 24 buildings. A building's name is the text of its enumerator; the same name keys its
// configuration record, its stored status and the configuration's building references.
enum class ShopType : int32_t {
    TouristWharf,
    RestaurantShop,
    PondLevel,
    Pasture,
    Orchard,
    MiscShop,
    MailBankShop,
    MagicShop,
    Lighthouse,
    IceCreamCart,
    HypermarketShop,
    Hospital,
    GardeningShop,
    FruitCartShop,
    Flowerbed,
    FerrisWheel,
    FashionShop,
    Farm,
    CoffeeShop,
    CandyShop,
    BeautyShop,
    BurgerShop,
    BakeryShop,
    Windmill,
};

inline constexpr int32_t kShopTypeCount = 24;

// The names of the buildings, indexed by value.
inline constexpr std::array<std::string_view, kShopTypeCount> kShopTypeNames = {
    "TouristWharf",  "RestaurantShop", "PondLevel",  "Pasture",      "Orchard",         "MiscShop",
    "MailBankShop",  "MagicShop",      "Lighthouse", "IceCreamCart", "HypermarketShop", "Hospital",
    "GardeningShop", "FruitCartShop",  "Flowerbed",  "FerrisWheel",  "FashionShop",     "Farm",
    "CoffeeShop",    "CandyShop",      "BeautyShop", "BurgerShop",   "BakeryShop",      "Windmill",
};

// The name of a building; empty for a value outside 0 to 23.
constexpr std::string_view ShopTypeName(ShopType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < kShopTypeCount ? kShopTypeNames[static_cast<size_t>(index)]
                                                : std::string_view{};
}

// The building of that name (exact, case-sensitive); none for any other text.
constexpr std::optional<ShopType> ShopTypeFromName(std::string_view name) {
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        if (kShopTypeNames[static_cast<size_t>(i)] == name) return static_cast<ShopType>(i);
    }
    return std::nullopt;
}

}  // namespace harbour
