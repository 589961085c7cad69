#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "numbers/NumberUnit.h"
#include "ui/BuyAmountToggle.h"
#include "ui/Dialog.h"
#include "ui/InterfaceFixture.h"
#include "ui/ShopInfoDialog.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour {
namespace {

// The restaurant with round numbers: sell price 10 at level 0, +5 a level; stages from levels
// 1, 5 and 10 multiply the price by 1, 2 and 3; upgrades cost 100 x 1.5^level; 6 seconds a
// sale at salary level 0; three salesmen, salary levels 0 to 4.
class ShopInfoDialogTest : public test::InterfaceFixture {
protected:
    // Table lengths act as limits: three employee_price entries allow three salesmen, and five
    // salary entries give levels 0 to 4. The next price stands at the index of the present count
    // or level, so with one salesman the second costs 400, and with two the third costs 900.
    ShopInfoDialogTest() {
        Shop& shop = ShopConfig(ShopType::RestaurantShop);
        shop.start_sell_price = 10;
        shop.grow_production = 0.5f;
        shop.bonus_level = {1, 5, 10};
        shop.bonus_parameter = {1, 2, 3};
        shop.base_cost = 100;
        shop.grow_cost = 0.5f;
        shop.start_speed = 6;
        shop.max_level = 20;
        shop.employee_price = {"0", "400", "900"};
        shop.salary_price = {"0", "50", "60", "70", "80"};
        shop.salary_bonus = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f};
        shop.CurrentGoodName = {"Soup", "Sardines", "Paella"};
    }

    void Open(const ShopStatus& restaurant, const char* coins) {
        // Both values must be set before StartInterface, so that the town starts from them.
        status.RestaurantShop = restaurant;
        status.Coin = BigDecimal::Parse(coins);
        StartInterface();
        controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    }

    // The price on a button, shown or not.
    static std::string Price(const engine::GameObject* button) {
        // The label is reached as the button's first child, so it has to stay at index 0.
        return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }

    float SliderValue(const char* name) const { return Find(name)->GetComponent<engine::Slider>()->value(); }

    const Shop& restaurant() const { return *config.GetShopConfig(ShopType::RestaurantShop); }
    // Reads the stored status instead of the dialog, so a test can tell a purchase from a mere
    // redraw.
    int32_t storedLevel() const { return Stored(ShopType::RestaurantShop).level; }
};

// In this status 7 is the level, 2 the salesmen and 3 the salary level. Large prices are cut off,
// not rounded: 1708.59375 reads 1.70K where rounding would give 1.71K.
TEST_F(ShopInfoDialogTest, FillsEveryTextFromTheStoredStatus) {
    Open(ShopStatus{7, true, 2, 3}, "100000");
    EXPECT_EQ(TextOf("shopName"), "Harbour Restaurant");
    EXPECT_EQ(TextOf("shopLevel"), "7");
    EXPECT_EQ(TextOf("salemanCountText"), "2/3");
    EXPECT_EQ(TextOf("basePrice"), "10.00");
    // Salary level 3 brings a bonus of 0.15: 6 / 1.15 = 5.217 seconds.
    EXPECT_EQ(TextOf("processTime"), "5.22 sec");
    EXPECT_EQ(TextOf("currentGoodName"), "Sardines");
    EXPECT_EQ(Find("shopImg")->GetComponent<engine::Image>()->sprite->path,
              "UI/GoodIcon/Harbour Restaurant/Sardines");
    EXPECT_EQ(TextOf("nextGoodLevel"), "Level 10");
    // Level 7 lies between the stages at 5 and 10: (7 - 5) / (10 - 5) = 0.4.
    EXPECT_FLOAT_EQ(SliderValue("nextGoodProccess"), 0.4f);
    EXPECT_EQ(TextOf("nextGoodMuti"), "x3");
    // Level 5 is 70 (35 doubled), then +5 a level.
    EXPECT_EQ(TextOf("goodPrice"), "80.00");
    // Two salesmen at 5.217 seconds a sale make 2 x 60 / 5.217 = 23 sales a minute.
    EXPECT_EQ(TextOf("serviceSpeed"), "23.00");
    EXPECT_EQ(TextOf("upLevelDescribeText"), "Upgrade Harbour Restaurant");
    EXPECT_EQ(TextOf("addSalaryDescribeText"), "Harbour Restaurant salary");
    EXPECT_EQ(TextOf("uplevelDetailDescribe"), restaurant().uplevelDesctibe());
    EXPECT_EQ(TextOf("employeeDetailDescribe"), restaurant().employDesctibe());
    EXPECT_EQ(TextOf("addSalaryDetailDescribe"), restaurant().addSalaryDesctibe());
    // 100 x 1.5^7 = 1708.59375
    EXPECT_EQ(Price(ui.shopInfoDialog->upLevelBtn), "1.70K");
    EXPECT_EQ(Price(ui.shopInfoDialog->employeeBtn), "900.00");
    EXPECT_EQ(Price(ui.shopInfoDialog->addSalaryLevelBtn), "80.00");
    EXPECT_EQ(TextOf("salaryLevelText"), "3");
    EXPECT_FLOAT_EQ(SliderValue("salaryAddScale"), 0.75f);
    EXPECT_EQ(TextOf("SpeedBonus"), "+15%");
    for (const char* marker : {"isMaxLevel", "isMaxCount", "isSalaryMaxLevel", "noLevelBtn", "noEmployeeBtn",
                               "noAddSalaryLevelBtn"})
        EXPECT_FALSE(Shown(marker)) << marker;
}

