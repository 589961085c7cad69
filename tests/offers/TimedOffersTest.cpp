/*
 * Opens timed offers directly through RewardManager, without waiting for their announcement, and
 * checks that what a dialog promises is what the grant delivers. Each test sets its config values
 * before StartOffers, reads the dialog's text or fields after Open, then grants and looks at the
 * effect on the controller, the train or the sounds played. Where the gift depends on chance, the
 * random generator is seeded just before Open so that the wanted draw comes up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "numbers/NumberUnit.h"
#include "offers/MorePeopleDialog.h"
#include "offers/OfferFixture.h"
#include "offers/RewardManager.h"
#include "offers/VipShopperDialog.h"
#include "world/GameController.h"
#include "world/TrainController.h"

namespace harbour {
namespace {

using Strings = std::vector<std::string>;

class TimedOffersTest : public test::OfferFixture {
protected:
    RewardManager& rewards() const { return *offers.rewardManager; }
    void Open(RewardType reward) { rewards().Open(static_cast<int32_t>(reward)); }
    void Grant(RewardType reward) { rewards().ClickAdBtn(static_cast<int32_t>(reward)); }

    // A seed after which the balloon's gift draws `draw` from [0, 100) (after its payout type).
    static uint64_t SeedDrawing(int draw) {
        // Tries seeds from 0 upwards, dropping the first draw and comparing the second. The draw
        // must lie in 0 to 99, as the loop ends only on a match. The search leaves the generator
        // two draws along, so callers must seed it again with the result.
        for (uint64_t seed = 0;; ++seed) {
            engine::Random::Seed(seed);
            engine::Random::Range(0, 100);
            if (engine::Random::Range(0, 100) == draw) return seed;
        }
    }
};

// The text says what the player gets: the boost lasts 120 seconds whatever ContinueTime says.
TEST_F(TimedOffersTest, QuickServiceSaysAndLastsTwoMinutesWhateverContinueTime) {
    for (const int32_t continueTime : {120, 90}) {
        SCOPED_TRACE(continueTime);
        const char* text = "Every shop at top speed for 2 minutes";
        config.Adversting.QuickService.ContinueTime = continueTime;
        StartOffers();
        int started = 0;
        int stopped = 0;
        controller->QuickServiceEvent.Add([&started] { ++started; });
        controller->StopQuickServiceEvent.Add([&stopped] { ++stopped; });
        Open(RewardType::QuickService);
        EXPECT_EQ(TextOf("rewardDescribe"), text);
        Tap("acceptBtn");
        EXPECT_FALSE(Shown("quickServiceDialog"));
        EXPECT_EQ(started, 1);
        ASSERT_TRUE(Shown("quickServeObj"));
        EXPECT_EQ(TextOf("timeText"), "02:00");
        Wait(1.5);
        Step();
        // After 1.5 s there are 118.5 s left, shown as 01:58 because the fraction is dropped.
        EXPECT_EQ(TextOf("timeText"), "01:58");
        // Brings the total to 119.9 s, just short of the end; the next 0.1 s reaches 120 s and
        // must stop the boost. A step follows each wait so that a frame sees the new time.
        Wait(118.4);
        Step();
        EXPECT_EQ(stopped, 0);
        Wait(0.1);
        Step();
        EXPECT_EQ(stopped, 1);
        EXPECT_FALSE(Shown("quickServeObj"));
    }
}

TEST_F(TimedOffersTest, MoreShoppersDrawsFromMinUpToMaxExcludedAndSendsTheTrainWithTheCountShown) {
    config.Adversting.MoreShopper.Min = 3;
    config.Adversting.MoreShopper.Max = 6;
    StartOffers();
    std::set<int32_t> counts;
    // Each Open draws a new count, even with the dialog already open. With even draws among three
    // values, the chance that 60 openings miss one is below one in a billion.
    for (int i = 0; i < 60; ++i) {
        Open(RewardType::MoreShopper);
        counts.insert(offers.morePeopleDialog->count);
        EXPECT_EQ(TextOf("rewardDescribe"),
                  "+" + std::to_string(offers.morePeopleDialog->count) + " extra customers");
    }
    EXPECT_EQ(counts, (std::set<int32_t>{3, 4, 5}));
    Grant(RewardType::MoreShopper);
    EXPECT_EQ(OneShots(), Strings{"train"});
    EXPECT_EQ(train->_boatState, BoatController::BoatState::GoParkPoint);
    EXPECT_FALSE(Shown("moreShopperDialog"));
}

TEST_F(TimedOffersTest, TheBalloonsGiftIsCoinsUpToDraw74AndDiamondsFrom75) {
    const int32_t gemstone = config.TakeOutCoat.VIP_1.gemstone;
    ASSERT_GT(gemstone, 0);
    StartOffers();
    const BigDecimal income = controller->GetAllShopProfitMinunte();
    // The coin gift is expected to be above zero further down, which would say little about the
    // draw if the town earned nothing.
    ASSERT_TRUE(BigDecimal(0) < income);
    VipShopperDialog& dialog = *offers.vipShopperDialog;

    engine::Random::Seed(SeedDrawing(74));
    Open(RewardType::HotBall);
    EXPECT_EQ(dialog.diamond, 0);
    EXPECT_TRUE(BigDecimal(0) < dialog.money);
    EXPECT_EQ(TextOf("vipMoneyText"), NumberUnit::NumUnitString(dialog.money, 2));
    EXPECT_TRUE(Shown("coinIcon"));
    EXPECT_FALSE(Shown("diamondIcon"));
    const BigDecimal coins = controller->coin();
    // Copied before the grant, along with the balance, so the sum below rests on what the dialog
    // showed.
    const BigDecimal gift = dialog.money;
    Grant(RewardType::HotBall);
    EXPECT_EQ(controller->coin(), coins + gift);
    EXPECT_FALSE(Shown("vipHotBallDialog"));

    engine::Random::Seed(SeedDrawing(75));
    Open(RewardType::HotBall);
    EXPECT_EQ(dialog.diamond, gemstone);
    EXPECT_EQ(TextOf("vipMoneyText"), std::to_string(gemstone));
    EXPECT_TRUE(Shown("diamondIcon"));
    EXPECT_FALSE(Shown("coinIcon"));
    const int32_t diamonds = controller->diamond();
    Grant(RewardType::HotBall);
    EXPECT_EQ(controller->diamond(), diamonds + gemstone);
    // The coin balance still holds just the first gift, so the diamond grant paid no coins on top.
    EXPECT_EQ(controller->coin(), coins + gift);
}

TEST_F(TimedOffersTest, ADiamondDrawWorthNoDiamondsPaysNoCoinsWithTheCoinEffectAndACashRegister) {
    // With no diamonds to give, a draw of 90 still falls in the diamond range but leaves both
    // amounts at zero.
    config.TakeOutCoat.VIP_1.gemstone = 0;
    StartOffers();
    engine::Random::Seed(SeedDrawing(90));
    Open(RewardType::HotBall);
    EXPECT_EQ(TextOf("vipMoneyText"), "0");
    const BigDecimal coins = controller->coin();
    Grant(RewardType::HotBall);
    const Strings sounds = OneShots();
    ASSERT_EQ(sounds.size(), 1u);
    // Any of the three register sounds will do, but exactly one must play.
    EXPECT_TRUE(sounds[0] == "cashregister1" || sounds[0] == "cashregister2" || sounds[0] == "cashregister3")
        << sounds[0];
    EXPECT_EQ(controller->coin(), coins);
    EXPECT_EQ(controller->diamond(), status.diamond);
}

}  // namespace
}  // namespace harbour
