/*
 * Pins down the prices, limits and staff figures that Shop derives from its configuration fields,
 * and the optional next prices that NextPrice returns for the same shop. The tests fill a Shop by
 * hand, some through StagedShop, call its lookups and compare decimals as text, so a difference in
 * the last digit counts. Two tests rebuild a price level by level and demand the same mantissa and
 * exponent from the direct formula. Price and bonus lookups outside a table are expected to give
 * its nearest entry, or a neutral value when the table is empty.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "config/NextPrice.h"
#include "config/Shop.h"

namespace harbour {
namespace {

// start_sell_price 10, grow_production 0.5, stages from levels 1, 5 and 10 with bonuses 1, 2, 3.
Shop StagedShop() {
    Shop shop;
    shop.start_sell_price = 10;
    // 0.5 is exact in a float, so one level adds exactly 0.5 x 10 = 5 and the prices expected from
    // this shop come out as whole numbers.
    shop.grow_production = 0.5f;
    shop.bonus_level = {1, 5, 10};
    shop.bonus_parameter = {1, 2, 3};
    shop.CurrentGoodName = {"Tea", "Cake", "Pie"};
    return shop;
}

std::string Text(const BigDecimal& value) {
    return value.ToString();
}

TEST(ShopTest, LevelStages) {
    const Shop shop = StagedShop();
    // A level below the first threshold lands in the last stage, not in stage 0: with thresholds
    // 1, 5 and 10, levels 0 and -5 both give 2. A caller must not read the stage of level 0 as the
    // first one.
    const std::pair<int, int> stages[] = {{1, 0},  {4, 0},    {5, 1}, {9, 1},
                                          {10, 2}, {1000, 2}, {0, 2}, {-5, 2}};
    for (const auto& [level, stage] : stages) EXPECT_EQ(shop.GetCurrentLevelStage(level), stage) << level;
    EXPECT_EQ(Shop{}.GetCurrentLevelStage(7), 0);  // no stages at all
}

TEST(ShopTest, StageLookupsClampToTheLastEntry) {
    const Shop shop = StagedShop();
    EXPECT_EQ(shop.GetStagePointLevel(1), 5);
    EXPECT_EQ(shop.GetStagePointLevel(7), 10);
    EXPECT_EQ(shop.GetStageBonus(0), 1.0f);
    EXPECT_EQ(shop.GetStageBonus(7), 3.0f);
    EXPECT_EQ(shop.GetGoddName(1), "Cake");
    EXPECT_EQ(shop.GetGoddName(7), "Pie");
}

TEST(ShopTest, SellPriceByLevel) {
    const Shop shop = StagedShop();
    // The step is 5 at first. Level 5 gives (30 + 5) x 2 = 70, and since the step is multiplied by
    // the stage number, here 1, level 6 adds 5 again. Level 10 gives (90 + 5) x 3 = 285 and
    // multiplies the step by 2, so level 11 adds 10. Levels of 0 and below keep the starting
    // price.
    const std::pair<int, const char*> prices[] = {
        {-3, "10"}, {0, "10"}, {1, "15"}, {2, "20"},   {3, "25"},   {4, "30"},
        {5, "70"},  {6, "75"}, {9, "90"}, {10, "285"}, {11, "295"}, {12, "305"},
    };
    for (const auto& [level, price] : prices) EXPECT_EQ(Text(shop.GetShopSellPrice(level)), price) << level;
}

TEST(ShopTest, StageZeroBonusNeedsAFirstLevelOfOneOrMore) {
    Shop shop = StagedShop();
    // A bonus is applied on the step that arrives at its threshold, and the first step arrives at
    // level 1, so a threshold of 0 is not arrived at.
    shop.bonus_level = {0, 5};
    shop.bonus_parameter = {2, 3};
    EXPECT_EQ(Text(shop.GetShopSellPrice(4)), "30");   // stage 0's x2 never applies
    EXPECT_EQ(Text(shop.GetShopSellPrice(5)), "105");  // 35 x 3
}

TEST(ShopTest, SellPriceCarriesSinglePrecisionError) {
    Shop shop = StagedShop();
    // Read as plain 0.1 and 1.1, these rates would give 11 x 1.1 = 12.1. The expected text keeps
    // what the floats really hold, with no rounding on the way.
    shop.grow_production = 0.1f;
    shop.bonus_parameter = {1.1f, 2, 3};
    // step = 0.10000000149011612 x 10; level 1: (10 + 1.0000000149011612) x 1.100000023841858
    EXPECT_EQ(Text(shop.GetShopSellPrice(1)), "12.1000002786517156752713693655096");
}

TEST(ShopTest, UpgradeCostIsExactCompoundGrowth) {
    Shop shop;
    shop.base_cost = 100;
    shop.grow_cost = 0.5f;
    // The cost is base_cost x (1 + grow_cost)^level: level 3 costs 100 x 1.5^3 = 337.5. A negative
    // level costs the same as level 0, and wharf advertising follows the same curve.
    const char* costs[] = {"100", "150", "225", "337.5", "506.25"};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(Text(shop.GetNextUpLevelShopCost(level)), costs[level]);
    EXPECT_EQ(Text(shop.GetNextUpLevelShopCost(-2)), "100");
    EXPECT_EQ(Text(shop.WharfAdvertisingUpLevelCost(3)), "337.5");

    shop.grow_cost = 0.07f;  // acts as 0.07000000029802322
    EXPECT_EQ(Text(shop.GetNextUpLevelShopCost(1)), "107.000000029802322");
    EXPECT_EQ(Text(shop.GetNextUpLevelShopCost(2)), "114.49000006377696908888178396591684");
}

TEST(ShopTest, UpgradeCostKeepsThePairOfRepeatedAddition) {
    // The pair (not only the value) of cost + g * cost level by level, since amounts are
    // stored as pairs; the cost is computed as a power and must not differ in any digit.
    for (const double base : {12.5, 100.0, 3.0}) {
        for (const float grow : {0.07f, 0.5f, 2.0f, 0.0f, 0.13f, 1.15f}) {
            Shop shop;
            shop.base_cost = base;
            shop.grow_cost = grow;
            BigDecimal cost(shop.base_cost);
            for (int level = 0; level <= 1000; ++level) {
                // Comparing a sample of the higher levels keeps the test short, while the running
                // cost still advances on every level, so a sampled level checks the whole chain
                // before it.
                if (level <= 40 || level % 97 == 0 || level == 1000) {
                    const BigDecimal formula = shop.GetNextUpLevelShopCost(level);
                    ASSERT_EQ(formula.Mantissa, cost.Mantissa) << base << ", " << grow << " at " << level;
                    ASSERT_EQ(formula.Exponent, cost.Exponent) << base << ", " << grow << " at " << level;
                }
                // Comes after the comparison, because cost must be the price at the current level
                // when the formula is checked and the price of the next level afterwards.
                cost = cost + BigDecimal(grow) * cost;
            }
        }
    }
}

TEST(ShopTest, SellPriceKeepsThePairOfTheLevelByLevelSum) {
    // The sell price adds whole runs of levels at once; level by level gives the same pair.
    struct Stages {
        std::vector<int32_t> levels;
        std::vector<float> bonuses;
    };
    // Besides ordinary tables these cover a threshold of 0, a first threshold above 1, a bonus
    // below 1, no stages, a repeated threshold, thresholds in falling order and stages on
    // consecutive levels. A formula that adds runs of levels must treat them just as the loop
    // below does.
    const Stages stages[] = {
        {{1, 5, 10}, {1, 2, 3}},
        {{0, 5}, {2, 3}},
        {{1, 25, 50, 100}, {1, 1.1f, 2, 3.5f}},
        {{3}, {0.7f}},
        {{}, {}},
        {{5, 5, 10}, {2, 3, 4}},
        {{10, 5}, {2, 3}},
        {{2, 3, 4, 5}, {1.5f, 1.5f, 1.5f, 1.5f}},
    };
    for (const Stages& staged : stages) {
        for (const float grow : {0.13f, 0.5f, 0.07f, 0.0f}) {
            Shop shop;
            shop.start_sell_price = 3.25;
            shop.grow_production = grow;
            shop.bonus_level = staged.levels;
            shop.bonus_parameter = staged.bonuses;
            BigDecimal price = shop.startSellPrice();
            BigDecimal step = BigDecimal(grow) * price;
            for (int32_t level = 0; level <= 120; ++level) {
                if (level > 0) {
                    // The level's own step is added before its bonus, so the bonus multiplies that
                    // step too, and a changed step counts from the next level on.
                    price = price + step;
                    const int32_t stage = shop.GetCurrentLevelStage(level);
                    if (level == shop.GetStagePointLevel(stage)) {
                        // Stage 0 leaves the step alone; multiplying by 0 would end the growth at
                        // the first threshold.
                        if (stage != 0) step = step * BigDecimal(stage);
                        price = price * BigDecimal(shop.GetStageBonus(stage));
                    }
                }
                const BigDecimal formula = shop.GetShopSellPrice(level);
                ASSERT_EQ(formula.Mantissa, price.Mantissa) << grow << " at " << level;
                ASSERT_EQ(formula.Exponent, price.Exponent) << grow << " at " << level;
            }
        }
    }
}

TEST(ShopTest, SalesmanSpeedAndSalaryBonus) {
    Shop shop;
    shop.start_speed = 6;
    shop.salary_bonus = {0, 0.05f, 0.1f};
    // The speed rises by 0.5 a level and goes on past the three entries of salary_bonus, as level
    // 3 shows. The scale below does read the table, as a percentage: 0.05 becomes 5.
    const float speeds[] = {10.0f, 10.5f, 11.0f, 11.5f};
    for (int level = 0; level < 4; ++level) EXPECT_EQ(shop.GetSalemanSpeed(level), speeds[level]) << level;
    EXPECT_FLOAT_EQ(shop.GetSalemanAddSpeedScale(1), 5.0f);
    EXPECT_FLOAT_EQ(shop.GetSalemanAddSpeedScale(9), 10.0f);  // past the end: the last entry
}

TEST(ShopTest, StaffCostsAndLimits) {
    Shop shop;
    shop.max_level = 50;
    shop.employee_price = {"0", "100", "2000.5"};
    // A raise from level n costs entry n + 1, so level 0 pays 50 and level 3 pays the last entry,
    // 200. Hiring reads employee_price at the count itself, which is why its limit is the table
    // size, 3, while the salary limit is one less than the size.
    shop.salary_price = {"0", "50", "100", "150", "200"};
    EXPECT_EQ(Text(shop.GetEmployeeSalemanCost(2)), "2000.5");
    EXPECT_EQ(Text(shop.GetNextSalemanSalary(0)), "50");  // salary_price[0] is never charged
    EXPECT_EQ(Text(shop.GetNextSalemanSalary(3)), "200");
    EXPECT_EQ(shop.maxEmployeeCount(), 3);
    EXPECT_EQ(shop.maxSalaryLevel(), 5);
    EXPECT_FALSE(shop.IsMaxEmployeeSaleman(2));
    EXPECT_TRUE(shop.IsMaxEmployeeSaleman(3));
    EXPECT_FALSE(shop.IsMaxSalemanSalary(3));
    EXPECT_TRUE(shop.IsMaxSalemanSalary(4));  // five entries allow salary levels up to 4
    EXPECT_FALSE(shop.IsMaxLevelShop(49));
    EXPECT_TRUE(shop.IsMaxLevelShop(50));
}

// Each next step has a price up to the last one and none at the maximum.
TEST(ShopTest, NextPricesStopAtEachMaximum) {
    Shop shop;
    shop.max_level = 3;
    shop.base_cost = 10;
    shop.grow_cost = 0.5f;
    shop.employee_price = {"0", "100"};
    shop.salary_price = {"0", "50", "75"};
    // An absent price becomes a word that no decimal prints as, so a price of 0 and no price at
    // all stay apart.
    const auto text = [](const std::optional<BigDecimal>& price) {
        return price ? price->ToString() : "none";
    };
    struct Case {
        std::optional<BigDecimal> price;
        std::string expected;
    };
    // Each pair asks for the last step that still has a price and then for the one at the limit.
    // Wharf expansion ends with employee_price, at 2, and advertising with max_level, at 3.
    const Case cases[] = {
        {NextPrice::Upgrade(shop, 2), shop.GetNextUpLevelShopCost(2).ToString()},
        {NextPrice::Upgrade(shop, 3), "none"},
        {NextPrice::Hire(shop, 1), "100"},
        {NextPrice::Hire(shop, 2), "none"},
        {NextPrice::Raise(shop, 1), "75"},
        {NextPrice::Raise(shop, 2), "none"},
        {NextPrice::WharfExpansion(shop, 1), shop.WharfGetUpdateLevelCost(1).ToString()},
        {NextPrice::WharfExpansion(shop, 2), "none"},
        {NextPrice::WharfAdvertising(shop, 2), shop.WharfAdvertisingUpLevelCost(2).ToString()},
        {NextPrice::WharfAdvertising(shop, 3), "none"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(text(cases[i].price), cases[i].expected) << i;
}

TEST(ShopTest, LookupsPastTheEndStayInside) {
    Shop shop;
    shop.employee_price = {"10", "20"};
    shop.salary_price = {"1", "2"};
    EXPECT_EQ(Text(shop.GetEmployeeSalemanCost(5)), "20");
    EXPECT_EQ(Text(shop.GetEmployeeSalemanCost(-1)), "10");
    // The next salary is one entry further on, and level + 1 would overflow an int here; the last
    // entry is expected all the same.
    EXPECT_EQ(Text(shop.GetNextSalemanSalary(2147483647)), "2");
    EXPECT_EQ(Text(shop.WharfGetUpdateLevelCost(9)), "20");

    // With empty tables a price is 0, a text is empty and the bonus is 1, which leaves a price
    // unchanged when multiplied.
    const Shop empty;
    EXPECT_EQ(Text(empty.GetEmployeeSalemanCost(0)), "0");
    EXPECT_EQ(empty.GetStagePointLevel(0), 0);
    EXPECT_EQ(empty.GetStageBonus(0), 1.0f);
    EXPECT_EQ(empty.GetGoddName(0), "");
    EXPECT_EQ(empty.GetSalemanAddSpeedScale(0), 0.0f);
    EXPECT_EQ(empty.uplevelDesctibe(), "");

    Shop shortBonus = StagedShop();
    // Level 10 then costs 95 x 2 = 190 instead of 95 x 3 = 285.
    shortBonus.bonus_parameter = {1, 2};  // stage 2 reads the last bonus
    EXPECT_EQ(Text(shortBonus.GetShopSellPrice(10)), "190");
}

TEST(ShopTest, Accessors) {
    Shop shop;
    shop.id = "面包店";
    shop.requirement = "Farm";
    shop.build_cost = 12.5;
    shop.start_sell_price = 100;
    shop.initial = true;
    shop.initial_leve = 3;
    // The numeric fields hold different values, so an accessor that reads its neighbour fails.
    shop.salary_leve = 2;
    shop.initialemployee_quantity = 4;
    shop.max_queue = 7;
    shop.extension = {"Up", "Top"};
    shop.employ = {"Hire", "Full"};
    shop.upgrade = {"Raise", "Best"};
    shop.Construction = {"Build", "Locked"};
    EXPECT_EQ(shop.shopName(), "面包店");
    EXPECT_EQ(shop.requirementShop(), "Farm");
    EXPECT_EQ(Text(shop.buildCost()), "12.5");
    EXPECT_EQ(Text(shop.startSellPrice()), "100");
    EXPECT_TRUE(shop.isInitial());
    EXPECT_EQ(shop.initLevel(), 3);
    EXPECT_EQ(shop.initSalaryLevel(), 2);
    EXPECT_EQ(shop.initialemployeeCount(), 4);
    EXPECT_EQ(shop.GetMaxQueue(), 7);
    // Joining both texts of a table checks their order as well: swapped entries would read TopUp.
    EXPECT_EQ(shop.uplevelDesctibe() + shop.noUplevelDesctibe(), "UpTop");
    EXPECT_EQ(shop.employDesctibe() + shop.noEmployDesctibe(), "HireFull");
    EXPECT_EQ(shop.addSalaryDesctibe() + shop.noAddSalaryDesctibe(), "RaiseBest");
    EXPECT_EQ(shop.canBuildDescribe() + shop.noBuildDescribe(), "BuildLocked");
}

TEST(ShopTest, WharfBerths) {
    Shop wharf;
    wharf.salary_price = {"0.5"};
    // From level 1 on the count is 1 + (level - 1) x factor, cut to a whole number: with 0.5,
    // level 4 has 2.5, so 2, and level 5 has 3. The factor is the first entry of salary_price.
    const int berths[] = {0, 1, 1, 2, 2, 3};
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(wharf.WharfGetBerthCount(level), berths[level]) << level;
    EXPECT_EQ(wharf.WharfGetBerthCount(-4), 0);
    wharf.salary_price = {"7"};
    EXPECT_EQ(wharf.WharfGetBerthCount(1), 1);  // level 1 has one berth whatever the factor
    EXPECT_EQ(wharf.WharfGetBerthCount(3), 15);
    wharf.salary_price = {"1e30"};  // no truncation outside the int range
    // 2147483520 is the largest float below 2^31; the one berth of level 1 is added to it.
    EXPECT_EQ(wharf.WharfGetBerthCount(2), 2147483521);
}

TEST(ShopTest, WharfLevelsAndShipStream) {
    Shop wharf;
    wharf.employee_price = {"100", "1000"};
    wharf.max_level = 10;
    wharf.start_sell_price = 2;
    wharf.grow_production = 0.1f;
    EXPECT_EQ(Text(wharf.WharfGetUpdateLevelCost(1)), "1000");
    EXPECT_FALSE(wharf.WharfIsMaxLevel(1));
    EXPECT_TRUE(wharf.WharfIsMaxLevel(2));
    EXPECT_FALSE(wharf.WharfAdvertisingIsMaxLevel(9));
    EXPECT_TRUE(wharf.WharfAdvertisingIsMaxLevel(10));
    EXPECT_EQ(wharf.WharfGetShipStreamSpeed(0), 2.0f);
    // Speed grows linearly, not compounded: 2 x (1 + 5 x 0.1) = 3.
    EXPECT_EQ(wharf.WharfGetShipStreamSpeed(5), 3.0f);
    EXPECT_FLOAT_EQ(wharf.WharfGetShipStreamSpeed(1), 2.2f);
}

}  // namespace
}  // namespace harbour