TEST_F(ShopInfoDialogTest, ShowsHowBusyTheSalesmenAreAndFollowsItWhileOpen) {
    Open(ShopStatus{7, true, 2, 3}, "100000");
    // No shopper has come in the town's first second.
    EXPECT_EQ(TextOf("busyText"), "0%");
    // The field is written directly and no frame is stepped, so the coin change alone has to bring
    // the new share into the text: 0.824 reads as 82%.
    shops.at(ShopType::RestaurantShop)->recentBusy = 0.824;
    controller->AddCoin(1);
    EXPECT_EQ(TextOf("busyText"), "82%");
}

TEST_F(ShopInfoDialogTest, ImprovementsAtTheirLimitShowMarkersAndNoButtonsWhateverTheCoins) {
    // All three improvements are at their ends: level 20, three salesmen, salary level 4. The
    // coins would cover any price configured here, so only the limits can hide the buttons.
    Open(ShopStatus{20, true, 3, 4}, "1000000000");
    for (const char* marker : {"isMaxLevel", "isMaxCount", "isSalaryMaxLevel"})
        EXPECT_TRUE(Shown(marker)) << marker;
    for (const char* button : {"upLevelBtn", "noLevelBtn", "employeeBtn", "noEmployeeBtn",
                               "addSalaryLevelBtn", "noAddSalaryLevelBtn"})
        EXPECT_FALSE(Shown(button)) << button;
    EXPECT_EQ(TextOf("salemanCountText"), "3/3");
    // The top salary level reads as the last of the table and fills the bar.
    EXPECT_EQ(TextOf("salaryLevelText"), "4");
    EXPECT_FLOAT_EQ(SliderValue("salaryAddScale"), 1.0f);
    EXPECT_EQ(TextOf("uplevelDetailDescribe"), restaurant().noUplevelDesctibe());
    EXPECT_EQ(TextOf("employeeDetailDescribe"), restaurant().noEmployDesctibe());
    EXPECT_EQ(TextOf("addSalaryDetailDescribe"), restaurant().noAddSalaryDesctibe());
    // The last stage has no next one: its bar shows it reached.
    EXPECT_EQ(TextOf("nextGoodLevel"), "Level 10");
    EXPECT_FLOAT_EQ(SliderValue("nextGoodProccess"), 1.0f);
}

