/*
 * Checks a shop's lot from its sign to its finished model: paying the cost builds the shop, the
 * sign follows the coins and the required shop, and the model follows the level. The tests act
 * through the game controller and then read the scene objects and the stored status, which have to
 * agree.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TownFixture.h"

namespace harbour {
namespace {

class ShopControllerTest : public test::TownFixture {
protected:
    // Children are told apart by index: under a sign, 0 means the lot can be built and 1 that it
    // cannot yet; under a level model the index is the stage.
    static bool Shown(engine::Transform* parent, size_t child) {
        return parent->GetChild(child)->gameObject()->activeSelf();
    }
};

TEST_F(ShopControllerTest, AShopBuildsItselfOnlyOnceAndOnlyWhenItsCostIsPaid) {
    // One coin short of the cost of 500, so the single coin added later makes it exactly payable
    // and leaves 0.
    status.Coin = 499;
    StartTown();
    ShopController* misc = shops[ShopType::MiscShop];

    controller->BuildShop(ShopType::MiscShop);
    EXPECT_FALSE(misc->isBuilded());
    EXPECT_FALSE(Stored(ShopType::MiscShop).isOpen);

    controller->AddCoin(1);
    controller->BuildShop(ShopType::MiscShop);
    EXPECT_TRUE(misc->isBuilded());
    EXPECT_EQ(controller->coin(), BigDecimal(0));
    EXPECT_FALSE(misc->sign->gameObject()->activeSelf());

    // Level 7 and 500 fresh coins would expose a second build: it would take the coins or
    // overwrite the stored level.
    state().MiscShop.level = 7;
    controller->AddCoin(500);
    controller->BuildShop(ShopType::MiscShop);
    EXPECT_EQ(controller->coin(), BigDecimal(500));
    EXPECT_EQ(Stored(ShopType::MiscShop).level, 7);
}

TEST_F(ShopControllerTest, TheSignShowsWhetherTheLotCanBeBuiltAsTheCoinsChange) {
    status.Coin = 0;
    StartTown();
    engine::Transform* sign = shops[ShopType::MiscShop]->sign;
    EXPECT_FALSE(Shown(sign, 0));
    EXPECT_TRUE(Shown(sign, 1));
    controller->AddCoin(500);
    EXPECT_TRUE(Shown(sign, 0));
    EXPECT_FALSE(Shown(sign, 1));
    // BakeryShop needs MiscShop first, whatever the coins.
    controller->AddCoin(1000);
    EXPECT_TRUE(Shown(shops[ShopType::BakeryShop]->sign, 1));
}

TEST_F(ShopControllerTest, TheModelFollowsTheLevelStageAndStopsAtTheLastOne) {
    status.RestaurantShop = ShopStatus{4, true, 1, 1};
    StartTown();
    ShopController* shop = shops[ShopType::RestaurantShop];
    EXPECT_TRUE(Shown(shop->levelModel, 0));
    EXPECT_FALSE(Shown(shop->levelModel, 1));

    controller->UpLevelShop(ShopType::RestaurantShop, 0);  // stage 1 from level 5
    EXPECT_FALSE(Shown(shop->levelModel, 0));
    EXPECT_TRUE(Shown(shop->levelModel, 1));

    // Five more levels lead from 5 to 10. Stage 2 would need a third child, which this model
    // lacks, so the index has to stop at the last one.
    for (int i = 0; i < 5; ++i) controller->UpLevelShop(ShopType::RestaurantShop, 0);  // stage 2 at 10
    EXPECT_EQ(shop->level, 10);
    EXPECT_TRUE(Shown(shop->levelModel, 1));  // the model has two stages only
}

}  // namespace
}  // namespace harbour
