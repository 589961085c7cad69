/*
 * Starts a whole town with StartTown and checks three things: what the game controller has
 * prepared by then, which requests it lets through afterwards, and when progress reaches the save
 * file. A test sets its stored progress in `status` first, starts the town, then acts on the
 * controller, the input or the clock. Results are read from the live objects, from `state()` in
 * memory, or from the file through ArchiveMgr::ReadFile. The file check matters most in the saving
 * tests, because a right value in memory does not prove that it was written.
 */
#include <gtest/gtest.h>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "tasks/TaskManager.h"
#include "view/CameraMove.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TouristWharfController.h"
#include "world/TownFixture.h"

namespace harbour {
namespace {

using Bridge = BridgeController::BridgeState;

class GameControllerSetUpTest : public test::TownFixture {};

TEST_F(GameControllerSetUpTest, SetsTheWharfAndTaskUpAndSortsShopsByBaseCostInArrivalOrder) {
    status.TouristWharf = ShopStatus{2, true, 2, 1};  // advertising level 2, wharf level 2
    status.RestaurantShop = ShopStatus{3, true, 1, 1};
    StartTown();

    // Added as MiscShop (50), RestaurantShop (10), BakeryShop (50).
    ASSERT_EQ(controller->shops.size(), 3u);
    // The cost of 10 goes first although it arrived second. The two shops at 50 tie and keep their
    // arrival order, so the sort has to be stable; an unstable one could swap them.
    EXPECT_EQ(controller->shops[0]->shopType, ShopType::RestaurantShop);
    EXPECT_EQ(controller->shops[1]->shopType, ShopType::MiscShop);
    EXPECT_EQ(controller->shops[2]->shopType, ShopType::BakeryShop);

    EXPECT_EQ(wharf->level, 2);
    EXPECT_EQ(wharf->advertisingLevel, 2);
    // Wharf level 2 opens two of the three berths. The third is Close and its object is inactive
    // as well, so state and scene must change together.
    EXPECT_EQ(berths[0]->_state, Bridge::Empty);
    EXPECT_EQ(berths[1]->_state, Bridge::Empty);
    EXPECT_EQ(berths[2]->_state, Bridge::Close);
    EXPECT_FALSE(berths[2]->gameObject()->activeSelf());
    EXPECT_TRUE(touristSpawner->gameObject()->activeSelf());
    EXPECT_EQ(touristSpawner->gameController, controller);
    EXPECT_TRUE(takeOutSpawner->gameObject()->activeSelf());
    EXPECT_EQ(takeOutSpawner->gameController, controller);

    // The first task starts from the stored level of its shop.
    EXPECT_EQ(controller->taskdata().type(), TaskType::UplevelShopToLevel);
    // The 3 is the level given to RestaurantShop in `status` above; a task that counted from zero
    // would ignore progress already made.
    EXPECT_EQ(controller->taskdata().currentValue(), BigDecimal(3));
}

TEST_F(GameControllerSetUpTest, AWharfNeverSetUpStoresItsFirstStatus) {
    StartTown();
    // `status` holds nothing for the wharf in this test, so the open status with one berth
    // compared here was written during the start itself.
    EXPECT_EQ(Stored(ShopType::TouristWharf), (ShopStatus{0, true, 1, 1}));
    EXPECT_EQ(wharf->berthCount, 1);
}

TEST_F(GameControllerSetUpTest, OpenDialogIsDroppedWhileTheCameraMovesButCloseDialogIsNot) {
    StartTown();
    camera->_isMovingCamera = true;
    controller->OpenDialog(Dialog::ShopInfoDialog, 5);
    controller->CloseDialog(Dialog::TaskDialog);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(closed, std::vector<Dialog>{Dialog::TaskDialog});

    camera->_isMovingCamera = false;
    controller->OpenDialog(Dialog::ShopInfoDialog, 5);
    // Exactly one entry: the request made during the camera move was dropped for good, not held
    // back and delivered once the camera stopped.
    EXPECT_EQ(opened, (std::vector<std::pair<Dialog, int>>{{Dialog::ShopInfoDialog, 5}}));
}

TEST_F(GameControllerSetUpTest, StopGameAndRelifeGameSetTheTimeScale) {
    StartTown();
    controller->StopGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    controller->RelifeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

class DebugResetTest : public test::TownFixture {
protected:
    // Gives each press a frame of its own: the input frame begins, the press is recorded, then the
    // runner steps once so the controller can count it.
    void PressSecondary(int times) {
        for (int i = 0; i < times; ++i) {
            engine::Input::BeginFrame();
            engine::Input::PressSecondaryPointer();
            runner->Step();
        }
    }
};

TEST_F(DebugResetTest, EverySeventhSecondaryPressResetsTheStateInDebugMode) {
    GameController::debugMode = true;
    status.Coin = 5;
    StartTown();

    PressSecondary(6);
    EXPECT_EQ(state().Coin, BigDecimal(5));
    EXPECT_FALSE(Saved());
    PressSecondary(1);
    EXPECT_EQ(state().Coin, BigDecimal(1000));
    EXPECT_EQ(controller->_times, 0);
    EXPECT_TRUE(Saved());

    // A second round shows that the count restarts after a reset: six presses again change nothing
    // and the seventh resets. The coins are set back to 5 first, or a reset to 1000 could not be
    // seen.
    state().Coin = 5;
    PressSecondary(6);
    EXPECT_EQ(state().Coin, BigDecimal(5));
    PressSecondary(1);
    EXPECT_EQ(state().Coin, BigDecimal(1000));
}

TEST_F(DebugResetTest, TheSaveBeforeAResetOutlivesTheSavesAfterIt) {
    GameController::debugMode = true;
    status.Coin = 5;
    StartTown();
    GameMgr::Instance().SaveArchive();
    PressSecondary(7);
    for (int coins : {7, 8}) {
        state().Coin = coins;
        GameMgr::Instance().SaveArchive();
    }
    // The saves hold 5, 1000 (the reset), 7 and 8 coins in turn. The .bak file has the one before
    // the last, 7, so the 5 from before the reset has already left it and survives only in the .1
    // file.
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath() + ".bak").Coin, BigDecimal(7));
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath() + ".1").Coin, BigDecimal(5)) << "restorable with save restore";
}

