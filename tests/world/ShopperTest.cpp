/*
 * Follows shoppers from landing to boarding, along with the pool and the path agent they depend
 * on. A landed shopper picks the nearest open target, queues, pays, drops that shop from its
 * targets and goes on until none can be visited, then returns to the boat and the pool. The tests
 * step the scene until the shopper is pooled, or call the choice of shop, the pool or the agent
 * directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/NavWorld.h"
#include "engine/Visual.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/GameController.h"
#include "world/HarbourFixture.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"

namespace harbour {
namespace {

using ShopperState = ShopperController::ShopperState;

class ShopperTest : public test::HarbourFixture {
protected:
    // Every shop the shopper queued at, in order, until it is back in the pool.
    std::vector<ShopType> Visits(ShopperController* shopper) {
        std::vector<ShopType> visits;
        const bool boarded = RunUntil([&] {
            // The state lasts for several steps, so a shop is added only when it differs from the
            // last one recorded.
            if (shopper->shopperState == ShopperState::TurnSelf &&
                (visits.empty() || visits.back() != shopper->currentTargetShop->shopType))
                visits.push_back(shopper->currentTargetShop->shopType);
            return Pooled(shopper);
        });
        // A shopper that never boards fails here, but the visits so far are still returned and
        // compared.
        EXPECT_TRUE(boarded);
        return visits;
    }
};

TEST_F(ShopperTest, AShopperVisitsItsShopsNearestFirstFromWhereItStandsThenBoards) {
    // From the landing spot the bakery is nearer than the misc shop; from the restaurant's
    // window the misc shop is.
    lots = {{ShopType::RestaurantShop, 5.0f, 1},
            {ShopType::MiscShop, 25.0f, 1},
            {ShopType::BakeryShop, -20.0f, 1}};
    StartTown();
    // Seen from the landing spot at z = -20, the restaurant is about 30 units away, the bakery 36
    // and the misc shop 39. At the restaurant's window the misc shop is about 20 away along x and
    // the bakery 25, so the order of the last two turns round.
    ShopperController* shopper = Land();
    EXPECT_EQ(shopper->targetShops.size(), 3u);
    EXPECT_EQ(Visits(shopper),
              (std::vector{ShopType::RestaurantShop, ShopType::MiscShop, ShopType::BakeryShop}));
    BigDecimal paid;
    // One sale at each shop, which also shows that none was visited twice.
    for (const auto& [type, shop] : shops) paid += shop->sellPrice;
    EXPECT_EQ(state().Coin, paid);
    EXPECT_TRUE(shopper->targetShops.empty());
    EXPECT_LE(glm::length(shopper->transform()->position() - kLanding), AStarPath::kArriveDistance);
}

TEST_F(ShopperTest, AShopperFindingItsShopFullTriesItsOtherTargetsOrGoesBack) {
    for (const bool otherOpen : {true, false}) {
        SCOPED_TRACE(otherOpen);
        lots = {{ShopType::RestaurantShop, 0.0f, 1, 1}, {ShopType::MiscShop, 25.0f, 1}};
        status.MiscShop = otherOpen ? ShopStatus{1, true, 1, 0} : ShopStatus{};
        StartTown();
        ShopController* restaurant = shops[ShopType::RestaurantShop];
        // A disabled salesman calls nobody forward, so the single queue spot stays taken for the
        // whole test.
        restaurant->salesmen[0]->SetEnabled(false);
        ShopperController* shopper = Land();
        ASSERT_EQ(shopper->currentTargetShop, restaurant);
        // The spot is taken after the shopper has chosen this shop and set out. It must therefore
        // find out on its way that the shop is full, not when it lands.
        restaurant->AddShopperToQueue(Idle({-40.0f, 0.0f, -40.0f}));
        ASSERT_EQ(restaurant->shopState, ShopController::ShopState::Fill);

        // The restaurant is missing from the visits because the shopper never got to queue there.
        EXPECT_EQ(Visits(shopper), otherOpen ? std::vector{ShopType::MiscShop} : std::vector<ShopType>{});
        // The full shop stays a target; the one that served it does not.
        EXPECT_EQ(shopper->targetShops, std::vector{restaurant});
        EXPECT_EQ(state().Coin, otherOpen ? shops[ShopType::MiscShop]->sellPrice : BigDecimal(0));
    }
}

TEST_F(ShopperTest, WithNoOpenShopAShopperBoardsAgainOnceItsOwnBoatIsMoored) {
    status.MiscShop = {};
    status.BakeryShop = {};
    config.ShopConfig.RestaurantShop.initial = false;
    StartTown();
    ShopperController* quick = Land();
    EXPECT_TRUE(quick->targetShops.empty());
    EXPECT_EQ(quick->shopperState, ShopperState::BackBoat);
    EXPECT_TRUE(RunUntil([&] { return Pooled(quick); }, 0.5f));

    // With its boat away it waits where it landed, however long; then boards its own boat
    // wherever that moors.
    boat->_boatState = BoatController::BoatState::Back;
    const engine::Vector3 spot{10.0f, 0.0f, -15.0f};
    ShopperController* waiting = Land(spot);
    // Ten seconds is far longer than the half second the first shopper had to board in.
    EXPECT_FALSE(RunUntil([&] { return Pooled(waiting); }, 10.0f));
    EXPECT_EQ(waiting->transform()->position(), spot);
    // The boat now lies about 56 units from the shopper. Boarding within one step shows that only
    // the boat's state counts, not the way to it.
    boat->transform()->SetPosition({-40.0f, 0.0f, -40.0f});
    boat->_boatState = BoatController::BoatState::Parking;
    Step();
    EXPECT_TRUE(Pooled(waiting));
}

TEST_F(ShopperTest, TheNearestOpenShopWinsTiesByListOrderAndNeverLiesTooFarAway) {
    lots = {{ShopType::RestaurantShop, -10.0f}, {ShopType::MiscShop, 10.0f}, {ShopType::BakeryShop, 0.0f}};
    StartTown();
    ShopController* left = shops[ShopType::RestaurantShop];
    ShopController* right = shops[ShopType::MiscShop];
    ShopController* middle = shops[ShopType::BakeryShop];
    // From the origin the outer shops are equally far, about 14 units, and the middle one is 10
    // away.
    ShopperController* shopper = Idle({0.0f, 0.0f, 0.0f});
    // Distances are measured to the buildings, not to where shoppers walk.
    right->_enterPoint->SetLocalPosition({0.0f, 0.0f, -9.0f});
    EXPECT_EQ(shopper->GetNearlistShopPoint({left, right}), left);
    EXPECT_EQ(shopper->GetNearlistShopPoint({right, left}), right);
    EXPECT_EQ(shopper->GetNearlistShopPoint({left, middle, right}), middle);
    // A full shop is passed over even when it is the nearest.
    middle->shopState = ShopController::ShopState::Fill;
    EXPECT_EQ(shopper->GetNearlistShopPoint({middle, right}), right);
    EXPECT_EQ(shopper->GetNearlistShopPoint({}), nullptr);
    // The shops stand at z = 10, so from here each is at least 10 units beyond the limit.
    shopper->transform()->SetPosition({0.0f, 0.0f, -ShopperController::kFarthestShop});
    EXPECT_EQ(shopper->GetNearlistShopPoint({left, right}), nullptr);
}

TEST_F(ShopperTest, TheFirstShopperSeenByTheTutorialReportsItsVisitAndStaysMarked) {
    lots = {{ShopType::RestaurantShop, 0.0f, 1}};
    StartTown();
    std::vector<ShopperController*> appeared;
    // Declared before the listener so that the lambda can remove itself on its first call. The
    // second shopper then lands with nobody listening and stays unmarked.
    engine::EventHandle handle;
    handle = controller->FirstShopperAppearEvent.Add([&](ShopperController* shopper) {
        appeared.push_back(shopper);
        controller->FirstShopperAppearEvent.Remove(handle);
    });
    ShopperController* first = Land();
    ShopperController* second = Land();
    EXPECT_EQ(appeared, std::vector{first});
    EXPECT_TRUE(first->isFirst);
    EXPECT_FALSE(second->isFirst);
    ASSERT_TRUE(RunUntil([&] { return Pooled(first) && Pooled(second); }));
    // Both shoppers made a full visit, but the unmarked one sent no signals.
    EXPECT_EQ(signals, (std::vector<std::string>{"FirstShopperShopping", "FirstShopperShoppingComplete"}));
    EXPECT_EQ(pool->Creat(), second);
    EXPECT_EQ(pool->Creat(), first);
    // The mark survives the return to the pool and the next use.
    EXPECT_TRUE(first->isFirst);
}

TEST_F(ShopperTest, ThePoolReusesIdleShoppersWithTheirModelAndBuildsNewOnesWhenEmpty) {
    StartTown();
    std::set<std::string> meshes;
    std::vector<ShopperController*> made;
    for (int i = 0; i < 12; ++i) {
        ShopperController* shopper = pool->Creat();
        ASSERT_NE(shopper->_model, nullptr);
        EXPECT_EQ(shopper->_model->transform()->parent(), shopper->transform());
        meshes.insert(shopper->_model->GetComponent<engine::Visual>()->mesh);
        // The agent sets the walking animation, so it must hold the animator of the model this
        // shopper was given.
        EXPECT_EQ(shopper->_astarPath->_animator, shopper->_model->GetComponent<engine::Animator>());
        made.push_back(shopper);
    }
    // The test asks for more than one variant among twelve shoppers, not for an exact spread.
    EXPECT_GT(meshes.size(), 1u);
    for (const std::string& mesh : meshes)
        EXPECT_TRUE(mesh == "shopper/0" || mesh == "shopper/1" || mesh == "shopper/2");

    engine::GameObject* model = made[3]->_model;
    pool->Reclaim(made[3]);
    pool->Reclaim(made[3]);  // already idle: kept once
    EXPECT_FALSE(made[3]->gameObject()->activeSelf());
    EXPECT_EQ(pool->shoppers.size(), 1u);
    ShopperController* reused = pool->Creat();
    EXPECT_EQ(reused, made[3]);
    EXPECT_TRUE(reused->gameObject()->activeSelf());
    EXPECT_EQ(reused->_model, model);
    // The one idle shopper is in use again, so the empty pool has to build a new one.
    EXPECT_NE(pool->Creat(), made[3]);

    // With the pool empty, Creat must use this template. The object it returns has no
    // ShopperController, and that has to end in an exception, not in a null shopper.
    pool->shopperTemplate = [](engine::Scene& scene, engine::Transform* parent) {
        return scene.CreateGameObject("NotAShopper", parent);
    };
    EXPECT_THROW(pool->Creat(), std::logic_error);
}

TEST_F(ShopperTest, APathAgentArrivesOnlyWithinTwoUnitsOfItsDestinationHeightIgnored) {
    // The walkway ends at x = 50.
    struct Case {
        engine::Vector3 destination;
        bool arrives;
    };
    StartTown();
    // The agent stops at the edge at x = 50. A target at 51 is 1 unit further and counts as
    // reached; one at 53 is 3 units away and does not. The target at height 8 is reached because
    // height is left out.
    for (const Case& c : {Case{{30.0f, 0.0f, 0.0f}, true}, Case{{51.0f, 0.0f, 0.0f}, true},
                          Case{{30.0f, 8.0f, 5.0f}, true}, Case{{53.0f, 0.0f, 0.0f}, false}}) {
        SCOPED_TRACE(c.destination.x);
        ShopperController* walker = Idle({0.0f, 0.0f, 0.0f});
        AStarPath* agent = walker->_astarPath;
        agent->SetTarget(c.destination);
        EXPECT_TRUE(agent->_animator->GetBool("IsMoving"));
        EXPECT_EQ(RunUntil([&] { return agent->isArrive; }, 15.0f), c.arrives);
        // An agent that cannot get there does not give up: after 15 seconds it may still move and
        // still plays the walking animation.
        EXPECT_EQ(agent->_animator->GetBool("IsMoving"), !c.arrives);
        EXPECT_EQ(agent->canMove, !c.arrives);
        pool->Reclaim(walker);
    }
}

TEST_F(ShopperTest, AGraphMaskNamesOneGraph) {
    StartTown();
    AStarPath* agent = Idle()->_astarPath;
    agent->SetGraghMask(3);
    EXPECT_EQ(agent->graphMask, 1u << 3);
    test::LogCapture log;
    // Valid indexes end at 31, since the mask has one bit for each graph and shifting by 32 would
    // be undefined. The call is logged and the earlier mask, 8, stays.
    agent->SetGraghMask(engine::NavWorld::kMaxGraphs);
    EXPECT_EQ(agent->graphMask, 1u << 3);
    EXPECT_NE(log.text().find("no navigation graph 32"), std::string::npos);
}

}  // namespace
}  // namespace harbour
