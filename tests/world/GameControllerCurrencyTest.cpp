/*
 * Checks how the town's controller spends and gains coins and diamonds, and how buying a shop, an
 * upgrade, staff or a wharf level changes the stored records and the live scene. Each test sets
 * `status` and `config` first, then calls StartTown, which builds the town from them, and only
 * then subscribes to the controller's events. Prices are picked around the balance, so a refusal
 * one coin short can be told from a purchase that takes exactly everything. A refused purchase
 * must leave balance, records, sounds and events untouched, while an accepted one must raise its
 * events in a fixed order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "tasks/TaskManager.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TouristWharfController.h"
#include "world/TownFixture.h"

namespace harbour {
namespace {

using Strings = std::vector<std::string>;

// Keeps plain counters, since these tests care how often a balance change is announced and not in
// what order.
class CurrencyTest : public test::TownFixture {
protected:
    // Counts the coin and diamond events.
    void CountEvents() {
        // Needs a running town, because the handlers are attached to the current controller. Gains
        // and spends raise the same event, so the counters hold the sum of both.
        controller->UpdateCoinEvent.Add([this] { ++coinEvents; });
        controller->UpdateDiamondEvent.Add([this] { ++diamondEvents; });
    }

    int coinEvents = 0;
    int diamondEvents = 0;
};

// The town starts with 1000 coins. A price of 1001 is refused with a logged message and no event;
// a price of 1000 is accepted and leaves exactly 0, so the comparison is "at least" and not "more
// than".
TEST_F(CurrencyTest, SubtractCoinTakesExactlyTheBalanceAndRefusesOneCoinMore) {
    StartTown();
    CountEvents();
    {
        // The inner scope limits the capture to the refused purchase.
        test::LogCapture log;
        EXPECT_FALSE(controller->SubtractCoin(1001));
        EXPECT_NE(log.text().find("金币不足"), std::string::npos);
    }
    EXPECT_EQ(controller->coin(), BigDecimal(1000));
    EXPECT_EQ(coinEvents, 0);

    EXPECT_TRUE(controller->CoinIsEnough(1000));
    EXPECT_TRUE(controller->SubtractCoin(1000));
    EXPECT_EQ(controller->coin(), BigDecimal(0));
    EXPECT_EQ(coinEvents, 1);
    // Balances are decimals, so even a hundredth of a coin is too much for an empty purse.
    EXPECT_FALSE(controller->CoinIsEnough(BigDecimal::Parse("0.01")));
}

TEST_F(CurrencyTest, DiamondsAreAddedWithSoundAndPopupAndTakenOnlyWhenEnough) {
    status.diamond = 3;
    StartTown();
    CountEvents();

    // Starts as the opposite of the expected answer, so the test fails if a refusal leaves the
    // flag unwritten. The next call does the same the other way round: the flag is still false and
    // a successful payment must set it to true.
    bool isEnougth = true;
    controller->SubtractDiamond(4, isEnougth);
    EXPECT_FALSE(isEnougth);
    EXPECT_EQ(controller->diamond(), 3);
    EXPECT_EQ(diamondEvents, 0);
    // The refusal shows itself through a text dialog with argument 1. The extra parentheses keep
    // the preprocessor from splitting the macro's argument at the commas inside the braces.
    EXPECT_EQ(opened, (std::vector<std::pair<Dialog, int>>{{Dialog::TextDialog, 1}}));

    controller->SubtractDiamond(3, isEnougth);
    EXPECT_TRUE(isEnougth);
    EXPECT_EQ(controller->diamond(), 0);
    EXPECT_EQ(diamondEvents, 1);
    // Neither the refusal nor the payment makes a sound; only the gain below does.
    EXPECT_TRUE(OneShots().empty());

    controller->AddDiamond(12);
    EXPECT_EQ(controller->diamond(), 12);
    EXPECT_EQ(diamondEvents, 2);
    EXPECT_EQ(OneShots(), Strings{"gold"});
    // The popup carries the amount added. Here that equals the new balance, because the diamonds
    // were spent down to 0 first.
    EXPECT_EQ(opened.back(), std::make_pair(Dialog::DiamondDialog, 12));
}

// The return value speaks only for the required shop, and the out parameter only for the price, so
// all the cases are judged against the same 1000 coins. A requirement blocks building only when it
// names a known shop that is not yet built. An empty or unknown name counts as met, and names are
// case-sensitive: "MiscShop" blocks, while "miscshop" is simply unknown.
TEST_F(CurrencyTest, ShopIsCanBuildAnswersRequirementAndCoinsApart) {
    StartTown();  // RestaurantShop opens by its record, MiscShop is not built
    struct Case {
        const char* requirement;
        double buildCost;
        bool met;
        bool coinEnough;
    };
    for (const Case& c : {Case{"", 1000, true, true}, Case{"Nowhere", 1001, true, false},
                          Case{"RestaurantShop", 10, true, true}, Case{"MiscShop", 10, false, true},
                          Case{"miscshop", 10, true, true}}) {
        Shop record;
        record.requirement = c.requirement;
        record.build_cost = c.buildCost;
        // Seeded with the wrong answer, so a call that forgets to write it is caught in each case.
        bool coinEnough = !c.coinEnough;
        EXPECT_EQ(controller->ShopIsCanBuild(record, coinEnough), c.met) << c.requirement;
        EXPECT_EQ(coinEnough, c.coinEnough) << c.requirement;
    }
}

// The second shop costs 500. Going from 0 to 499 stays silent, 500 signals, and 501 signals again,
// so the signal follows each gain while the shop is affordable and not just the moment the price
// is reached.
TEST_F(CurrencyTest, AddCoinSignalsTheSecondShopAffordableOnEveryGainUntilItIsBuilt) {
    status.Coin = 0;
    StartTown();
    CountEvents();

    controller->AddCoin(499);
    EXPECT_TRUE(signals.empty());
    controller->AddCoin(1);
    controller->AddCoin(1);
    EXPECT_EQ(signals, (Strings{"EnoughSecondBuild", "EnoughSecondBuild"}));
    EXPECT_EQ(coinEvents, 3);
    EXPECT_TRUE(OneShots().empty());

    controller->BuildShop(ShopType::MiscShop);
    // Building raises a signal of its own, which has to be dropped before the next gain is
    // checked.
    signals.clear();
    // Brings the balance from 1 to 1001, well above the old price, so only the shop being built
    // can explain the silence.
    controller->AddCoin(1000);
    EXPECT_TRUE(signals.empty());
}

// With 2000 coins the price of 500 is no obstacle. The signal is held back only because BakeryShop
// is not built.
TEST_F(CurrencyTest, AddCoinSkipsTheSignalWhileTheSecondShopsRequirementIsUnmet) {
    config.ShopConfig.MiscShop.requirement = "BakeryShop";
    StartTown();
    controller->AddCoin(1000);
    EXPECT_TRUE(signals.empty());
}

// Writes the different events into one list, so a single comparison checks which were raised, how
// often and in what order.
class BuildingTest : public test::TownFixture {
protected:
    // Records the building events and the coin events in the order raised.
    void Trace() {
        // Call it after StartTown, and again for each new town, since the handlers belong to one
        // controller. Entries made by shop events carry a prefix and the shop's name; tutorial
        // signals are stored as they come.
        controller->UpdateCoinEvent.Add([this] { trace.push_back("coin"); });
        controller->BuildShopEvent.Add([this](ShopType type) { trace.push_back("build " + Name(type)); });
        controller->ShopUplevelEvent.Add([this](ShopType type) { trace.push_back("uplevel " + Name(type)); });
        controller->ShopEmployeeEvent.Add(
            [this](ShopType type) { trace.push_back("employee " + Name(type)); });
        controller->ShopAddSalaryEvent.Add(
            [this](ShopType type) { trace.push_back("salary " + Name(type)); });
        controller->CloseDialogEvent.Add(
            [this](Dialog dialog) { trace.push_back("close " + std::to_string(static_cast<int>(dialog))); });
        controller->TaskUpdateEvent.Add([this] { trace.push_back("task"); });
        // Uses emplace_back because std::string converts from string_view only explicitly, so
        // push_back would not compile.
        controller->newPlayerTeachUpdate.Add([this](std::string_view signal) { trace.emplace_back(signal); });
    }
    static std::string Name(ShopType type) { return std::string(ShopTypeName(type)); }

    Strings trace;
};

// The coins are taken first, then the shop opens, its dialog closes, the task is told, and the
// tutorial signal comes last. Listeners that read the balance during the build event therefore see
// the price already paid.
TEST_F(BuildingTest, BuildShopPaysOpensTheShopAndReportsInOrder) {
    config.Task = {};
    // The goal value is 99, far more than one build could reach, yet building the named shop
    // completes the task.
    config.Task.push_back(TaskConfig{0, "Build", 4, "", "MiscShop", "99", "", 1, 7});
    StartTown();
    Trace();
    bool completed = false;
    taskManager->TaskCompleteEvent.Add([&](const TaskData&) { completed = true; });

    controller->BuildShop(ShopType::MiscShop);

    EXPECT_EQ(OneShots(), Strings{"build"});
    EXPECT_EQ(trace, (Strings{"coin", "build MiscShop", "close 1", "task", "BuildNewShop"}));
    EXPECT_EQ(controller->coin(), BigDecimal(500));
    EXPECT_EQ(Stored(ShopType::MiscShop), (ShopStatus{1, true, 1, 1}));
    EXPECT_TRUE(shops[ShopType::MiscShop]->canShop());
    EXPECT_TRUE(completed);  // whatever the goal's value says
}

// Covers three separate refusals in one town: a balance of 499 against a price of 500, a shop that
// is already open, and a shop type with no object in the scene, which must be ignored without
// failing.
TEST_F(BuildingTest, BuildShopIsRefusedWhenShortAlreadyBuiltOrNotInTheScene) {
    status.Coin = 499;
    StartTown();
    Trace();
    controller->BuildShop(ShopType::MiscShop);        // 500 needed
    controller->BuildShop(ShopType::RestaurantShop);  // built by its record
    controller->BuildShop(ShopType::Windmill);        // no such shop here
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(OneShots().empty());
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(controller->coin(), BigDecimal(499));
    EXPECT_FALSE(Stored(ShopType::MiscShop).isOpen);
    EXPECT_EQ(Stored(ShopType::RestaurantShop), (ShopStatus{1, true, 1, 1}));
}

TEST_F(BuildingTest, UpLevelShopPaysStoresRaisesAndReportsTheNewLevel) {
    // The fields are level, open flag, number of salesmen and salary level, in that order.
    status.RestaurantShop = ShopStatus{4, true, 1, 1};
    StartTown();
    Trace();
    ShopController* shop = shops[ShopType::RestaurantShop];
    // Read before the upgrade, because the sale price belongs to the live shop and changes with
    // its level.
    const BigDecimal priceBefore = shop->sellPrice;

    controller->UpLevelShop(ShopType::RestaurantShop, 300);

    EXPECT_EQ(trace, (Strings{"coin", "uplevel RestaurantShop", "task"}));
    // Level 5 opens the next stage of the model.
    EXPECT_EQ(OneShots(), (Strings{"upgrade", "evolution"}));
    EXPECT_EQ(controller->coin(), BigDecimal(700));
    // The record and the live shop are kept separately, so both are checked for the new level.
    EXPECT_EQ(Stored(ShopType::RestaurantShop), (ShopStatus{5, true, 1, 1}));
    EXPECT_EQ(shop->level, 5);
    EXPECT_GT(shop->sellPrice, priceBefore);
    EXPECT_EQ(controller->taskdata().currentValue(), BigDecimal(5));
    EXPECT_EQ(opened, (std::vector<std::pair<Dialog, int>>{{Dialog::TextDialog, 0}}));  // task reached
}

// During the tutorial level 10 is a ceiling. The steps go through a refusal for lack of coins (101
// against 100), the upgrade that reaches 10, a refusal by the ceiling, and the same upgrade once
// the tutorial is over.
TEST_F(BuildingTest, UpLevelShopIsRefusedWhenShortAndCapsTheTutorialAtLevelTen) {
    status.RestaurantShop = ShopStatus{9, true, 1, 1};
    status.Coin = 100;
    StartTown();
    Trace();

    controller->isNewPlayerTeaching = true;
    controller->UpLevelShop(ShopType::RestaurantShop, 101);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Stored(ShopType::RestaurantShop).level, 9);

    controller->UpLevelShop(ShopType::RestaurantShop, 60);
    // The arrival at level ten is reported before the coin event of the same upgrade.
    EXPECT_EQ(trace.front(), "ShopArriveTen");
    EXPECT_EQ(Stored(ShopType::RestaurantShop).level, 10);

    trace.clear();
    // The price of 10 is affordable with the 40 coins left, so the refusal comes from the ceiling
    // alone, and it must not charge.
    controller->UpLevelShop(ShopType::RestaurantShop, 10);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Stored(ShopType::RestaurantShop).level, 10);
    EXPECT_EQ(controller->coin(), BigDecimal(40));

    controller->isNewPlayerTeaching = false;
    controller->UpLevelShop(ShopType::RestaurantShop, 10);
    EXPECT_EQ(Stored(ShopType::RestaurantShop).level, 11);
}

// The two purchases differ only in the record field they raise and the event they report, so one
// table drives both through the same checks. Neither reports to the task.
TEST_F(BuildingTest, EmployeeAndAddSalaryPayStoreAndRaiseOrChangeNothing) {
    using Spend = void (*)(GameController&, const BigDecimal&);
    struct Case {
        const char* name;
        Spend operation;
        ShopStatus after;
        const char* event;
    };
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // `Spend`.
    const Spend employee = [](GameController& gc, const BigDecimal& money) {
        gc.Employee(ShopType::RestaurantShop, money);
    };
    const Spend salary = [](GameController& gc, const BigDecimal& money) {
        gc.AddSalary(ShopType::RestaurantShop, money);
    };
    for (const Case& c : {Case{"employee", employee, {1, true, 2, 1}, "employee RestaurantShop"},
                          Case{"salary", salary, {1, true, 1, 2}, "salary RestaurantShop"}}) {
        SCOPED_TRACE(c.name);
        // Each round starts a new town from `status`, so the second purchase again finds an
        // untouched record and 150 coins.
        status.Coin = 150;
        StartTown();
        Trace();

        c.operation(*controller, 151);
        EXPECT_TRUE(trace.empty());
        EXPECT_TRUE(OneShots().empty());
        EXPECT_EQ(Stored(ShopType::RestaurantShop), (ShopStatus{1, true, 1, 1}));

        c.operation(*controller, 150);
        EXPECT_EQ(trace, (Strings{"coin", c.event}));
        EXPECT_EQ(OneShots(), Strings{"upgrade"});
        EXPECT_EQ(Stored(ShopType::RestaurantShop), c.after);
        const ShopController* shop = shops[ShopType::RestaurantShop];
        EXPECT_EQ(shop->saleManCount, c.after.saleManCount);
        EXPECT_EQ(shop->salaryLevel, c.after.salaryLevel);
        EXPECT_EQ(controller->coin(), BigDecimal(0));
        // Tears the town down before the next round. The trace belongs to the fixture and survives
        // this, so it is cleared separately.
        runner.reset();
        trace.clear();
    }
}

// Wharf level 2 opens the second berth, at index 1, and also meets the task's goal of 2.
TEST_F(BuildingTest, UpWharfLevelOpensTheNextBerthStoresAndReports) {
    config.Task = {TaskConfig{0, "Wharf", 2, "", "", "2", "", 0, 10}};
    StartTown();
    Trace();
    controller->UpWharfLevel(1001);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(berths[1]->_state, BridgeController::BridgeState::Close);

    controller->UpWharfLevel(400);
    EXPECT_EQ(trace, (Strings{"coin", "task", "WharfUplevel"}));
    EXPECT_EQ(OneShots(), Strings{"extension"});
    // The wharf reuses the shop record: `level` holds its advertising level, still 0 here, and the
    // third field holds the wharf level.
    EXPECT_EQ(Stored(ShopType::TouristWharf), (ShopStatus{0, true, 2, 1}));
    EXPECT_EQ(wharf->level, 2);
    EXPECT_EQ(berths[1]->_state, BridgeController::BridgeState::Empty);
    EXPECT_TRUE(berths[1]->gameObject()->activeSelf());
    EXPECT_TRUE(controller->taskdata().isComplete());
}

// The tutorial signal belongs to the step from 2 to 3. The later step to 4 pays and stores, but
// raises only the coin event.
TEST_F(BuildingTest, UpWharfAdvertisingLevelSignalsOnlyOnReachingThree) {
    status.TouristWharf = ShopStatus{2, true, 1, 1};
    StartTown();
    Trace();
    controller->UpWharfAdvertisingLevel(1001);
    EXPECT_TRUE(trace.empty());

    controller->UpWharfAdvertisingLevel(100);
    EXPECT_EQ(trace, (Strings{"coin", "WharfAdUplevelThree"}));
    EXPECT_EQ(OneShots(), Strings{"upgrade"});
    EXPECT_EQ(Stored(ShopType::TouristWharf).level, 3);
    EXPECT_EQ(wharf->advertisingLevel, 3);
    // 6 boats a minute plus 3 per level, from one spawner.
    EXPECT_FLOAT_EQ(touristSpawner->speed, 60.0f / 15.0f);

    trace.clear();
    controller->UpWharfAdvertisingLevel(100);
    EXPECT_EQ(trace, Strings{"coin"});
    EXPECT_EQ(Stored(ShopType::TouristWharf).level, 4);
}

TEST_F(BuildingTest, ProfitPerMinuteSumsTheBuiltShopsOnly) {
    // Without this the restaurant would be open from the start and the first sum would not be 0.
    config.ShopConfig.RestaurantShop.initial = false;
    StartTown();
    EXPECT_EQ(controller->GetAllShopProfitMinunte(), BigDecimal(0));

    controller->BuildShop(ShopType::RestaurantShop);
    controller->BuildShop(ShopType::MiscShop);
    controller->Employee(ShopType::MiscShop, 0);
    // A level-1 sale is 15 coins; 10.5 sales a minute per salesman at salary level 1.
    EXPECT_EQ(controller->GetAllShopProfitMinunte(), BigDecimal::Parse("472.5"));
}

}  // namespace
}  // namespace harbour