TEST_F(ShopInfoDialogTest, EachPairFollowsTheCoinsOnTheSameEventWithoutReopening) {
    // Level 2 costs 225 to raise, the second salesman 400, salary level 2 costs 60.
    Open(ShopStatus{2, true, 1, 1}, "225");
    // Coins equal to the price are enough for the active button.
    EXPECT_TRUE(Shown("upLevelBtn"));
    EXPECT_FALSE(Shown("noLevelBtn"));
    EXPECT_TRUE(Shown("noEmployeeBtn"));
    EXPECT_TRUE(Shown("addSalaryLevelBtn"));
    EXPECT_EQ(Price(ui.shopInfoDialog->noLevelBtn), "225.00");
    EXPECT_EQ(Price(ui.shopInfoDialog->noEmployeeBtn), "400.00");

    // This leaves 55 coins, below even the 60 for salary; the 400 added next make 455, which
    // covers each of the three prices.
    controller->SubtractCoin(BigDecimal(170));
    EXPECT_TRUE(Shown("noLevelBtn"));
    EXPECT_FALSE(Shown("upLevelBtn"));
    EXPECT_TRUE(Shown("noAddSalaryLevelBtn"));
    controller->AddCoin(BigDecimal(400));
    EXPECT_TRUE(Shown("upLevelBtn"));
    EXPECT_TRUE(Shown("employeeBtn"));
    EXPECT_TRUE(Shown("addSalaryLevelBtn"));

    // Hidden, it no longer follows the coins.
    Tap("Close");
    // The coins are emptied while the dialog is hidden, and the next opening must take that into
    // account.
    controller->SubtractCoin(controller->coin());
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    EXPECT_TRUE(Shown("noLevelBtn"));
}

TEST_F(ShopInfoDialogTest, EachButtonPaysItsPriceAndRefillsTheDialog) {
    Open(ShopStatus{2, true, 1, 1}, "10000");
    Tap("upLevelBtn");
    EXPECT_EQ(storedLevel(), 3);
    EXPECT_EQ(TextOf("shopLevel"), "3");
    // 225 x 1.5 = 337.5, the price from level 3.
    EXPECT_EQ(Price(ui.shopInfoDialog->upLevelBtn), "337.50");
    Tap("employeeBtn");
    EXPECT_EQ(Stored(ShopType::RestaurantShop).saleManCount, 2);
    EXPECT_EQ(TextOf("salemanCountText"), "2/3");
    Tap("addSalaryLevelBtn");
    EXPECT_EQ(Stored(ShopType::RestaurantShop).salaryLevel, 2);
    EXPECT_EQ(TextOf("salaryLevelText"), "2");
    EXPECT_EQ(controller->coin(), BigDecimal(10000 - 225 - 400 - 60));
}

TEST_F(ShopInfoDialogTest, HoldingUpgradeLevelsOncePerClickUntilTheCoinsRunShort) {
    // 225 + 337.5 + 506.25 pays three levels from level 2; the fourth costs 759.375.
    Open(ShopStatus{2, true, 1, 1}, "1100");
    WaitForDialogs();
    const engine::Vector2 at = CentreOf(*Find("upLevelBtn"));
    engine::Input::BeginFrame();
    engine::Input::PressPointer(at);
    runner->Step();
    RunFor(3.0f);
    EXPECT_EQ(storedLevel(), 5);
    EXPECT_EQ(controller->coin(), BigDecimal::Parse("31.25"));
    EXPECT_TRUE(Shown("noLevelBtn"));
    EXPECT_FALSE(Shown("upLevelBtn"));
    // Coins arriving while the pointer is still held down do not resume the repetition.
    controller->AddCoin(BigDecimal(10000));
    EXPECT_TRUE(Shown("upLevelBtn"));
    RunFor(1.0f);
    EXPECT_EQ(storedLevel(), 5);
    engine::Input::BeginFrame();
    engine::Input::ReleasePointer(at);
    runner->Step();
}

// A double click on the shop: the first click opens the dialog, the second lands on its upgrade
// button at once, and buys nothing; nor does a press that began before the dialog was shown, however
// long it is held. A tap once the dialog has settled buys.
TEST_F(ShopInfoDialogTest, ADialogTakesNoPressAtOnceAfterOpeningNorOneThatBeganBefore) {
    Open(ShopStatus{2, true, 1, 1}, "10000");
    const engine::Vector2 at = CentreOf(*Find("upLevelBtn"));
    const auto press = [&](bool down) {
        engine::Input::BeginFrame();
        if (down) {
            engine::Input::PressPointer(at);
        } else {
            engine::Input::ReleasePointer(at);
        }
        runner->Step();
    };
    press(true);
    press(false);
    EXPECT_EQ(storedLevel(), 2);

    controller->CloseDialog(Dialog::ShopInfoDialog);
    Step();
    press(true);
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    RunFor(1.0f);
    press(false);
    EXPECT_EQ(storedLevel(), 2);

    Tap("upLevelBtn");
    EXPECT_EQ(storedLevel(), 3);
}

