#pragma once

#include <cstdint>
#include <optional>

#include "config/Shop.h"
#include "numbers/BigDecimal.h"

namespace harbour {

// What the next step of a building costs, or nothing once it is at its maximum: the one rule
// that the shop and wharf dialogs, the auto-player and the balance tool price spends by.
namespace NextPrice {

// A shop's next level after `level`.
inline std::optional<BigDecimal> Upgrade(const Shop& shop, int32_t level) {
    if (shop.IsMaxLevelShop(level)) return std::nullopt;
    return shop.GetNextUpLevelShopCost(level);
}
// One more salesman after `saleManCount`.
inline std::optional<BigDecimal> Hire(const Shop& shop, int32_t saleManCount) {
    if (shop.IsMaxEmployeeSaleman(saleManCount)) return std::nullopt;
    return shop.GetEmployeeSalemanCost(saleManCount);
}
// The salary level after `salaryLevel`.
inline std::optional<BigDecimal> Raise(const Shop& shop, int32_t salaryLevel) {
    if (shop.IsMaxSalemanSalary(salaryLevel)) return std::nullopt;
    return shop.GetNextSalemanSalary(salaryLevel);
}
// The tourist wharf's next expansion after wharf level `level`.
inline std::optional<BigDecimal> WharfExpansion(const Shop& wharf, int32_t level) {
    if (wharf.WharfIsMaxLevel(level)) return std::nullopt;
    return wharf.WharfGetUpdateLevelCost(level);
}
// The tourist wharf's next advertising level after `advertisingLevel`.
inline std::optional<BigDecimal> WharfAdvertising(const Shop& wharf, int32_t advertisingLevel) {
    if (wharf.WharfAdvertisingIsMaxLevel(advertisingLevel)) return std::nullopt;
    return wharf.WharfAdvertisingUpLevelCost(advertisingLevel);
}

}  // namespace NextPrice
}  // namespace harbour
