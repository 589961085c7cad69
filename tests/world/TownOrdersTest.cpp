/*
 * Checks how a town prices, refuses and carries out orders to build, upgrade, hire, raise salaries
 * and improve the wharf. Status and coins are set first, StartTown() then brings the town up from
 * them, and orders go through the controller's town. Results are read from the returned Outcome,
 * the stored status, the coin balance and recorded events. The large table test compares Quote
 * with Apply case by case; the smaller ones cover event order, bare prices and the controller's
 * older per-purchase calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/NumberUnit.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TouristWharfController.h"
#include "world/TownFixture.h"

namespace harbour {
namespace {

class TownOrdersTest : public test::TownFixture {};

// The fixture's restaurant: built at level 1 with 1 salesman at salary level 1, upgrades at
// 10 x 1.5^level, salesmen at 100 and 200 (3 at most), salary levels up to 2; the wharf at level 1
// of 3, expansions at 100 and 200; MiscShop unbuilt for 500 after the restaurant, BakeryShop
// after MiscShop.
TEST_F(TownOrdersTest, AnOrderIsPricedCheckedAndCarriedOutByTheTown) {
    // Taken before any case runs, because the cases share one status and an applied order changes
    // it.
    const GameStatus initial = status;
    // Quotes and applies `order` to a town where its building stands `before` and the coins are
    // `coins`, and expects the outcome and the building's status `after`.
    const auto expect = [&](const char* name, const Order& order, const ShopStatus& before, const char* coins,
                            bool teaching, Refusal refusal, int32_t count, const char* price,
                            const std::string& text, const ShopStatus& after) {
        SCOPED_TRACE(name);
        // Advertising belongs to the wharf even when the order names another building, so the
        // status set up and compared must be the wharf's.
        const ShopType building =
            order.what == Improvement::WharfAdvertising ? ShopType::TouristWharf : order.building;
        // The reset comes before the case's own building and coins are written, and all three
        // before StartTown(), which starts from them.
        status = initial;
        *status.Shop(building) = before;
        status.Coin = BigDecimal::Parse(coins);
        StartTown();
        controller->isNewPlayerTeaching = teaching;
        // Quote has to come first, since Apply moves the building on. Expecting the same outcome
        // from both also shows that quoting changes nothing.
        const Outcome quote = controller->town.Quote(order);
        const Outcome outcome = controller->town.Apply(order);
        for (const Outcome* o : {&quote, &outcome}) {
            EXPECT_EQ(o->refusal, refusal);
            EXPECT_EQ(o->done(), refusal == Refusal::None);
            // The count is the number of steps priced, not the number taken: an order refused for
            // too few coins still reports its steps and their price.
            EXPECT_EQ(o->count, count);
            EXPECT_EQ(o->price, BigDecimal::Parse(price));
            EXPECT_EQ(o->text(), text);
        }
        EXPECT_EQ(Stored(building), after);
        // A refused order can carry a price, such as 71.25 against 71 coins, but must leave the
        // coins untouched.
        const BigDecimal paid = outcome.done() ? outcome.price : BigDecimal();
        EXPECT_EQ(controller->coin(), BigDecimal::Parse(coins) - paid);
        // Ends this case's run so that the next call can start a town from fresh status.
        runner.reset();
    };
    // Formats the amount with the game's own number formatter, so the expected text follows its
    // rules instead of repeating them.
    const auto needs = [](const char* price) {
        return "Needs " + NumberUnit::NumUnitString(BigDecimal::Parse(price), 2) + " coins";
    };
    const ShopStatus restaurant{1, true, 1, 1};
    const ShopStatus wharf{0, true, 1, 1};
    const ShopStatus unbuilt{0, false, 0, 0};
    const ShopType restaurantShop = ShopType::RestaurantShop;

    expect("one level", {Improvement::Upgrade, restaurantShop}, restaurant, "1000", false, Refusal::None, 1,
           "15", "", {2, true, 1, 1});
    // From level 1 the steps cost 15, 22.5 and 33.75, each priced at the level it starts from,
    // which makes 71.25.
    expect("three levels at the sum of their prices", {Improvement::Upgrade, restaurantShop, 3}, restaurant,
           "1000", false, Refusal::None, 3, "71.25", "", {4, true, 1, 1});
    // An explicit count is all or nothing: 71 coins would cover two levels, yet none is bought.
    expect("too few coins for all three", {Improvement::Upgrade, restaurantShop, 3}, restaurant, "71", false,
           Refusal::TooFewCoins, 3, "71.25", needs("71.25"), restaurant);
    // The first two levels take 37.5 of the 40 coins, and the third would need another 33.75.
    expect("max buys what the coins pay for", {Improvement::Upgrade, restaurantShop, Order::kAffordable},
           restaurant, "40", false, Refusal::None, 2, "37.5", "", {3, true, 1, 1});
    // When not even one step can be paid for, the count is 1 rather than 0, so the refusal can
    // name the price to reach.
    expect("max with coins for none prices the next level",
           {Improvement::Upgrade, restaurantShop, Order::kAffordable}, restaurant, "10", false,
           Refusal::TooFewCoins, 1, "15", needs("15"), restaurant);
    // The first expansion costs 100 and the second 200, so 250 coins stop after one. The wharf's
    // level is kept in the third field, where a shop keeps its salesmen.
    expect("max expands the wharf as far as the coins go",
           {Improvement::WharfExpansion, ShopType::TouristWharf, Order::kAffordable}, wharf, "250", false,
           Refusal::None, 1, "100", "", {0, true, 2, 1});
    // Five are asked for but only two places are left, so 100 + 200 is charged and the order still
    // succeeds.
    expect("hires past the maximum stop at it", {Improvement::Hire, restaurantShop, 5}, restaurant, "1000",
           false, Refusal::None, 2, "300", "", {1, true, 3, 1});
    expect("salary at the maximum", {Improvement::Raise, restaurantShop}, {1, true, 1, 2}, "1000", false,
           Refusal::AtMaximum, 0, "0", "Max", {1, true, 1, 2});
    expect("a shop not built is locked", {Improvement::Upgrade, ShopType::MiscShop}, unbuilt, "1000", false,
           Refusal::Locked, 0, "0", "Build the MiscShop first", unbuilt);
    // The text names the shop that must come first, not the one ordered. MiscShop is unbuilt here
    // from the initial status.
    expect("a building whose requirement is unmet", {Improvement::Build, ShopType::BakeryShop}, unbuilt,
           "1000", false, Refusal::Locked, 0, "0", "Build the MiscShop first", unbuilt);
    expect("a building short of coins", {Improvement::Build, ShopType::MiscShop}, unbuilt, "499", false,
           Refusal::TooFewCoins, 1, "500", needs("500"), unbuilt);
    // Exactly the price is enough, and a new shop starts with level, salesmen and salary level all
    // at 1.
    expect("a building", {Improvement::Build, ShopType::MiscShop}, unbuilt, "500", false, Refusal::None, 1,
           "500", "", {1, true, 1, 1});
    expect("a building built already", {Improvement::Build, restaurantShop}, restaurant, "1000", false,
           Refusal::AtMaximum, 0, "0", "Max", restaurant);
    // Only levels 8 and 9 can be raised, for 256.2890625 + 384.43359375.
    expect("the tutorial stops a count at level ten", {Improvement::Upgrade, restaurantShop, 5},
           {8, true, 1, 1}, "100000", true, Refusal::None, 2, "640.72265625", "", {10, true, 1, 1});
    // Unlike the other locked cases, this one gives no text.
    expect("the tutorial locks level ten", {Improvement::Upgrade, restaurantShop}, {10, true, 1, 1}, "100000",
           true, Refusal::Locked, 0, "0", "", {10, true, 1, 1});
    expect("the wharf expands to its maximum", {Improvement::WharfExpansion, ShopType::TouristWharf, 100},
           wharf, "1000", false, Refusal::None, 2, "300", "", {0, true, 3, 1});
    expect("the wharf at its maximum", {Improvement::WharfExpansion, ShopType::TouristWharf}, {0, true, 3, 1},
           "1000", false, Refusal::AtMaximum, 0, "0", "Max", {0, true, 3, 1});
    // The order names the unbuilt MiscShop, yet it is the wharf's first field that rises from 0 to
    // 2, at no cost.
    expect("advertising, whatever building it names", {Improvement::WharfAdvertising, ShopType::MiscShop, 2},
           wharf, "1000", false, Refusal::None, 2, "0", "", {2, true, 1, 1});
}

// One order for four levels must raise the same events as four single purchases, so listeners that
// count steps stay correct.
TEST_F(TownOrdersTest, EachStepOfAnOrderIsAnnouncedLikeASinglePurchase) {
    StartTown();
    int upgrades = 0;
    int ownFacts = 0;
    int othersFacts = 0;
    controller->ShopUplevelEvent.Add([&](ShopType) { ++upgrades; });
    shops[ShopType::RestaurantShop]->LevelRaised.Add([&] { ++ownFacts; });
    shops[ShopType::MiscShop]->LevelRaised.Add([&] { ++othersFacts; });
    ASSERT_TRUE(controller->town.Apply({Improvement::Upgrade, ShopType::RestaurantShop, 4}).done());
    EXPECT_EQ(upgrades, 4);
    // Only the shop raised hears of it.
    EXPECT_EQ(ownFacts, 4);
    EXPECT_EQ(othersFacts, 0);
    EXPECT_EQ(shops[ShopType::RestaurantShop]->level, 5);
    // The task's value follows the level reached, 5, not the four steps taken.
    EXPECT_EQ(controller->taskdata().currentValue(), BigDecimal(5));
}

// Pins the order of events around a payment: paying, the coin update, taken, then reported. The
// orders run on one town, so each builds on the state the last one left.
TEST_F(TownOrdersTest, EachStepIsAFactBeforeItIsPaidAndTwiceOnceItIsStored) {
    status.Coin = 100000;
    StartTown();
    std::vector<std::string> facts;
    const auto note = [&](const char* phase) {
        // The phase is captured by value because the returned handler outlives the call to note,
        // while facts is shared by reference and must outlive the events.
        return [&facts, phase](const Change& change) {
            facts.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(change.what)) + " " +
                            std::string(ShopTypeName(change.building)) + " " +
                            std::to_string(change.reached));
        };
    };
    controller->town.Paying.Add(note("paying"));
    controller->town.Taken.Add(note("taken"));
    controller->town.Reported.Add(note("reported"));
    controller->UpdateCoinEvent.Add([&] { facts.emplace_back("coin"); });
    controller->town.CoinsAdded.Add([&] { facts.emplace_back("added"); });
    const auto expect = [&](const Order& order, const std::string& fact) {
        SCOPED_TRACE(fact);
        facts.clear();
        ASSERT_TRUE(controller->town.Apply(order).done());
        EXPECT_EQ(facts,
                  (std::vector<std::string>{"paying " + fact, "coin", "taken " + fact, "reported " + fact}));
    };
    // Each fact reads as the improvement's enum value, the building, then the level or number
    // reached. Renumbering Improvement would break these strings.
    expect({Improvement::Build, ShopType::MiscShop}, "0 MiscShop 1");
    expect({Improvement::Upgrade, ShopType::RestaurantShop}, "1 RestaurantShop 2");
    expect({Improvement::Hire, ShopType::RestaurantShop}, "2 RestaurantShop 2");
    expect({Improvement::Raise, ShopType::RestaurantShop}, "3 RestaurantShop 2");
    // The order names MiscShop, but the change is reported for the wharf.
    expect({Improvement::WharfExpansion, ShopType::MiscShop}, "4 TouristWharf 2");
    // Advertising is free, and the coin update is still raised between paying and taken.
    expect({Improvement::WharfAdvertising, ShopType::TouristWharf}, "5 TouristWharf 1");
    facts.clear();
    // Income raises the coin update and then CoinsAdded, which the orders above never raise, and
    // none of the three order events.
    controller->AddSaleCoin(5);
    EXPECT_EQ(facts, (std::vector<std::string>{"coin", "added"}));
}

// Price gives the cost of the next step alone, 10 x 1.5^10 here, whereas Quote also applies the
// limits.
TEST_F(TownOrdersTest, ThePriceShownIgnoresTheCoinsAndTheTutorialsCap) {
    status.RestaurantShop = ShopStatus{10, true, 1, 1};
    status.Coin = 0;
    StartTown();
    controller->isNewPlayerTeaching = true;
    const Order next{Improvement::Upgrade, ShopType::RestaurantShop};
    const Outcome price = controller->town.Price(next);
    EXPECT_TRUE(price.done());
    EXPECT_EQ(price.count, 1);
    EXPECT_EQ(price.price, BigDecimal::Parse("576.650390625"));
    // With no coins and the tutorial's cap both in the way, the cap is the reason given.
    EXPECT_EQ(controller->town.Quote(next).refusal, Refusal::Locked);
}

// The restaurant starts with its level, salesmen and salary level at their limits, so the direct
// calls must change nothing and take no coins.
TEST_F(TownOrdersTest, ThePricedEntriesKeepTheTownsLimits) {
    status.RestaurantShop = ShopStatus{500, true, 3, 2};
    StartTown();
    controller->UpLevelShop(ShopType::RestaurantShop, 1);
    controller->Employee(ShopType::RestaurantShop, 1);
    controller->AddSalary(ShopType::RestaurantShop, 1);
    controller->Employee(ShopType::MiscShop, 1);  // not built
    EXPECT_EQ(Stored(ShopType::RestaurantShop), (ShopStatus{500, true, 3, 2}));
    EXPECT_EQ(Stored(ShopType::MiscShop).saleManCount, 0);
    EXPECT_EQ(controller->coin(), BigDecimal(1000));
    // The running shop must agree with the stored status, not just keep its own count.
    EXPECT_EQ(shops[ShopType::RestaurantShop]->level, 500);
}

}  // namespace
}  // namespace harbour
