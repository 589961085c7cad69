/*
 * Follows a sale through a small harbour: a shopper joins a salesman's queue, is called to the
 * counter, is served while the progress bar fills, and pays into the controller's coins. Around
 * that path the tests vary what affects it, such as doubled income, quick service, raises, hires
 * and new stages, and finally tap the lots themselves. Queue tests place shoppers by hand with
 * Idle(), while the others use Land() and let frames run until the shopper has walked, paid or
 * left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "numbers/NumberUnit.h"
#include "ui/Dialog.h"
#include "view/RewardEffectController.h"
#include "world/AStarPath.h"
#include "world/GameController.h"
#include "world/HarbourFixture.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"

namespace harbour {
namespace {

using State = ShopController::ShopState;

class ShopSalesTest : public test::HarbourFixture {
protected:
    // Index 0 is the front of the queue, where the next shopper to be called stands.
    static engine::Vector3 Spot(const SalesmanController* salesman, size_t index) {
        return salesman->queuePoints->GetChild(index)->position();
    }
    static bool Shown(const engine::GameObject* object) { return object->activeSelf(); }
    // The bar is shown and hidden through the parent of the progress image, so the image's own
    // active flag would not tell.
    static bool BarShown(const SalesmanController* salesman) {
        return Shown(salesman->progressBar->transform()->parent()->gameObject());
    }
};

TEST_F(ShopSalesTest, ShoppersJoinTheShortestQueueAndLongerQueuesRefillOneThatMovedUp) {
    lots = {{ShopType::RestaurantShop, 0.0f, 3, 3}};
    // The third value is the number of hired salesmen: all three slots are staffed, so all three
    // queues take shoppers.
    status.RestaurantShop = ShopStatus{1, true, 3, 0};
    StartTown();
    ShopController* shop = shops[ShopType::RestaurantShop];
    const std::vector<SalesmanController*>& men = shop->salesmen;
    std::vector<ShopperController*> shoppers;
    // Adds one more shopper and checks that it ended up last in the queue of salesman `expected`.
    auto joined = [&](size_t expected) {
        shoppers.push_back(Idle());
        EXPECT_TRUE(shop->AddShopperToQueue(shoppers.back()));
        EXPECT_EQ(men[expected]->QueueShoppers.back(), shoppers.back());
    };
    // Three empty queues fill from the left; at 1, 1 and 1 the tie goes to index 0 again.
    for (size_t expected : {0u, 1u, 2u, 0u}) joined(expected);
    joined(1);  // queues of 2, 1 and 1: the lowest index of the shortest
    joined(2);
    EXPECT_EQ(shop->shopState, State::Vacant);
    joined(0);  // its queue is then full
    // One full queue is enough for Fill: the lengths are now 3, 2 and 2.
    EXPECT_EQ(shop->shopState, State::Fill);
    // Counted when a shopper joins a queue, not when it pays: nobody has been served yet.
    EXPECT_EQ(state().serveCustomerCount, 7);
    EXPECT_EQ(shoppers[6]->_astarPath->destination, Spot(men[0], 2));

    // Salesman 1 calls its front shopper: salesman 0's second shopper moves over to it.
    men[1]->RemoveFromQueue(men[1]->QueueShoppers.front());
    // Before the call the queues were {0, 3, 6}, {1, 4} and {2, 5}. Without shopper 1 the second
    // is down to one, against three in the first, so shopper 3 leaves the middle of the longer
    // queue and joins behind 4. Shopper 6 closes the gap from spot 2 to spot 1. Every shopper that
    // changes place needs a new destination, or it would stand at its old spot.
    EXPECT_EQ(men[0]->QueueShoppers, (std::vector{shoppers[0], shoppers[6]}));
    EXPECT_EQ(men[1]->QueueShoppers, (std::vector{shoppers[4], shoppers[3]}));
    EXPECT_EQ(men[2]->QueueShoppers.size(), 2u);
    EXPECT_EQ(shoppers[6]->_astarPath->destination, Spot(men[0], 1));
    EXPECT_EQ(shoppers[3]->_astarPath->destination, Spot(men[1], 1));
    EXPECT_EQ(shoppers[4]->_astarPath->destination, Spot(men[1], 0));
    EXPECT_EQ(shop->shopState, State::Vacant);
}

TEST_F(ShopSalesTest, AServedShopperPaysTheSellPriceWithTheAmountShownAboveTheCounter) {
    lots = {{ShopType::RestaurantShop, 0.0f, 1, 3, true}};
    StartTown();
    ShopController* shop = shops[ShopType::RestaurantShop];
    SalesmanController* salesman = shop->salesmen[0];
    ShopperController* shopper = Land();
    ASSERT_EQ(shopper->currentTargetShop, shop);

    // Stops in the frame in which the shopper becomes ready. The salesman already holds it as
    // serviceShopper but starts the service only in the next frame, which is why the checks below
    // are spread over single steps.
    ASSERT_TRUE(RunUntil([&] { return shopper->isCanService(); }));
    EXPECT_EQ(salesman->serviceShopper, shopper);
    EXPECT_EQ(salesman->_saleState, SalesmanController::SaleState::WaitComing);  // until it stood there
    EXPECT_FALSE(BarShown(salesman));
    EXPECT_FALSE(Shown(shopper->_model));  // inside the shop
    Step();
    EXPECT_EQ(salesman->_saleState, SalesmanController::SaleState::Service);
    EXPECT_TRUE(BarShown(salesman));
    Step();
    EXPECT_GT(salesman->progressBar->fillAmount(), 0.0f);
    EXPECT_EQ(state().Coin, BigDecimal(0));
    std::vector<engine::Vector3> flown;
    controller->CoinFlyEvent.Add([&](const engine::Vector3& at) { flown.push_back(at); });

    // The coins were 0 just before, so this stops in the frame of the payment, and the checks
    // below describe that same frame.
    ASSERT_TRUE(RunUntil([&] { return state().Coin > BigDecimal(0); }, 2.0f));
    EXPECT_EQ(state().Coin, shop->sellPrice);
    EXPECT_EQ(AmountShown(salesman), "+" + NumberUnit::NumUnitString(shop->sellPrice, 2));
    // The coins fly from the salesman's floating amount.
    EXPECT_EQ(flown, std::vector<engine::Vector3>{salesman->rewardEffect->transform()->position()});
    EXPECT_FALSE(BarShown(salesman));
    EXPECT_TRUE(Shown(shopper->_model));
    EXPECT_EQ(salesman->_saleState, SalesmanController::SaleState::Idle);
    EXPECT_EQ(shopper->shopperState, ShopperController::ShopperState::BackBoat);
}

TEST_F(ShopSalesTest, ASaleIsDoubledWhileDoubleIncomeRuns) {
    struct Case {
        bool doubled;
        int coins;
        const char* shown;
    };
    // The amount shows with the HUD's two decimals.
    for (const Case& c : {Case{false, 1810, "1.81K"}, Case{true, 3620, "3.62K"}}) {
        SCOPED_TRACE(c.doubled);
        // Each case starts a town of its own, so the coins count from 0: the doubled case expects
        // 3620, not 1810 + 3620.
        StartTown();
        if (c.doubled) controller->DoubleOnline(600.0);
        ShopController* shop = shops[ShopType::RestaurantShop];
        shop->sellPrice = BigDecimal(1810);
        std::string shown;
        // Adds the coins and also writes the text for the floating amount into its argument; both
        // have to carry the doubled value.
        shop->SettleAccounts(shown);
        EXPECT_EQ(state().Coin, BigDecimal(c.coins));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ShopSalesTest, QuickServiceSpeedsUpEveryBuiltShopUntilItStops) {
    // Pays for the BakeryShop that is built while the boost runs.
    status.Coin = 1000;
    status.MiscShop = ShopStatus{1, true, 1, 0};
    status.BakeryShop = {};
    StartTown();
    ShopController* restaurant = shops[ShopType::RestaurantShop];
    ShopController* misc = shops[ShopType::MiscShop];
    ShopController* bakery = shops[ShopType::BakeryShop];
    auto serviceTimes = [](const ShopController* shop) {
        std::vector<float> times;
        for (const SalesmanController* salesman : shop->salesmen) times.push_back(salesman->_processTime);
        return times;
    };
    // Seconds a sale, from a speed in sales a minute: 60 gives 1 s, and the 66 reached by the
    // raise gives about 0.91 s. The speed is read at each call, so after the boost the raised one
    // is expected.
    auto normal = [](const ShopController* shop) {
        return std::vector<float>(shop->salesmen.size(), 60.0f / shop->salemanSpeed);
    };
    // One entry for each of the two slots of a shop, hired or not.
    const std::vector<float> quick(2, ShopController::kQuickProcessTime);
    EXPECT_EQ(serviceTimes(restaurant), normal(restaurant));

    controller->QuickService(120.0f);
    EXPECT_EQ(serviceTimes(restaurant), quick);  // the slot not hired too
    EXPECT_TRUE(Shown(restaurant->speedEffect));
    // Not built yet, so the running boost does not show here; it appears once the shop is bought
    // below.
    EXPECT_FALSE(Shown(bakery->speedEffect));

    // A raise, a hire and a building bought meanwhile serve at top speed as well.
    controller->AddSalary(ShopType::RestaurantShop, BigDecimal(0));
    controller->Employee(ShopType::MiscShop, BigDecimal(0));
    controller->BuildShop(ShopType::BakeryShop);
    EXPECT_EQ(serviceTimes(restaurant), quick);
    EXPECT_EQ(serviceTimes(misc), quick);
    EXPECT_EQ(misc->salesmen[1]->shop, misc);
    ASSERT_TRUE(bakery->isBuilded());
    EXPECT_EQ(serviceTimes(bakery), quick);
    EXPECT_TRUE(Shown(bakery->speedEffect));

    // A shop whose queue is full when the boost ends returns to its own speed like the others.
    while (misc->shopState != State::Fill) misc->AddShopperToQueue(Idle());
    controller->StopQuickService();
    for (ShopController* shop : {restaurant, misc, bakery}) {
        EXPECT_EQ(serviceTimes(shop), normal(shop));
        EXPECT_FALSE(Shown(shop->speedEffect));
    }
    EXPECT_FLOAT_EQ(restaurant->salemanSpeed, 66.0f);  // salary level 2
}

TEST_F(ShopSalesTest, OnlyHiredSalesmenServeAndEachHireTakesTheNextSlot) {
    lots = {{ShopType::RestaurantShop, 0.0f, 2, 3}};
    StartTown();
    ShopController* shop = shops[ShopType::RestaurantShop];
    SalesmanController* second = shop->salesmen[1];
    for (int i = 0; i < 3; ++i) Land();
    for (int i = 0; i < 100; ++i) Step();
    // A slot that is not hired has no shop. Three shoppers and 100 frames give it every chance to
    // take one, and it must stay idle with an empty queue.
    EXPECT_EQ(second->shop, nullptr);
    EXPECT_EQ(second->_saleState, SalesmanController::SaleState::Idle);
    EXPECT_TRUE(second->QueueShoppers.empty());

    controller->Employee(ShopType::RestaurantShop, BigDecimal(0));
    EXPECT_EQ(second->shop, shop);
    // The hire ties the slot to the shop and sets its limit to the three queue spots of the lot.
    EXPECT_EQ(second->_maxServiceCount, 3);
    EXPECT_EQ(shop->saleManCount, 2);

    // Beyond the scene's slots the hire is stored and logged, and nothing breaks.
    test::LogCapture log;
    controller->Employee(ShopType::RestaurantShop, BigDecimal(0));
    // The count can therefore exceed the number of salesmen in the scene, so it must not be used
    // as an index without a check.
    EXPECT_EQ(shop->saleManCount, 3);
    EXPECT_NE(log.text().find("no slot for salesman 3"), std::string::npos);
    // A full round trip, from landing back to the pool, shows that the shop still serves after the
    // hire that found no slot.
    ShopperController* late = Land();
    EXPECT_TRUE(RunUntil([&] { return Pooled(late); }));
}

TEST_F(ShopSalesTest, EnteringANewStagePlaysTheEvolutionSound) {
    status.RestaurantShop = ShopStatus{4, true, 1, 0};
    StartTown();
    auto evolution = [this] {
        const std::vector<std::string> clips = OneShots();
        return std::find(clips.begin(), clips.end(), "evolution") != clips.end();
    };
    controller->UpLevelShop(ShopType::RestaurantShop, BigDecimal(0));  // 4 -> 5: stage 0 -> 1
    EXPECT_TRUE(evolution());
    // Moves on to a new frame, so that the sound of the first upgrade is not found again after the
    // second.
    Step();
    controller->UpLevelShop(ShopType::RestaurantShop, BigDecimal(0));  // 5 -> 6
    EXPECT_FALSE(evolution());
}

TEST_F(ShopSalesTest, TappingALotOpensTheBuildListAtItsRowAndSaysWhatItLacks) {
    status.Coin = 600;
    status.MiscShop = {};
    status.BakeryShop = {};
    config.ShopConfig.MiscShop.id = "General Store";
    // The requirement names the shop by its type, while the message shows that shop's id: the
    // player reads "General Store", not "MiscShop".
    config.ShopConfig.BakeryShop.requirement = "MiscShop";
    StartTown();
    std::vector<std::pair<Dialog, int>> opened;
    std::vector<std::string> messages;
    controller->OpenDialogEvent.Add([&](Dialog dialog, int32_t arg) { opened.emplace_back(dialog, arg); });
    controller->MessageEvent.Add([&](std::string_view text) { messages.emplace_back(text); });
    shops[ShopType::RestaurantShop]->OnPointerClick();
    shops[ShopType::MiscShop]->OnPointerClick();    // 500 to build
    shops[ShopType::BakeryShop]->OnPointerClick();  // the General Store first
    ASSERT_TRUE(controller->SubtractCoin(BigDecimal(200)));
    shops[ShopType::MiscShop]->OnPointerClick();  // 400 left
    // A built shop opens its own info; a lot opens the build list even when it cannot be built,
    // with its shop type as the row.
    EXPECT_EQ(opened, (std::vector<std::pair<Dialog, int>>{
                          {Dialog::ShopInfoDialog, static_cast<int>(ShopType::RestaurantShop)},
                          {Dialog::BuildListDialog, static_cast<int>(ShopType::MiscShop)},
                          {Dialog::BuildListDialog, static_cast<int>(ShopType::BakeryShop)},
                          {Dialog::BuildListDialog, static_cast<int>(ShopType::MiscShop)}}));
    // Only two of the four taps leave a message: the built shop needs nothing, and the first tap
    // on MiscShop came with 600 coins for a cost of 500. With 400 left the second one falls short.
    EXPECT_EQ(messages, (std::vector<std::string>{"Build the General Store first", "Needs 500.00 coins"}));

    // During the tutorial a lot that cannot be built only says why.
    opened.clear();
    controller->isNewPlayerTeaching = true;
    shops[ShopType::BakeryShop]->OnPointerClick();
    EXPECT_TRUE(opened.empty());
    // `messages` was not cleared, so this is the two from before plus one for the tap in the
    // tutorial.
    EXPECT_EQ(messages.size(), 3u);
}

}  // namespace
}  // namespace harbour
