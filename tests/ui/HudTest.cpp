/*
 * Checks the heads-up display by building the whole interface on a small test town, changing that
 * town through its controller, and reading texts and visibility back by object name. Each test
 * puts its wanted coins, levels or shop data into the fixture's status and config before
 * StartInterface(), because the interface is built from them there. Many checks follow a
 * controller call with no frame in between, which proves that the call itself redraws the HUD.
 * Others step frames or move the clock first, for animations and timed periods.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/GameMgr.h"
#include "core/Settings.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "numbers/NumberUnit.h"
#include "ui/Dialog.h"
#include "ui/InterfaceFixture.h"
#include "ui/UIController.h"
#include "world/GameController.h"

namespace harbour {
namespace {

class HudTest : public test::InterfaceFixture {};

TEST_F(HudTest, ShowsCoinsIncomeDiamondsAndStatusLinesWhenTheSceneStarts) {
    struct Case {
        const char* coins;
        bool restaurantOpen;
        const char* coinText;
        const char* incomeText;
    };
    // The restaurant opens at level 1 with one salesman at salary level 1: 7.5 coins a sale,
    // 15.75 sales a minute.
    for (const Case& c :
         {Case{"1234.5", true, "1.23K", "118.12/min"}, Case{"0", false, "0.00", "0.00/min"}}) {
        // Names the coin value in every failure message of this pass, since both cases run the
        // same checks.
        SCOPED_TRACE(c.coins);
        status.Coin = BigDecimal::Parse(c.coins);
        status.diamond = 12;
        ShopConfig(ShopType::RestaurantShop).initial = c.restaurantOpen;
        StartInterface();
        EXPECT_EQ(TextOf("Coin"), c.coinText);
        EXPECT_EQ(TextOf("ProfitMinuete"), c.incomeText);
        EXPECT_EQ(TextOf("diamondText"), "12");
        EXPECT_EQ(TextOf("isGeneralManageText"), "Manager: earns 10 h while away");
        EXPECT_EQ(TextOf("taskStateText"), "There are unfinished tasks");
        EXPECT_FALSE(Shown("quickServeObj"));
        EXPECT_TRUE(Shown("UIIcons"));
        // Both passes share one fixture object, so the old runner is dropped before the next pass
        // sets new values and starts again.
        runner.reset();
    }
}

TEST_F(HudTest, RedrawsCoinsWithIncomeOnEveryCoinEventAndDiamondsOnTheirEvent) {
    StartInterface();
    controller->AddCoin(BigDecimal(1'000'000));
    // A gain ticks the counter up; the income shows at once.
    EXPECT_NE(TextOf("Coin"), "1.00M");
    // This comes before any frame is stepped, so only the coin counter is animated; the income
    // line is already final.
    EXPECT_EQ(TextOf("ProfitMinuete"), "118.12/min");
    RunFor(UIController::kTickSeconds * 0.5f);
    const std::string halfway = TextOf("Coin");
    EXPECT_NE(halfway, "1.00M");
    EXPECT_NE(halfway, "350.00");
    // Together with the half tick above this makes 1.1 tick lengths, so the count-up has surely
    // reached its end.
    RunFor(UIController::kTickSeconds * 0.6f);
    EXPECT_EQ(TextOf("Coin"), "1.00M");
    controller->SubtractCoin(BigDecimal(1'000'001));
    // A loss is drawn at once, without a tick. The balance was 1,001,000, shown as 1.00M, and
    // 1,001,000 - 1,000,001 leaves 999.
    EXPECT_EQ(TextOf("Coin"), "999.00");
    // The next tap skips the tick.
    controller->AddCoin(BigDecimal(1'000));
    // Input wants BeginFrame before each pointer event and a Step after it, so that the press and
    // the release fall in different frames. The point is a bare screen position, not a named
    // widget.
    engine::Input::BeginFrame();
    engine::Input::PressPointer({5.0f, 5.0f});
    runner->Step();
    engine::Input::BeginFrame();
    engine::Input::ReleasePointer({5.0f, 5.0f});
    runner->Step();
    // 999 + 1,000 = 1,999, and the digits past the second decimal are cut: rounding would have
    // given 2.00K.
    EXPECT_EQ(TextOf("Coin"), "1.99K");

    controller->AddDiamond(5);
    EXPECT_EQ(TextOf("diamondText"), "5");
    bool enough = true;
    controller->SubtractDiamond(2, enough);
    EXPECT_EQ(TextOf("diamondText"), "3");
}

// While double income runs the HUD shows the rate the town earns at, from the frame the period
// starts to the frame it ends; the numbers' style reaches the HUD as soon as it is switched.
TEST_F(HudTest, IncomeIsDoubledWhileDoubleIncomeRunsAndFollowsTheNumbersStyleAtOnce) {
    status.Coin = BigDecimal(2'500'000);
    StartInterface();
    EXPECT_EQ(TextOf("ProfitMinuete"), "118.12/min");
    controller->DoubleOnline(60.0);
    Step();
    EXPECT_EQ(TextOf("ProfitMinuete"), "236.25/min");
    // The period is measured on the fixture's clock, so moving it 61 s ends a 60 s period with a
    // single frame instead of some 600.
    now += 61.0;
    Step();
    EXPECT_EQ(TextOf("ProfitMinuete"), "118.12/min");

    // The formatter's style and the stored setting are separate, so both are switched. No frame
    // runs before the check, so the redraw has to come from these calls.
    NumberUnit::SetScientific(true);
    SettingsMgr::Instance().Edit([](Settings& s) { s.scientificNumbers = true; });
    EXPECT_EQ(TextOf("Coin"), "2.50e6");
    // The style is static state that outlives the test, so switching back also keeps the later
    // tests on the default format.
    NumberUnit::SetScientific(false);
    SettingsMgr::Instance().Edit([](Settings& s) { s.scientificNumbers = false; });
    EXPECT_EQ(TextOf("Coin"), "2.50M");
}

TEST_F(HudTest, IncomeCountsANewShopOnTheCoinEventOfItsPayment) {
    Shop& store = ShopConfig(ShopType::MiscShop);
    store.build_cost = 2500;
    store.start_speed = 4.5f;
    status.Coin = BigDecimal(2500);  // the general store's build cost
    StartInterface();
    controller->BuildShop(ShopType::MiscShop);
    // A balance exactly equal to the price is enough to build, and it leaves zero.
    EXPECT_EQ(TextOf("Coin"), "0.00");
    // The store adds 12 coins a sale at 14 sales a minute to the restaurant's 118.12.
    EXPECT_EQ(TextOf("ProfitMinuete"), "286.12/min");
}

TEST_F(HudTest, TaskLineFollowsCompletionAndTheNextTaskAfterCollecting) {
    // The first task raises the restaurant to level 10.
    status.RestaurantShop = ShopStatus{9, true, 1, 1};
    status.Coin = 1'000'000;
    StartInterface();
    EXPECT_EQ(TextOf("taskStateText"), "There are unfinished tasks");

    const Shop& restaurant = *config.GetShopConfig(ShopType::RestaurantShop);
    // The caller passes the price in; the argument 9 is the current level, so this is the cost of
    // going from 9 to 10, the level the task asks for.
    controller->UpLevelShop(ShopType::RestaurantShop, restaurant.GetNextUpLevelShopCost(9));
    EXPECT_EQ(TextOf("taskStateText"), "Task completed");

    // Collecting is what moves on to the next task, which is not done yet, so the line returns to
    // its first wording.
    controller->GetTaskReward(controller->taskdata().rewardType(), controller->taskdata().rewardValue());
    EXPECT_EQ(TextOf("taskStateText"), "There are unfinished tasks");
    // The finished task pops the task panel, which settles back.
    engine::Transform* panel = Find("TaskPanel")->transform();
    // No frame has run since the upgrade, so the panel is enlarged within the calls themselves and
    // shrinks only in the frames that follow.
    EXPECT_GT(panel->localScale().x, 1.05f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
}

TEST_F(HudTest, QuickServiceMarkAndTutorialHidingOfTheIcons) {
    StartInterface();
    controller->QuickService(30.0f);
    EXPECT_TRUE(Shown("quickServeObj"));
    controller->StopQuickService();
    EXPECT_FALSE(Shown("quickServeObj"));

    controller->StartCoroutine(controller->EntryNewPlayerTeach());
    Step();
    EXPECT_FALSE(Shown("UIIcons"));
    EXPECT_FALSE(Shown("buildBtn"));
    // The icons must stay away for as long as the tutorial lasts, not just for its first frame;
    // only the exit call brings them back.
    RunFor(2.0f);
    EXPECT_FALSE(Shown("UIIcons"));
    controller->ExitNewPlayerTeach();
    EXPECT_TRUE(Shown("UIIcons"));
}

TEST_F(HudTest, BuildAndTaskButtonsOpenTheirDialogs) {
    StartInterface();
    Tap("buildBtn");
    EXPECT_TRUE(Shown("buildListDialog"));
    controller->CloseDialog(Dialog::BuildListDialog);
    Tap("taskBtn");
    EXPECT_TRUE(Shown("taskDialog"));
}

TEST_F(HudTest, DestroyedHudLeavesTheControllersEvents) {
    StartInterface();
    // The order matters: the adjustments below use index 0 for the coin event and index 2 for the
    // task event.
    auto counts = [this] {
        return std::vector<size_t>{controller->UpdateCoinEvent.handlerCount(),
                                   controller->UpdateDiamondEvent.handlerCount(),
                                   controller->TaskFinishEvent.handlerCount(),
                                   controller->QuickServiceEvent.handlerCount(),
                                   controller->StopQuickServiceEvent.handlerCount(),
                                   controller->EntryNewPlayerTeachEvent.handlerCount(),
                                   controller->ExitNewPlayerTeachEvent.handlerCount()};
    };
    std::vector<size_t> expected = counts();
    // The HUD holds one handler on each event. With the bar's own two, the coin and task events
    // must lose two handlers and the other five one. Comparing with the counts before the removal
    // keeps other subscribers out of the sum.
    for (size_t& count : expected) --count;
    // The next-goal bar among the HUD's icons follows the coins and the tasks too.
    --expected[0];
    --expected[2];
    runner->scene()->Destroy(ui.hud->gameObject());
    Step();
    EXPECT_EQ(counts(), expected);
}

// A failed save stays on the HUD until a save succeeds; start-up's notice until it is tapped.
TEST_F(HudTest, TellsThePlayerOfAFailedSaveAndOfStartUpsNotice) {
    GameMgr::Instance().SetNotice("Your latest save could not be read; the previous save was restored.");
    StartInterface();
    // Half a minute of frames shows that the notice does not time out.
    RunFor(30.0f);
    EXPECT_EQ(TextOf("SaveNoticeText"),
              "Your latest save could not be read; the previous save was restored. (tap to close)");
    Tap("SaveNotice");
    EXPECT_FALSE(Shown("SaveNotice"));

    // A directory that already holds the temporary file's name stops a file of that name from
    // being opened for writing.
    std::filesystem::create_directory(savePath() + ".tmp");  // the next save cannot be written
    EXPECT_THROW(GameMgr::Instance().QuitApplication(true), std::system_error);
    RunFor(0.1f);
    // rfind with position 0 tests for a prefix; the rest of the message holds a path that differs
    // between runs.
    EXPECT_EQ(TextOf("SaveNoticeText").rfind("Your progress is not being saved: cannot create \"", 0), 0u)
        << TextOf("SaveNoticeText");
    // Unlike the start-up notice, this one must survive both a tap and two minutes of waiting.
    Tap("SaveNotice");
    RunFor(120.0f);
    EXPECT_TRUE(Shown("SaveNotice"));

    // The directory is empty, so a plain remove is enough, and the next save can create its file
    // again.
    std::filesystem::remove(savePath() + ".tmp");
    GameMgr::Instance().QuitApplication(true);
    RunFor(0.1f);
    EXPECT_FALSE(Shown("SaveNotice"));
}

TEST_F(HudTest, AButtonPressesDownAndSpringsBack) {
    StartInterface();
    engine::GameObject* button = Find("taskBtn");
    const engine::Vector2 at = CentreOf(*button);
    engine::Input::BeginFrame();
    engine::Input::PressPointer(at);
    runner->Step();
    EXPECT_LT(button->transform()->localScale().x, 0.97f);
    // The pointer is still held during these frames: the spring back is a timed animation and does
    // not wait for the release.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    engine::Input::BeginFrame();
    engine::Input::ReleasePointer(at);
    runner->Step();
}

}  // namespace
}  // namespace harbour
