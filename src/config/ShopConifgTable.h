/*
 * Holds the building records as named members and lists pointers to those members in ShopType
 * order, so a building's number selects its record without a switch. The list must keep the order
 * of the enumeration: IceCreamCart has the value 9, so its pointer has to stand at index 9. A
 * swapped pair still compiles and hands out another building's record, and an entry left out
 * leaves a null member pointer at the end of the array.
 */
#pragma once

#include <array>

#include "config/Shop.h"
#include "config/ShopType.h"

namespace harbour {

// One record per building, named like its ShopType value.
struct ShopConifgTable {
    Shop TouristWharf;
    Shop RestaurantShop;
    Shop PondLevel;
    Shop Pasture;
    Shop Orchard;
    Shop MiscShop;
    Shop MailBankShop;
    Shop MagicShop;
    Shop Lighthouse;
    Shop IceCreamCart;
    Shop HypermarketShop;
    Shop Hospital;
    Shop GardeningShop;
    Shop FruitCartShop;
    Shop Flowerbed;
    Shop FerrisWheel;
    Shop FashionShop;
    Shop Farm;
    Shop CoffeeShop;
    Shop CandyShop;
    Shop BeautyShop;
    Shop BurgerShop;
    Shop BakeryShop;
    Shop Windmill;
};

// The records by ShopType value.
inline constexpr std::array<Shop ShopConifgTable::*, kShopTypeCount> kShopConifgTableRecords = {
    &ShopConifgTable::TouristWharf,  &ShopConifgTable::RestaurantShop,  &ShopConifgTable::PondLevel,
    &ShopConifgTable::Pasture,       &ShopConifgTable::Orchard,         &ShopConifgTable::MiscShop,
    &ShopConifgTable::MailBankShop,  &ShopConifgTable::MagicShop,       &ShopConifgTable::Lighthouse,
    &ShopConifgTable::IceCreamCart,  &ShopConifgTable::HypermarketShop, &ShopConifgTable::Hospital,
    &ShopConifgTable::GardeningShop, &ShopConifgTable::FruitCartShop,   &ShopConifgTable::Flowerbed,
    &ShopConifgTable::FerrisWheel,   &ShopConifgTable::FashionShop,     &ShopConifgTable::Farm,
    &ShopConifgTable::CoffeeShop,    &ShopConifgTable::CandyShop,       &ShopConifgTable::BeautyShop,
    &ShopConifgTable::BurgerShop,    &ShopConifgTable::BakeryShop,      &ShopConifgTable::Windmill,
};

}  // namespace harbour
