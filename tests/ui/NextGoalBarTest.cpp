#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "numbers/NumberUnit.h"
#include "ui/BuildListDialog.h"
#include "ui/InterfaceFixture.h"
#include "ui/NextGoalBar.h"
#include "ui/ScrollList.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour {
namespace {

// The shipped town: the first task raises the restaurant to level 10; the General Store is the
// cheapest building after it.
class NextGoalBarTest : public test::InterfaceFixture {
protected:
    float progress() const { return ui.nextGoal->progress->value(); }
};

TEST_F(NextGoalBarTest, NamesTheCheaperGoalAndFollowsTheCoins) {
    status.RestaurantShop = ShopStatus{9, true, 1, 1};
    status.Coin = BigDecimal(0);
    StartInterface();
    // One level to the task's goal costs less than the General Store.
    const BigDecimal lastLevel = config.GetShopConfig(ShopType::RestaurantShop)->GetNextUpLevelShopCost(9);
    const BigDecimal store = config.GetShopConfig(ShopType::MiscShop)->buildCost();
    const std::string storeText = "General Store " + NumberUnit::NumUnitString(store, 2);
    ASSERT_LT(lastLevel, store);
    ASSERT_TRUE(ui.nextGoal->goal().has_value());
    EXPECT_EQ(ui.nextGoal->goal()->price, lastLevel);
    EXPECT_FALSE(ui.nextGoal->goal()->building.has_value());
    // The time to it at the restaurant's income.
    EXPECT_EQ(TextOf("nextGoalText")
                  .rfind("Open for Business " + NumberUnit::NumUnitString(lastLevel, 2) + ", ", 0),
              0u)
        << TextOf("nextGoalText");

    // Reaching level 10 finishes the task: the General Store is next.
    controller->AddCoin(lastLevel);
    controller->UpLevelShop(ShopType::RestaurantShop, lastLevel);
    ASSERT_TRUE(ui.nextGoal->goal().has_value());
    EXPECT_EQ(ui.nextGoal->goal()->building, ShopType::MiscShop);
    EXPECT_EQ(ui.nextGoal->goal()->price, store);
    EXPECT_FLOAT_EQ(progress(), 0.0f);

    controller->AddCoin(BigDecimal::Parse("0.5") * store);
    EXPECT_NEAR(progress(), 0.5f, 1e-4f);
    EXPECT_EQ(TextOf("nextGoalText").rfind(storeText + ", ", 0), 0u) << TextOf("nextGoalText");
    EXPECT_NE(TextOf("nextGoalText"), storeText + ", ready");
    controller->AddCoin(BigDecimal::Parse("0.5") * store);
    EXPECT_EQ(TextOf("nextGoalText"), storeText + ", ready");
    EXPECT_FLOAT_EQ(progress(), 1.0f);

    // Built, the General Store gives way to the next building.
    controller->BuildShop(ShopType::MiscShop);
    ASSERT_TRUE(controller->GetShopStatus(ShopType::MiscShop).isOpen);
    ASSERT_TRUE(ui.nextGoal->goal().has_value());
    EXPECT_NE(ui.nextGoal->goal()->building, ShopType::MiscShop);
    EXPECT_GT(ui.nextGoal->goal()->price, store);

    // A tap opens the build list.
    Tap("nextGoalBar");
    EXPECT_TRUE(Shown("buildListDialog"));
}

// In a developed town the next building lies far down the list: the tap shows its row (the list
// once opened at its top, out of the goal's sight).
TEST_F(NextGoalBarTest, ATapOpensTheBuildListAtTheGoalsRow) {
    status.taskLevel = static_cast<int32_t>(config.Task.size());  // the chain done: a building is next
    StartInterface();
    const std::vector<ShopController*> shops = controller->shops;
    ASSERT_GT(shops.size(), 12u);
    for (size_t k = 0; k + 2 < shops.size(); ++k) {
        const Shop& record = *config.GetShopConfig(shops[k]->shopType);
        if (controller->GetShopStatus(shops[k]->shopType).isOpen) continue;
        controller->AddCoin(record.buildCost());
        controller->BuildShop(shops[k]->shopType);
    }
    ASSERT_TRUE(ui.nextGoal->goal().has_value());
    ASSERT_TRUE(ui.nextGoal->goal()->building.has_value());
    size_t row = 0;
    while (row < shops.size() && shops[row]->shopType != *ui.nextGoal->goal()->building) ++row;
    ASSERT_GE(row, shops.size() - 2);

    Tap("nextGoalBar");
    ASSERT_TRUE(Shown("buildListDialog"));
    Step();
    const ScrollList& list =
        *ui.buildListDialog->buildList->parent()->gameObject()->GetComponent<ScrollList>();
    EXPECT_GT(list.offset(), 0.0f);
    EXPECT_TRUE(list.IsCellShown(row));
}

}  // namespace
}  // namespace harbour
