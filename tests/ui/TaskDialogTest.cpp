/*
 * Plays the task dialog through the running interface: the fixture sets up a chain of two tasks
 * and a stored town, a test adjusts them, starts the interface, opens the dialog and reads back
 * its texts, slider and buttons. The settings are made before StartInterface(), which starts the
 * town from them. Progress follows the shops' levels, and GameMgr's taskLevel says which task of
 * the chain is current.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "support/TownParts.h"
#include "ui/Dialog.h"
#include "ui/InterfaceFixture.h"
#include "world/GameController.h"

namespace harbour {
namespace {

// Two tasks: the restaurant to level 5 for 100 coins, then the General Store built for 7
// diamonds.
class TaskDialogTest : public test::InterfaceFixture {
protected:
    TaskDialogTest() {
        config.Task = {test::TaskRecord("Grow", TaskType::UplevelShopToLevel, "RestaurantShop", "5", 0, 100),
                       test::TaskRecord("Store", TaskType::BuildNewShop, "MiscShop", "1", 1, 7)};
        // A description that differs from the title shows when the dialog mixes the two fields up.
        for (TaskConfig& task : config.Task) task.taskDescribe = "About " + task.title;
        // Level 3 leaves the first task two levels short of 5, so its progress starts at 3/5.
        status.RestaurantShop = ShopStatus{3, true, 1, 1};
        status.Coin = 100'000;
    }

    void Open() { controller->OpenDialog(Dialog::TaskDialog, 0); }
    float Progress() const { return Find("taskProgressSlide")->GetComponent<engine::Slider>()->value(); }
    void RaiseRestaurant() {
        // Read anew at each call, so the first raise asks for the price at level 3 and the second
        // for the price at level 4.
        const int32_t level = Stored(ShopType::RestaurantShop).level;
        controller->UpLevelShop(
            ShopType::RestaurantShop,
            config.GetShopConfig(ShopType::RestaurantShop)->GetNextUpLevelShopCost(level));
    }
};

TEST_F(TaskDialogTest, ShowsTheTaskAndFollowsItsProgressWhileShown) {
    StartInterface();
    Open();
    EXPECT_EQ(TextOf("taskTitleText"), "Grow");
    EXPECT_EQ(TextOf("taskDescribeText"), "About Grow");
    EXPECT_EQ(TextOf("taskProgressText"), "3/5");
    EXPECT_FLOAT_EQ(Progress(), 0.6f);
    EXPECT_TRUE(Shown("coinReward"));
    EXPECT_FALSE(Shown("diamondReward"));
    EXPECT_EQ(TextOf("rewardValueText"), "100.00");
    EXPECT_TRUE(Shown("notRewardBtn"));
    EXPECT_FALSE(Shown("rewardBtn"));

    // The dialog is not opened again between the raises, so the text changes only if the open
    // dialog follows the shop.
    RaiseRestaurant();
    EXPECT_EQ(TextOf("taskProgressText"), "4/5");
    RaiseRestaurant();
    EXPECT_EQ(TextOf("taskProgressText"), "5/5");
    EXPECT_FLOAT_EQ(Progress(), 1.0f);
    EXPECT_TRUE(Shown("rewardBtn"));
    EXPECT_FALSE(Shown("notRewardBtn"));
}

TEST_F(TaskDialogTest, CollectingPaysTheRewardAndShowsTheNextTask) {
    status.RestaurantShop = ShopStatus{5, true, 1, 1};
    StartInterface();
    Open();
    ASSERT_TRUE(Shown("rewardBtn"));
    const BigDecimal before = controller->coin();
    Tap("rewardBtn");
    EXPECT_EQ(controller->coin(), before + BigDecimal(100));
    EXPECT_EQ(GameMgr::Instance().taskLevel(), 1);
    EXPECT_EQ(TextOf("taskTitleText"), "Store");
    EXPECT_EQ(TextOf("taskProgressText"), "0/1");
    EXPECT_TRUE(Shown("diamondReward"));
    EXPECT_FALSE(Shown("coinReward"));
    EXPECT_EQ(TextOf("rewardValueText"), "7");
    EXPECT_TRUE(Shown("notRewardBtn"));
    EXPECT_EQ(TextOf("taskStateText"), "There are unfinished tasks");

    // Hidden, the dialog no longer answers the reward control.
    Tap("Close");
    EXPECT_FALSE(Shown("taskDialog"));
    // The button cannot be tapped once hidden, so the controller is called directly.
    controller->OnClickTaskReward();
    EXPECT_EQ(GameMgr::Instance().taskLevel(), 1);
}

TEST_F(TaskDialogTest, ACoinRewardBeyond32BitsIsShownAndPaidExactly) {
    // About 9.9e13 is far beyond a 32-bit integer, and the half coin shows a payment that drops
    // the fraction. Rounding would give 98.77T.
    config.Task[0].rewardValue = BigDecimal::Parse("98765432109876.5");
    status.RestaurantShop = ShopStatus{5, true, 1, 1};
    StartInterface();
    Open();
    EXPECT_EQ(TextOf("rewardValueText"), "98.76T");  // amounts are cut, not rounded
    const BigDecimal before = controller->coin();
    Tap("rewardBtn");
    EXPECT_EQ(controller->coin(), before + BigDecimal::Parse("98765432109876.5"));
}

TEST_F(TaskDialogTest, AFinishedChainOffersNoFurtherReward) {
    status.RestaurantShop = ShopStatus{5, true, 1, 1};
    status.MiscShop = ShopStatus{1, true, 1, 1};
    // taskLevel counts from zero, so 1 makes the second and last task the current one.
    status.taskLevel = 1;
    StartInterface();
    Open();
    ASSERT_TRUE(Shown("rewardBtn"));
    Tap("rewardBtn");
    EXPECT_EQ(controller->diamond(), 7);
    EXPECT_EQ(GameMgr::Instance().taskLevel(), 2);
    // The record keeps the last task, reached and paid.
    EXPECT_EQ(TextOf("taskTitleText"), "Store");
    EXPECT_FALSE(Shown("rewardBtn"));
    EXPECT_TRUE(Shown("notRewardBtn"));
    // At taskLevel 2 both tasks are paid; another claim must neither pay again nor move the level
    // on.
    controller->OnClickTaskReward();
    EXPECT_EQ(controller->diamond(), 7);
    EXPECT_EQ(GameMgr::Instance().taskLevel(), 2);
}

}  // namespace
}  // namespace harbour
