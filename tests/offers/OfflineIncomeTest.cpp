/*
 * Drives the offline-income dialog through a running town and checks what each way out of it pays.
 * ReturnAfter backdates the quit time, starts the town and records the income per minute and the
 * coins held. A test then closes the dialog and compares Paid, the growth since that record, with
 * minutes times income times the factor of the chosen way. Other tests cover the ten-hour cap, too
 * few diamonds, a close from inside the payment and a town that ends with the dialog open.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ArchiveMgr.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "numbers/BigDecimal.h"
#include "numbers/NumberUnit.h"
#include "offers/OfferFixture.h"
#include "offers/OutlineDialog.h"
#include "offers/RewardManager.h"
#include "view/RewardEffectController.h"
#include "world/GameController.h"

namespace harbour {
namespace {

class OfflineIncomeTest : public test::OfferFixture {
protected:
    // Opens the town after an absence of `seconds` and waits for the offline dialog.
    void ReturnAfter(double seconds) {
        status.quitAppTime = now - seconds;
        status.diamond = 40;
        StartOffers();
        RunFor(0.3f);
        ASSERT_TRUE(Shown("outlineDialog"));
        income = controller->GetAllShopProfitMinunte();
        // With an income of zero the expected payments would be zero too and the comparisons would
        // prove nothing. A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(BigDecimal(0) < income);
        // Read with the dialog up and nothing yet paid, so Paid counts the payment alone.
        coins = controller->coin();
    }

    BigDecimal Paid() const { return controller->coin() - coins; }

    BigDecimal income;
    BigDecimal coins;
};

TEST_F(OfflineIncomeTest, ThreeHoursAwayShowsTheEarningsAndEachWayOfClosingPaysItsAmountOnce) {
    const int32_t multiplier = config.Adversting.DoubleOutline.ProfitMutifly;
    struct Case {
        const char* name;
        const char* control;
        BigDecimal factor;
        int32_t diamondsLeft;
    };
    // The diamond way costs 30 of the 40 diamonds, leaving 10, and triples the amount; a plain
    // close pays it at factor 1.
    for (const Case& c : {Case{"accept", "acceptBtn", multiplier, 40}, Case{"diamonds", "diamondBtn", 3, 10},
                          Case{"close", "Close", 1, 40}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts the town anew with 40 diamonds and takes a new coin baseline.
        ReturnAfter(3 * 3600.0);
        const OutlineDialog& dialog = *offers.outlineDialog;
        // Three hours are 180 minutes of income, and 3 of at most 10 hours fill the slider to 0.3.
        EXPECT_EQ(dialog.outlineProfit, income * BigDecimal(180));
        EXPECT_FLOAT_EQ(dialog.outlineTimeSlide->value(), 0.3f);
        EXPECT_EQ(TextOf("outlineProfitText"), NumberUnit::NumUnitString(dialog.outlineProfit, 2));
        EXPECT_EQ(TextOf("maxHourText"), "max 10 h");
        EXPECT_EQ(TextOf("awayTimeText"), "Away 3 h 00 min");
        EXPECT_EQ(TextOf("videoProfitMutiflyText"), "x" + std::to_string(multiplier));
        EXPECT_EQ(TextOf("diamondProfitMutiflyText"), "x3");
        EXPECT_EQ(TextOf("diamondCostText"), "30 diamonds");
        EXPECT_EQ(TextOf("diamondShortText"), "");
        Tap(c.control);
        EXPECT_FALSE(Shown("outlineDialog"));
        EXPECT_EQ(Paid(), income * BigDecimal(180) * c.factor);
        // The amount floating on the screen reads as the dialog's, not rounded down to its units.
        EXPECT_EQ(uiEffect->countText->text, "+" + NumberUnit::NumUnitString(Paid(), 2));
        EXPECT_EQ(controller->diamond(), c.diamondsLeft);
        // Nothing more, however the dialog is asked to close again.
        offers.outlineDialog->Cancel();
        controller->CloseAllDialogEvent.Invoke();
        EXPECT_EQ(Paid(), income * BigDecimal(180) * c.factor);
    }
}

TEST_F(OfflineIncomeTest, TwoDaysAwayPayTenHours) {
    ReturnAfter(2 * 86400.0);
    EXPECT_FLOAT_EQ(offers.outlineDialog->outlineTimeSlide->value(), 1.0f);
    // The 48 hours are cut to 10, which makes 10 * 60 = 600 minutes.
    EXPECT_EQ(offers.outlineDialog->outlineProfit, income * BigDecimal(600));
    EXPECT_EQ(TextOf("awayTimeText"), "Away 48 h 00 min, 10 h paid");
}

// With too few diamonds the diamond control is greyed and says what is missing; it follows the
// count while the dialog is open, and a payment refused for too few diamonds pays nothing.
TEST_F(OfflineIncomeTest, TooFewDiamondsGreyTheDiamondControlWithWhatIsMissing) {
    ReturnAfter(3 * 3600.0);
    const auto* button = Find("diamondBtn")->GetComponent<engine::Button>();
    EXPECT_TRUE(button->interactable);
    bool enough = false;
    struct Case {
        int32_t spend;
        const char* shortText;
    };
    // The spends add up: 40 - 10 = 30 is just enough, 29 lacks 1 and 20 lacks 10.
    for (const Case& c :
         {Case{10, ""}, Case{1, "1 more diamond needed"}, Case{9, "10 more diamonds needed"}}) {
        controller->SubtractDiamond(c.spend, enough);
        Step();
        EXPECT_EQ(TextOf("diamondShortText"), c.shortText) << controller->diamond();
        EXPECT_EQ(button->interactable, *c.shortText == '\0') << controller->diamond();
    }
    Tap("diamondBtn");
    // Calling the payment directly bypasses the greyed control, so the refusal inside it is tested
    // as well.
    offers.outlineDialog->GetDiamondReward();
    EXPECT_TRUE(Shown("outlineDialog"));
    EXPECT_EQ(Paid(), BigDecimal(0));
    EXPECT_EQ(controller->diamond(), 20);
    Tap("acceptBtn");
    EXPECT_EQ(Paid(), income * BigDecimal(180) * BigDecimal(config.Adversting.DoubleOutline.ProfitMutifly));
}

TEST_F(OfflineIncomeTest, EscapeAndCloseAllPayThePlainAmount) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close all");
        ReturnAfter(3 * 3600.0);
        if (escape) {
            engine::Input::BeginFrame();
            engine::Input::PressKey(engine::KeyCode::Escape);
            runner->Step();
        } else {
            controller->CloseAllDialogEvent.Invoke();
        }
        EXPECT_FALSE(Shown("outlineDialog"));
        EXPECT_EQ(Paid(), income * BigDecimal(180));
    }
}

// Closing the dialogs from inside the payment (as a tutorial step does when the coins change)
// neither pays twice nor calls the dialog's close again and again.
TEST_F(OfflineIncomeTest, AClosingSetOffByThePaymentPaysNothingMore) {
    ReturnAfter(3 * 3600.0);
    int closes = 0;
    const engine::Subscription reentry = controller->UpdateCoinEvent.Subscribe([&] {
        // The limit of 10 ends the recursion should the payment ever repeat itself, so the test
        // fails on its last checks instead of overflowing the stack.
        if (++closes < 10) controller->CloseAllDialogEvent.Invoke();
    });
    controller->CloseAllDialogEvent.Invoke();
    EXPECT_FALSE(Shown("outlineDialog"));
    EXPECT_EQ(Paid(), income * BigDecimal(180));
    // One call means the coins changed once: the close invoked from inside the payment led to no
    // second one.
    EXPECT_EQ(closes, 1);
}

TEST_F(OfflineIncomeTest, ATownEndingWithTheDialogOpenSavesThePlainAmount) {
    ReturnAfter(3 * 3600.0);
    // Ends the town, so the check below relies on the save file and on the coins and income the
    // fixture copied earlier, not on the controller.
    runner.reset();
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath()).Coin, coins + income * BigDecimal(180));
}

}  // namespace
}  // namespace harbour
