#include <gtest/gtest.h>

#include <string>

#include "config/SpanPrice.h"

namespace harbour {
namespace {

Shop Growing(float growCost, int32_t maxLevel = 2000) {
    Shop shop;
    shop.base_cost = 100;
    shop.grow_cost = growCost;
    shop.max_level = maxLevel;
    return shop;
}

BigDecimal SingleBuys(const Shop& shop, int32_t level, int32_t count) {
    BigDecimal sum;
    for (int32_t k = 0; k < count; ++k) sum += shop.GetNextUpLevelShopCost(level + k);
    return sum;
}

// What ten or a hundred presses of x1 would pay, to the last digit, for rates a float holds
// exactly and rates it does not, a falling rate and none at all.
TEST(SpanPriceTest, SpanTotalIsTheSumOfSingleBuys) {
    for (const float rate : {0.07f, 0.5f, 0.15f, 1.0f, 0.0f, -0.01f}) {
        const Shop shop = Growing(rate);
        for (const int32_t level : {0, 1, 37, 990}) {
            for (const int32_t count : {1, 2, 10, 100}) {
                EXPECT_EQ(SpanPrice::UpgradeTotal(shop, level, count), SingleBuys(shop, level, count))
                    << rate << " from " << level << " x" << count;
            }
        }
    }
    const Span ten = SpanPrice::Upgrade(Growing(0.07f), 37, BuyAmount::Ten, BigDecimal());
    EXPECT_EQ(ten.count, 10);
    EXPECT_EQ(ten.total, SingleBuys(Growing(0.07f), 37, 10));
}

TEST(SpanPriceTest, SpansStopAtTheMaximumLevel) {
    const Shop shop = Growing(0.5f, 40);
    EXPECT_EQ(SpanPrice::Upgrade(shop, 35, BuyAmount::Hundred, BigDecimal()).count, 5);
    EXPECT_EQ(SpanPrice::Upgrade(shop, 35, BuyAmount::Max, BigDecimal(1e30)).count, 5);
    EXPECT_EQ(SpanPrice::Upgrade(shop, 40, BuyAmount::Ten, BigDecimal()).count, 0);
}

// Max buys the most levels the coins cover and never one more, at exactly the price of the
// span and just below or above it, at any level.
TEST(SpanPriceTest, MaxNeverBuysPastTheCoins) {
    const Shop shop = Growing(0.07f);
    for (const int32_t level : {0, 12, 500, 1000}) {
        for (const int32_t count : {1, 2, 9, 64, 333}) {
            const BigDecimal exact = SingleBuys(shop, level, count);
            const BigDecimal nudge = BigDecimal::Parse("0.000001");
            const struct {
                BigDecimal coins;
                int32_t count;
            } cases[] = {{exact, count}, {exact + nudge, count}, {exact - nudge, count - 1}};
            for (const auto& c : cases) {
                const Span span = SpanPrice::Upgrade(shop, level, BuyAmount::Max, c.coins);
                if (c.count == 0) {
                    // None affordable: the next level alone, priced beyond the coins.
                    EXPECT_EQ(span.count, 1);
                    EXPECT_GT(span.total, c.coins);
                    continue;
                }
                EXPECT_EQ(span.count, c.count) << "level " << level << " coins " << c.coins;
                EXPECT_LE(span.total, c.coins);
                EXPECT_EQ(span.total, SingleBuys(shop, level, span.count));
            }
        }
    }
}

TEST(SpanPriceTest, WharfExpansionAddsItsTable) {
    Shop wharf;
    wharf.employee_price = {"60", "300", "1500", "8000"};
    const Span ten = SpanPrice::WharfExpansion(wharf, 1, BuyAmount::Ten, BigDecimal());
    EXPECT_EQ(ten.count, 3);
    EXPECT_EQ(ten.total.ToString(), "9800");
    EXPECT_EQ(SpanPrice::WharfExpansion(wharf, 0, BuyAmount::Max, BigDecimal(1859)).count, 2);
    EXPECT_EQ(SpanPrice::WharfExpansion(wharf, 0, BuyAmount::Max, BigDecimal(1860)).total.ToString(), "1860");
    const Span none = SpanPrice::WharfExpansion(wharf, 0, BuyAmount::Max, BigDecimal(10));
    EXPECT_EQ(none.count, 1);
    EXPECT_EQ(none.total.ToString(), "60");
    EXPECT_EQ(SpanPrice::WharfExpansion(wharf, 4, BuyAmount::One, BigDecimal()).count, 0);
}

}  // namespace
}  // namespace harbour
