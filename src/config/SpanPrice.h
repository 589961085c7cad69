#pragma once

#include <cstdint>

#include "config/Shop.h"
#include "numbers/BigDecimal.h"

namespace harbour {

// How many levels one press of an Upgrade button buys.
enum class BuyAmount { One, Ten, Hundred, Max };

// A run of consecutive levels bought together: how many and the sum of their prices.
struct Span {
    int32_t count = 0;
    BigDecimal total;
};

// The price of several levels at once, exactly the sum of each level's own price (what as many
// single purchases would pay), without pricing each level in turn.
namespace SpanPrice {

// The levels one press buys from `level`: 1, 10 or 100 of them, fewer where the building's
// maximum comes first; for Max, as many as `coins` pay for, or the next one alone when they pay
// for none (its price is what the player saves for). Count 0 at the maximum. The wharf's
// advertising levels are priced like a shop's, so they are spans of this kind too.
Span Upgrade(const Shop& shop, int32_t level, BuyAmount amount, const BigDecimal& coins);
// The tourist wharf's expansions, from its table of prices.
Span WharfExpansion(const Shop& wharf, int32_t level, BuyAmount amount, const BigDecimal& coins);

// Sum of the upgrade costs from `level` to `level` + `count` (GetNextUpLevelShopCost of each).
BigDecimal UpgradeTotal(const Shop& shop, int32_t level, int32_t count);

// The levels a press of `amount` wants (Max: every one left).
int32_t Wanted(BuyAmount amount, int32_t left);

}  // namespace SpanPrice
}  // namespace harbour