TEST_F(DebugResetTest, SecondaryPressesDoNothingOutsideDebugMode) {
    status.Coin = 5;
    StartTown();
    // In debug mode fourteen presses would be two resets.
    PressSecondary(14);
    EXPECT_EQ(state().Coin, BigDecimal(5));
    EXPECT_EQ(controller->_times, 0);
    EXPECT_FALSE(Saved());
}

// Pausing, closing and the minute's autosave all save, in the tutorial too: a first game closed
// midway keeps its progress.
class SavingTest : public test::TownFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SavingTest, PauseStampsTheQuitTimeAndSaves) {
    StartTown();
    controller->isNewPlayerTeaching = GetParam();
    // Moves the clock off the start time, so a stamp taken at the start cannot pass for the one
    // taken at the pause.
    now += 10;
    runner->Pause(true);
    EXPECT_EQ(state().quitAppTime, now);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath()).quitAppTime, now);
}

TEST_P(SavingTest, ClosingTheTownSaves) {
    StartTown();
    controller->isNewPlayerTeaching = GetParam();
    now += 30;
    // Destroying the runner closes the town, so from here on the test looks only at the file.
    runner.reset();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath()).quitAppTime, now);
}

TEST_P(SavingTest, SavesEveryMinuteOfWallTime) {
    StartTown();
    controller->isNewPlayerTeaching = GetParam();
    now += 59;
    Step();
    EXPECT_FALSE(Saved());
    now += 1;
    Step();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath()).quitAppTime, now);

    // A clock set back does not hold the saves off until it catches up.
    std::filesystem::remove(savePath());
    // Measured from the last save, the time passed would be -3600 s and then -3540 s, and the next
    // save would be more than an hour away. The minute has to be counted afresh from the earlier
    // time.
    now -= 3600;
    Step();
    now += 60;
    Step();
    EXPECT_TRUE(Saved());
}

// Bool() yields false and true, so each SavingTest runs once outside the tutorial and once in it.
INSTANTIATE_TEST_SUITE_P(InTheTutorial, SavingTest, ::testing::Bool());

}  // namespace
}  // namespace harbour
