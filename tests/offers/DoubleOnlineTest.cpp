#include <gtest/gtest.h>

#include "core/GameMgr.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "offers/DoubleOnlineDialog.h"
#include "offers/OfferFixture.h"
#include "offers/RewardManager.h"
#include "ui/Dialog.h"
#include "world/GameController.h"

namespace harbour {
namespace {

class DoubleOnlineTest : public test::OfferFixture {
protected:
    DoubleOnlineTest() {
        // Fixed here because the dialog's texts and the expected sums below depend on them: 600 s
        // a claim, 6 claims, 5 diamonds, double profit.
        AdverstItem& offer = config.Adversting.DoubleOnline;
        offer.ContinueTime = 600;
        offer.VideoStage = 6;
        offer.DiamondReward = 5;
        offer.ProfitMutifly = 2;
    }

    // Needed for the first claim only. The dialog stays open after it, so later claims just tap
    // the accept button.
    void Claim() {
        Tap("doubleOnlineBtn");
        ASSERT_TRUE(Shown("doubleOnlineDialog"));
        Tap("acceptBtn");
    }

    const GameStatus& stored() const { return GameMgr::Instance().gameStatus(); }
    DoubleOnlineDialog& dialog() const { return *offers.doubleOnlineDialog; }
};

TEST_F(DoubleOnlineTest, ClaimsStackOnTheEndOfThePeriodAndTheSixthPaysTheDiamonds) {
    StartOffers();
    EXPECT_EQ(dialog().diamondText->text, "5 diamonds");
    Tap("doubleOnlineBtn");
    Step();
    // Before the first claim the period's row says that none runs.
    EXPECT_EQ(TextOf("releavedoubleTimeText"), "not running");
    Tap("Close");
    const double first = now;
    Claim();
    EXPECT_DOUBLE_EQ(stored().cutOffOnlineTime, first + 600.0);
    EXPECT_FLOAT_EQ(dialog().videoProgress->value(), 1.0f / 6.0f);
    EXPECT_TRUE(Shown("doubleOnlineDialog"));
    EXPECT_EQ(TextOf("profitMutifly"), "x2");
    EXPECT_TRUE(controller->isDoubleOnline());

    Wait(100.0);
    Tap("acceptBtn");
    EXPECT_DOUBLE_EQ(stored().cutOffOnlineTime, first + 1200.0);
    Step();
    EXPECT_EQ(TextOf("releavedoubleTimeText"), "00:18:20");

    // After the period has run out a claim starts again from now, and the icon went first.
    Wait(1200.0);
    Step();
    EXPECT_FALSE(Shown("ProfitIcon"));
    Tap("acceptBtn");
    EXPECT_DOUBLE_EQ(stored().cutOffOnlineTime, now + 600.0);
    EXPECT_TRUE(Shown("ProfitIcon"));

    const int32_t diamonds = controller->diamond();
    for (int claim = 4; claim <= 6; ++claim) Tap("acceptBtn");
    EXPECT_EQ(stored().todayGetOnlineTimes, 6);
    EXPECT_EQ(controller->diamond(), diamonds + 5);
    EXPECT_FALSE(Shown("doubleOnlineDialog"));
    EXPECT_DOUBLE_EQ(stored().todayFirstOnlineTime, now);
}

// The dialog says that new claims open when the day resets: until then accepting claims nothing
// (46 taps once banked hours of double income), and the accept control is greyed.
TEST_F(DoubleOnlineTest, AfterTheDaysLastClaimAcceptingClaimsNothingUntilTheDayResets) {
    StartOffers();
    Claim();
    for (int claim = 2; claim <= 6; ++claim) Tap("acceptBtn");
    ASSERT_FALSE(Shown("doubleOnlineDialog"));
    const double cutOff = stored().cutOffOnlineTime;
    const int32_t diamonds = controller->diamond();
    controller->CloseDialog(Dialog::DiamondDialog);
    Wait(600.0);
    Claim();
    const auto* accept = Find("acceptBtn")->GetComponent<engine::Button>();
    EXPECT_FALSE(accept->interactable);
    EXPECT_TRUE(Shown("FinisishShowObj"));
    // Refused claims are not taken offers (the statistics once counted thousands a day).
    int taken = 0;
    offers.rewardManager->BubbleDisappearEvent.Add([&](RewardType) { ++taken; });
    for (int tap = 0; tap < 40; ++tap) {
        Tap("acceptBtn");
        offers.rewardManager->ClickAdBtn(static_cast<int32_t>(RewardType::Double_Online));
    }
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(stored().todayGetOnlineTimes, 6);
    EXPECT_DOUBLE_EQ(stored().cutOffOnlineTime, cutOff);
    EXPECT_EQ(controller->diamond(), diamonds);
    Tap("Close");

    // A day after the sixth claim the bar is empty and claims are open again.
    Wait(86400.0);
    Claim();
    EXPECT_TRUE(accept->interactable);
    EXPECT_TRUE(Shown("FinisishHideObj"));
    EXPECT_FALSE(Shown("FinisishShowObj"));
    EXPECT_EQ(stored().todayGetOnlineTimes, 1);
    EXPECT_DOUBLE_EQ(stored().cutOffOnlineTime, now + 600.0);
}

TEST_F(DoubleOnlineTest, TheDaysCountResetsWhenOpenedADayAfterTheSixthClaim) {
    status.todayGetOnlineTimes = 6;
    status.todayFirstOnlineTime = now;
    StartOffers();
    // One hour short of a day, so the bar is still full and the countdown reads exactly an hour.
    // The further 3600 s below make exactly 24 hours, which is enough for the reset.
    Wait(23 * 3600.0);
    Tap("doubleOnlineBtn");
    EXPECT_FLOAT_EQ(dialog().videoProgress->value(), 1.0f);
    EXPECT_TRUE(Shown("FinisishShowObj"));
    EXPECT_TRUE(Shown("lightObj"));
    EXPECT_FALSE(Shown("FinisishHideObj"));
    Step();
    EXPECT_EQ(TextOf("resetTimeText"), "01:00:00");
    Tap("Close");

    Wait(3600.0);
    Tap("doubleOnlineBtn");
    EXPECT_EQ(stored().todayGetOnlineTimes, 0);
    EXPECT_FLOAT_EQ(dialog().videoProgress->value(), 0.0f);
}

TEST_F(DoubleOnlineTest, TheRemainingTimeReadsSecondsUnderAMinute) {
    StartOffers();
    struct Case {
        double rest;
        const char* text;
    };
    for (const Case& c : {Case{59.5, "59 seconds"}, Case{1.2, "1 second"}, Case{60.0, "00:01:00"},
                          Case{25 * 3600.0, "01:00:00"}, Case{-5.0, "not running"}}) {
        GameMgr::Instance().gameStatus().cutOffOnlineTime = now + c.rest;
        Tap("doubleOnlineBtn");
        Step();
        EXPECT_EQ(TextOf("releavedoubleTimeText"), c.text);
        // The reset countdown stays empty while no sixth claim was ever made.
        EXPECT_EQ(dialog().resetTimeText->text, "");
        Tap("Close");
    }
}

}  // namespace
}  // namespace harbour
