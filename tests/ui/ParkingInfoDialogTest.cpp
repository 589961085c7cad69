/*
 * Checks the wharf's dialog from stored status to screen: Open puts in a status and a coin
 * balance, taps and controller calls change them, and texts, sliders and buttons are compared with
 * values worked out from the shop record. The fixture's constructor sets the price table and rates
 * first, so the expected numbers can be computed by hand. Two levels run side by side: the
 * advertising level, stored from 0 and shown one higher where its text is read here, and the wharf
 * level, shown as stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "config/ProccessConfig.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "numbers/NumberUnit.h"
#include "tutorial/TeachSignal.h"
#include "ui/BuyAmountToggle.h"
#include "ui/Dialog.h"
#include "ui/InterfaceFixture.h"
#include "ui/NumberFormat.h"
#include "ui/ParkingInfoDialog.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/TouristWharfController.h"

namespace harbour {
namespace {

// The wharf: one berth a level, 1.5 boats a minute plus 0.09375 an advertising level up to
// level 40, eight wharf levels. The test town has three berths.
class ParkingInfoDialogTest : public test::InterfaceFixture {
protected:
    ParkingInfoDialogTest() {
        Shop& wharf = ShopConfig(ShopType::TouristWharf);
        wharf.salary_price = {"1"};
        wharf.start_sell_price = 1.5;
        // Growth is a fraction of the starting rate, not boats a minute: 1.5 x 0.0625 = 0.09375
        // more for each advertising level.
        wharf.grow_production = 0.0625f;
        wharf.max_level = 40;
        // Indexed by the current wharf level: entry 1, 60, is the price of going from level 1 to
        // 2. The prices are text, as the last, 4.7 x 10^21, does not fit a 64-bit integer.
        wharf.employee_price = {"0",
                                "60",
                                "470000",
                                "440000000",
                                "360000000000",
                                "260000000000000",
                                "340000000000000000",
                                "4700000000000000000000"};
    }

    // In wharfStatus the first number is the advertising level and the third the wharf level.
    // Status and coins have to be set before StartInterface, so that the town starts with them and
    // the dialog opens on that state.
    void Open(const ShopStatus& wharfStatus, const char* coins) {
        status.TouristWharf = wharfStatus;
        status.Coin = BigDecimal::Parse(coins);
        StartInterface();
        controller->OpenDialog(Dialog::ParkingInfoDialog, 0);
    }

    // The price on a button, shown or not.
    static std::string Price(const engine::GameObject* button) {
        return button->GetComponentInChildren<engine::Text>(true)->text;
    }

    const Shop& record() const { return *config.GetShopConfig(ShopType::TouristWharf); }
};

// Stored advertising level 2 gives 1.5 + 2 x 0.09375 = 1.6875 boats a minute, shown as 1.69, and
// fills 2 / 40 = 0.05 of the slider. Ten coins pay for neither improvement, so both prices are
// read from the inactive buttons.
TEST_F(ParkingInfoDialogTest, FillsLevelBerthsStreamUseAndPrices) {
    Open(ShopStatus{2, true, 3, 0}, "10");
    // The berth is taken after the dialog was first filled, so the dialog is closed and opened
    // again to read the use afresh: 1 of 3 berths is 33%.
    berths[1]->Used();
    controller->CloseDialog(Dialog::ParkingInfoDialog);
    controller->OpenDialog(Dialog::ParkingInfoDialog, 0);
    EXPECT_EQ(TextOf("shopLevel"), "3");
    EXPECT_EQ(TextOf("berthCountText"), "Berths: 3");
    EXPECT_EQ(TextOf("serviceSpeed"), "1.69 a minute");
    EXPECT_EQ(TextOf("usePersent"), "33%");
    EXPECT_EQ(TextOf("advertisingLevelText"), "3");
    EXPECT_FLOAT_EQ(Find("advertisingLevelSlide")->GetComponent<engine::Slider>()->value(), 0.05f);
    EXPECT_EQ(TextOf("expansionDescribeText"), record().uplevelDesctibe());
    EXPECT_EQ(TextOf("adverstingDescribeText"), record().addSalaryDesctibe());
    EXPECT_EQ(Price(ui.parkingInfoDialog->noLevelBtn),
              NumberUnit::NumUnitString(record().WharfGetUpdateLevelCost(3), 2));
    // 20 x 2^2
    EXPECT_EQ(Price(ui.parkingInfoDialog->noUpAdvertisingLevelBtn), "80.00");
    EXPECT_FALSE(Shown("upLevelBtn"));
    EXPECT_FALSE(Shown("isMaxLevel"));
    EXPECT_FALSE(Shown("advertisingIsMaxLevel"));
}

// With no berths the share in use would be 0 / 0, which has no value of its own; the dialog has to
// read 100%.
TEST_F(ParkingInfoDialogTest, AWharfWithoutBerthsIsFullyInUse) {
    Open(ShopStatus{0, true, 0, 0}, "10");
    EXPECT_EQ(TextOf("berthCountText"), "Berths: 0");
    EXPECT_EQ(TextOf("usePersent"), "100%");
}

// The coins exceed every price in the table, so a button is hidden here because advertising is at
// 40 or the wharf at 8, not because the balance is short.
TEST_F(ParkingInfoDialogTest, LimitsShowMarkersAFullSliderAndNoButtons) {
    Open(ShopStatus{40, true, 8, 0}, "1000000000000000000000000000");
    EXPECT_TRUE(Shown("isMaxLevel"));
    EXPECT_TRUE(Shown("advertisingIsMaxLevel"));
    for (const char* button :
         {"upLevelBtn", "noLevelBtn", "upAdvertisingLevelBtn", "noUpAdvertisingLevelBtn"})
        EXPECT_FALSE(Shown(button)) << button;
    EXPECT_FLOAT_EQ(Find("advertisingLevelSlide")->GetComponent<engine::Slider>()->value(), 1.0f);
    EXPECT_EQ(TextOf("expansionDescribeText"), record().noUplevelDesctibe());
    EXPECT_EQ(TextOf("adverstingDescribeText"), record().noAddSalaryDesctibe());
}

TEST_F(ParkingInfoDialogTest, ShownAgainItSwitchesToTheActiveButtonWhenCoinsArrive) {
    // Raising the wharf from level 1 costs 60.
    Open(ShopStatus{0, true, 1, 0}, "10");
    Tap("Close");
    controller->OpenDialog(Dialog::ParkingInfoDialog, 0);
    EXPECT_TRUE(Shown("noLevelBtn"));
    // 10 + 50 is exactly the price of 60: a balance equal to the price is enough, and the open
    // dialog swaps its buttons on the coin change alone.
    controller->AddCoin(BigDecimal(50));
    EXPECT_TRUE(Shown("upLevelBtn"));
    EXPECT_FALSE(Shown("noLevelBtn"));
    EXPECT_EQ(signals, (std::vector<std::string>{"OpenWharfDialog", "CloseWharfDialog", "OpenWharfDialog"}));
}

TEST_F(ParkingInfoDialogTest, ExpansionAndAdvertisingRedrawFromTheWharfsNewValues) {
    Open(ShopStatus{0, true, 1, 0}, "1000");
    // One taken berth is half of the two that the expansion leaves, hence 50% below.
    berths[0]->Used();
    Tap("upLevelBtn");
    EXPECT_EQ(wharf->level, 2);
    EXPECT_EQ(TextOf("shopLevel"), "2");
    EXPECT_EQ(TextOf("berthCountText"), "Berths: 2");
    EXPECT_EQ(TextOf("usePersent"), "50%");
    Tap("upAdvertisingLevelBtn");
    EXPECT_EQ(wharf->advertisingLevel, 1);
    EXPECT_EQ(TextOf("advertisingLevelText"), "2");
    EXPECT_EQ(TextOf("serviceSpeed"), "1.59 a minute");
    // 60 raises the wharf from level 1, and 20 x 2^0 = 20 buys the first advertising level.
    EXPECT_EQ(controller->coin(), BigDecimal(1000 - 60 - 20));
}

// The tutorial's talk names the advertising level the dialog shows when the step's signal comes.
TEST_F(ParkingInfoDialogTest, TheTutorialsAdvertisingGoalIsTheLevelItsTalkAndTheDialogName) {
    const std::vector<ProccessConfig>& steps = config.NewPlayerTeach.UpdateWharf;
    const auto goal = std::find_if(steps.begin(), steps.end(), [](const ProccessConfig& step) {
        return step.disappearEvent == TeachSignal::WharfAdUplevelThree;
    });
    // The talk is read from the step before the one the signal ends, so a goal at the very start
    // would leave goal - 1 outside the vector.
    ASSERT_NE(goal, steps.begin());
    ASSERT_NE(goal, steps.end());
    // The match keeps iterators into the talk, not a copy, so that string has to stay unchanged
    // until level[1] is read at the end.
    std::smatch level;
    ASSERT_TRUE(std::regex_search((goal - 1)->talk, level, std::regex("advertising to level ([0-9]+)")))
        << (goal - 1)->talk;
    Open(ShopStatus{0, true, 1, 0}, "1000000");
    bool signalled = false;
    const engine::Subscription signal = controller->newPlayerTeachUpdate.Subscribe(
        [&](std::string_view eve) { signalled = signalled || eve == TeachSignal::WharfAdUplevelThree; });
    // Stops at the first signal, so the text read next is the level at that moment. Ten taps bound
    // the loop and cost at most 20 x (2^10 - 1) = 20460, well within the million coins.
    for (int tap = 0; tap < 10 && !signalled; ++tap) Tap("upAdvertisingLevelBtn");
    ASSERT_TRUE(signalled);
    EXPECT_EQ(TextOf("advertisingLevelText"), level[1].str());
}

// The switch buys ten levels of advertising at the sum of their prices, and expansion up to
// the table's end; each button says what it buys.
TEST_F(ParkingInfoDialogTest, TenLevelsAtOnceAtTheSumOfTheirPrices) {
    Open(ShopStatus{2, true, 3, 0}, "1000000000000000000000000");
    Tap(*ui.parkingInfoDialog->buyAmount->gameObject());
    BigDecimal ten;
    // Stored levels 2 to 11 are the ones paid for: 20 x (2^2 + ... + 2^11) = 20 x 4092 = 81840.
    for (int32_t level = 2; level < 12; ++level) ten += record().WharfAdvertisingUpLevelCost(level);
    EXPECT_EQ(Price(ui.parkingInfoDialog->upAdvertisingLevelBtn), NumberUnit::NumUnitString(ten, 2));
    // The text counts from 1, so stored levels 2 and 12 read as 3 and 13, while the speed is asked
    // for with the stored 12.
    EXPECT_EQ(TextOf("advertisingGainText"),
              "Level 3 -> 13, " + NumberFormat::Fixed2(record().WharfGetShipStreamSpeed(12)) + " a minute");
    // Five expansions are left; the town has three berths.
    EXPECT_EQ(TextOf("expansionGainText"), "Level 3 -> 8, Berths: 3");
    const BigDecimal before = controller->coin();
    Tap("upAdvertisingLevelBtn");
    EXPECT_EQ(Stored(ShopType::TouristWharf).level, 12);
    EXPECT_EQ(controller->coin(), before - ten);
}

}  // namespace
}  // namespace harbour
