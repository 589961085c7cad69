#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "config/ShopType.h"
#include "core/ShopStatus.h"
#include "numbers/BigDecimal.h"

namespace harbour {

// The save file format's own version, written in every save: 1 reads saves with members
// missing or unknown.
inline constexpr int32_t kSaveFormatVersion = 1;

// All of a player's progress, written whole to the save file and read whole from it. A new
// record has version kSaveFormatVersion, every other number 0, Coin zero and every building's
// status all zero.
struct GameStatus {
    int32_t Level = 0;
    int32_t version = kSaveFormatVersion;
    int32_t gameTimes = 0;
    double cutOffOnlineTime = 0;
    int32_t todayGetOnlineTimes = 0;
    double todayFirstOnlineTime = 0;
    double quitAppTime = 0;
    BigDecimal Coin;
    int32_t diamond = 0;
    int32_t taskLevel = 0;
    int32_t newPlayerTeachLevel = 0;
    int32_t newPlayerProccess = 0;
    int32_t takeOutCount = 0;
    int32_t serveCustomerCount = 0;
    // One status per building, in ShopType order.
    ShopStatus TouristWharf;
    ShopStatus RestaurantShop;
    ShopStatus PondLevel;
    ShopStatus Pasture;
    ShopStatus Orchard;
    ShopStatus MiscShop;
    ShopStatus MailBankShop;
    ShopStatus MagicShop;
    ShopStatus Lighthouse;
    ShopStatus IceCreamCart;
    ShopStatus HypermarketShop;
    ShopStatus Hospital;
    ShopStatus GardeningShop;
    ShopStatus FruitCartShop;
    ShopStatus Flowerbed;
    ShopStatus FerrisWheel;
    ShopStatus FashionShop;
    ShopStatus Farm;
    ShopStatus CoffeeShop;
    ShopStatus CandyShop;
    ShopStatus BeautyShop;
    ShopStatus BurgerShop;
    ShopStatus BakeryShop;
    ShopStatus Windmill;

    // The status field of a building; null for a value outside the enumeration.
    ShopStatus* Shop(ShopType type);
    const ShopStatus* Shop(ShopType type) const;

    // Coin compares by value (BigDecimal's ==), the rest field by field.
    friend bool operator==(const GameStatus&, const GameStatus&) = default;
};

// The fields of GameStatus in declaration order (their order in the save file), for the save
// file and JSON mappings.
struct GameStatusField {
    std::string_view name;
    std::variant<int32_t GameStatus::*, double GameStatus::*, BigDecimal GameStatus::*,
                 ShopStatus GameStatus::*>
        member;
};

// Index of the first building's field; the buildings follow in ShopType order.
inline constexpr size_t kFirstShopField = 14;

inline constexpr std::array<GameStatusField, kFirstShopField + kShopTypeCount> kGameStatusFields = {{
    {"Level", &GameStatus::Level},
    {"version", &GameStatus::version},
    {"gameTimes", &GameStatus::gameTimes},
    {"cutOffOnlineTime", &GameStatus::cutOffOnlineTime},
    {"todayGetOnlineTimes", &GameStatus::todayGetOnlineTimes},
    {"todayFirstOnlineTime", &GameStatus::todayFirstOnlineTime},
    {"quitAppTime", &GameStatus::quitAppTime},
    {"Coin", &GameStatus::Coin},
    {"diamond", &GameStatus::diamond},
    {"taskLevel", &GameStatus::taskLevel},
    {"newPlayerTeachLevel", &GameStatus::newPlayerTeachLevel},
    {"newPlayerProccess", &GameStatus::newPlayerProccess},
    {"takeOutCount", &GameStatus::takeOutCount},
    {"serveCustomerCount", &GameStatus::serveCustomerCount},
    {"TouristWharf", &GameStatus::TouristWharf},
    {"RestaurantShop", &GameStatus::RestaurantShop},
    {"PondLevel", &GameStatus::PondLevel},
    {"Pasture", &GameStatus::Pasture},
    {"Orchard", &GameStatus::Orchard},
    {"MiscShop", &GameStatus::MiscShop},
    {"MailBankShop", &GameStatus::MailBankShop},
    {"MagicShop", &GameStatus::MagicShop},
    {"Lighthouse", &GameStatus::Lighthouse},
    {"IceCreamCart", &GameStatus::IceCreamCart},
    {"HypermarketShop", &GameStatus::HypermarketShop},
    {"Hospital", &GameStatus::Hospital},
    {"GardeningShop", &GameStatus::GardeningShop},
    {"FruitCartShop", &GameStatus::FruitCartShop},
    {"Flowerbed", &GameStatus::Flowerbed},
    {"FerrisWheel", &GameStatus::FerrisWheel},
    {"FashionShop", &GameStatus::FashionShop},
    {"Farm", &GameStatus::Farm},
    {"CoffeeShop", &GameStatus::CoffeeShop},
    {"CandyShop", &GameStatus::CandyShop},
    {"BeautyShop", &GameStatus::BeautyShop},
    {"BurgerShop", &GameStatus::BurgerShop},
    {"BakeryShop", &GameStatus::BakeryShop},
    {"Windmill", &GameStatus::Windmill},
}};

static_assert(
    [] {
        for (size_t i = 0; i < kShopTypeNames.size(); ++i) {
            if (kGameStatusFields[kFirstShopField + i].name != kShopTypeNames[i]) return false;
            if (!std::holds_alternative<ShopStatus GameStatus::*>(
                    kGameStatusFields[kFirstShopField + i].member)) {
                return false;
            }
        }
        return true;
    }(),
    "the building fields follow ShopType order");

}  // namespace harbour