TEST_F(ShopInfoDialogTest, AnnouncesOpeningAndClosingAndRefillsForAnotherShopWhileShown) {
    status.MiscShop = ShopStatus{4, true, 1, 0};
    Open(ShopStatus{2, true, 1, 1}, "1000");
    // The dialog is still open here, so this call only refills it: the signals at the end hold one
    // opening and one closing.
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::MiscShop));
    EXPECT_EQ(TextOf("shopName"), config.GetShopConfig(ShopType::MiscShop)->id);
    EXPECT_EQ(TextOf("shopLevel"), "4");
    Tap("upLevelBtn");
    EXPECT_EQ(Stored(ShopType::MiscShop).level, 5);
    // The purchase went to the shop now shown; the restaurant keeps its level.
    EXPECT_EQ(storedLevel(), 2);
    controller->CloseAllDialogEvent.Invoke();
    EXPECT_EQ(signals, (std::vector<std::string>{"OpenShopDialog", "CloseShopDialog"}));
}

// 100 x 1.5^level a level, from level `from`, `count` levels: what as many single presses pay.
BigDecimal SingleBuys(const Shop& shop, int32_t from, int32_t count) {
    BigDecimal sum;
    for (int32_t k = 0; k < count; ++k) sum += shop.GetNextUpLevelShopCost(from + k);
    return sum;
}

TEST_F(ShopInfoDialogTest, BuysTenLevelsAtTheSumOfTenSingleBuysAndMaxStopsAtTheCoins) {
    Open(ShopStatus{2, true, 1, 1}, "100000");
    const BigDecimal ten = SingleBuys(restaurant(), 2, 10);
    Tap(*ui.shopInfoDialog->buyAmount->gameObject());
    EXPECT_EQ(ui.shopInfoDialog->buyAmount->label->text, "x10");
    EXPECT_EQ(Price(ui.shopInfoDialog->upLevelBtn), NumberUnit::NumUnitString(ten, 2));
    // Level 12 sells at 3 x 95 + 2 x 10 = 305, level 2 at 20: 285 more a sale, 10.5 sales a minute.
    EXPECT_EQ(TextOf("upgradeGainText"), "Level 2 -> 12  +2.99K/min\nNew goods at level 5");
    Tap("upLevelBtn");
    EXPECT_EQ(storedLevel(), 12);
    EXPECT_EQ(controller->coin(), BigDecimal(100000) - ten);

    // Max: exactly the coins for three levels, and a coin short of a fourth.
    Tap(*ui.shopInfoDialog->buyAmount->gameObject());
    Tap(*ui.shopInfoDialog->buyAmount->gameObject());
    EXPECT_EQ(ui.shopInfoDialog->buyAmount->label->text, "Max");
    const BigDecimal three = SingleBuys(restaurant(), 12, 3);
    controller->SubtractCoin(controller->coin());
    controller->AddCoin(three + restaurant().GetNextUpLevelShopCost(15) - BigDecimal(1));
    EXPECT_EQ(Price(ui.shopInfoDialog->upLevelBtn), NumberUnit::NumUnitString(three, 2));
    EXPECT_TRUE(Shown("upLevelBtn"));
    Tap("upLevelBtn");
    EXPECT_EQ(storedLevel(), 15);
    EXPECT_EQ(controller->coin(), restaurant().GetNextUpLevelShopCost(15) - BigDecimal(1));
    // None affordable: the next level's price, on the inactive button.
    EXPECT_TRUE(Shown("noLevelBtn"));
    EXPECT_EQ(Price(ui.shopInfoDialog->noLevelBtn),
              NumberUnit::NumUnitString(restaurant().GetNextUpLevelShopCost(15), 2));
}

TEST_F(ShopInfoDialogTest, TheTutorialBuysOneLevelAtATime) {
    Open(ShopStatus{2, true, 1, 1}, "100000");
    Tap(*ui.shopInfoDialog->buyAmount->gameObject());
    ui.shopInfoDialog->Close();
    controller->isNewPlayerTeaching = true;
    controller->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(ShopType::RestaurantShop));
    EXPECT_FALSE(Shown("buyAmount"));
    Tap("upLevelBtn");
    EXPECT_EQ(storedLevel(), 3);
}

}  // namespace
}  // namespace harbour
