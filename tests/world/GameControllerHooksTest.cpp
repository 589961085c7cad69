/*
 * Checks the controller as the meeting point between the town and its sounds, effects, boosts,
 * tasks and tutorial. A test calls one controller method and then reads what came out elsewhere:
 * clips played, dialogs opened, signals raised, or the state of the train and the camera. Time
 * moves only when a test moves it: `now` stands for the wall clock, while Step and RunFor advance
 * the frames. Progress is seeded through `status` before StartTown and through `state()`
 * afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "tasks/TaskManager.h"
#include "view/CameraMove.h"
#include "view/ParticlePlayFinish.h"
#include "view/RewardEffectController.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TownFixture.h"
#include "world/TrainController.h"

namespace harbour {
namespace {

using Strings = std::vector<std::string>;
using Bridge = BridgeController::BridgeState;
using Boat = BoatController::BoatState;

class BoostTest : public test::TownFixture {};

// The handlers copy the clip's name at the moment the event is raised. If the music were switched
// after the event, they would record the previous track and the test would fail.
TEST_F(BoostTest, QuickServiceSwitchesTheMusicBeforeRaisingItsEvent) {
    StartTown();
    std::string musicAtEvent;
    controller->QuickServiceEvent.Add([&] { musicAtEvent = audioSource->clip; });
    controller->StopQuickServiceEvent.Add([&] { musicAtEvent = audioSource->clip; });

    controller->QuickService(120.0f);
    EXPECT_EQ(musicAtEvent, "bgm1");
    EXPECT_TRUE(audioSource->isPlaying());
    controller->StopQuickService();
    EXPECT_EQ(musicAtEvent, "bgm");
}

// No frame runs between the two checks, so the answer must be worked out from the clock when
// asked. The end is exclusive: after exactly 1800 seconds the boost is already over.
TEST_F(BoostTest, DoubleOnlineRunsOnTheWallClock) {
    StartTown();
    EXPECT_FALSE(controller->isDoubleOnline());
    controller->DoubleOnline(1800);
    EXPECT_TRUE(controller->isDoubleOnline());
    now += 1800;
    EXPECT_FALSE(controller->isDoubleOnline());
}

// Follows one full visit: parked by 4.05 seconds, on the way back by 9.05, and waiting in the
// queue again by 13.1.
TEST_F(BoostTest, MoreShopperCallsTheTrainInAndPlaysItsSound) {
    StartTown();
    controller->MoreShopper(12);
    EXPECT_EQ(train->_boatState, Boat::GoParkPoint);
    EXPECT_EQ(OneShots(), Strings{"train"});
    runner->RunFor(4.05f);
    EXPECT_EQ(train->_boatState, Boat::Parking);
    runner->RunFor(5.0f);
    EXPECT_EQ(train->_boatState, Boat::Back);
    runner->RunFor(4.05f);
    EXPECT_EQ(train->_boatState, Boat::Queue);
}

class PayoutTest : public test::TownFixture {};

// Each payout of 100 also counts once towards the collecting task, so four rounds give 1000 + 4 *
// 100 = 1400 coins and a progress of 4, still below the goal of 10.
TEST_F(PayoutTest, TakeOutMoneyAddsCoinsPlaysTheRegisterOfItsKindAndCountsForItsTask) {
    config.Task = {TaskConfig{0, "Collect", 3, "", "", "10", "", 0, 10}};
    config.ShopConfig.MiscShop.build_cost = 1e9;  // no signal for the second shop
    StartTown();
    struct Case {
        int type;
        const char* clip;
    };
    int collected = 0;
    // Types 3 and 5 share the last register.
    for (const Case& c : {Case{0, "cashregister1"}, Case{2, "cashregister3"}, Case{3, "cashregister4"},
                          Case{5, "cashregister4"}}) {
        Step();
        // Despite its name, FirstGainTakeOut is expected after each payout, so the list is emptied
        // every round.
        signals.clear();
        controller->GetTakeOutBoatMoney(100, c.type);
        ++collected;
        EXPECT_EQ(OneShots(), Strings{c.clip}) << c.type;
        EXPECT_EQ(signals, Strings{"FirstGainTakeOut"});
    }
    EXPECT_EQ(controller->coin(), BigDecimal(1400));
    EXPECT_EQ(state().takeOutCount, collected);
    EXPECT_EQ(controller->taskdata().currentValue(), BigDecimal(collected));
}

// The first argument picks the burst: 0 for coins, 1 for diamonds. The world effect moves to the
// point given, while the interface effect appears at a fixed place of its own and puts a plus sign
// before the amount.
TEST_F(PayoutTest, RewardEffectsPlayTheirBurstWithTheAmount) {
    StartTown();
    controller->PlayGetRewardEffect(0, engine::Vector3(1.0f, 2.0f, 3.0f), "1K");
    EXPECT_TRUE(worldEffect->coinEffect->gameObject()->activeSelf());
    EXPECT_EQ(worldEffect->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));

    controller->GetHotVipReward(1, "25");
    EXPECT_TRUE(uiEffect->diamondEffect->gameObject()->activeSelf());
    EXPECT_FALSE(uiEffect->coinEffect->gameObject()->activeSelf());
    EXPECT_EQ(uiEffect->countText->text, "+25");
    EXPECT_EQ(uiEffect->transform()->localPosition(), engine::Vector3(0.0f, 10.0f, 0.0f));
    // The amount hides itself once its short display time has run, without a further call.
    runner->RunFor(0.85f);
    EXPECT_FALSE(uiEffect->countText->gameObject()->activeSelf());
}

// Values outside the known sounds, above or below, must be ignored without failing; only the two
// interface clips are heard.
TEST_F(PayoutTest, InterfaceSoundsAndAnUnknownTypeIsSilent) {
    StartTown();
    controller->ClickUI();
    controller->CloseUI();
    controller->PlayAudio(static_cast<AudioType>(12));
    controller->PlayAudio(static_cast<AudioType>(-1));
    EXPECT_EQ(OneShots(), (Strings{"click", "close"}));
}

class WorldQueryTest : public test::TownFixture {};

TEST_F(WorldQueryTest, GetEmptyBridgeFindsTheFirstEmptyBerthOfTheWharfOrNone) {
    // Wharf level 3 opens all three berths, so each can be the one that is found.
    status.TouristWharf = ShopStatus{0, true, 3, 1};
    StartTown();
    EXPECT_EQ(controller->GetEmptyBridge(TargetWharf::TouristWharf), berths[0]);
    berths[0]->Used();
    EXPECT_EQ(controller->GetEmptyBridge(TargetWharf::TouristWharf), berths[1]);
    // A berth counts as taken both when it is reserved by Used and when a boat is parked there.
    berths[1]->Parking();
    berths[2]->Used();
    EXPECT_EQ(controller->GetEmptyBridge(TargetWharf::TouristWharf), nullptr);

    bridges[0]->Used();
    // The take-out wharf has its own row of bridges, so a full tourist wharf does not affect its
    // answer.
    EXPECT_EQ(controller->GetEmptyBridge(TargetWharf::TakeOutWharf), bridges[1]);
}

// The number asked for is an upper limit. Zero or less gives an empty list, and asking for 3 with
// one open shop gives just that shop and no repeats.
TEST_F(WorldQueryTest, GetRandomTargetShopDrawsDistinctOpenShopsOnly) {
    StartTown();
    ShopController* restaurant = shops[ShopType::RestaurantShop];
    ShopController* misc = shops[ShopType::MiscShop];
    EXPECT_TRUE(controller->GetRandomTargetShop(0).empty());
    EXPECT_TRUE(controller->GetRandomTargetShop(-1).empty());
    EXPECT_EQ(controller->GetRandomTargetShop(3), std::vector<ShopController*>{restaurant});

    controller->BuildShop(ShopType::MiscShop);
    // Collects the different orders seen. If both orders are equally likely, 40 draws would miss
    // one of them with a chance of about 2 to the power of -39, so a failure points to a fixed
    // order.
    std::set<std::vector<ShopController*>> orders;
    for (int i = 0; i < 40; ++i) {
        const std::vector<ShopController*> drawn = controller->GetRandomTargetShop(3);
        ASSERT_EQ(drawn.size(), 2u);
        orders.insert(drawn);
    }
    EXPECT_EQ(orders, (std::set<std::vector<ShopController*>>{{restaurant, misc}, {misc, restaurant}}));

    // A full shop drops out of the draw although it is built; with both full nothing is left to
    // draw.
    misc->shopState = ShopController::ShopState::Fill;
    EXPECT_EQ(controller->GetRandomTargetShop(3), std::vector<ShopController*>{restaurant});
    restaurant->shopState = ShopController::ShopState::Fill;
    EXPECT_TRUE(controller->GetRandomTargetShop(3).empty());
}

class TaskHookTest : public test::TownFixture {};

// A new task does not start from zero when the player has already made progress. Each kind reads
// its own part of the state.
TEST_F(TaskHookTest, ATaskStartsFromTheProgressTheStateAlreadyHolds) {
    status.RestaurantShop = ShopStatus{7, true, 1, 1};
    status.TouristWharf = ShopStatus{0, true, 3, 1};
    status.serveCustomerCount = 4;
    status.takeOutCount = 2;
    status.Coin = 1234;
    StartTown();
    struct Case {
        TaskType type;
        const char* targetShop;
        int progress;
    };
    for (const Case& c :
         {Case{TaskType::UplevelShopToLevel, "RestaurantShop", 7},
          Case{TaskType::UplevelShopToLevel, "Atlantis", -1},
          Case{TaskType::ServerCustomerToCount, "BakeryShop", 4}, Case{TaskType::UplevelWharfToLevel, "", 3},
          Case{TaskType::GainTakeOutToCount, "", 2}, Case{TaskType::BuildNewShop, "RestaurantShop", 1},
          Case{TaskType::BuildNewShop, "MiscShop", 0}, Case{TaskType::AllProfitToCount, "", 1234},
          Case{TaskType::OpenNewMap, "MiscShop", 0}, Case{static_cast<TaskType>(9), "", 0}}) {
        EXPECT_EQ(controller->GetTaskProgress(c.type, c.targetShop), BigDecimal(c.progress))
            << static_cast<int>(c.type) << " " << c.targetShop;
    }
}

// An update is raised for each report, a finish only when the goal is reached.
TEST_F(TaskHookTest, TheTaskManagersReportsBecomeTheControllersEvents) {
    StartTown();
    int updates = 0;
    int finishes = 0;
    controller->TaskUpdateEvent.Add([&] { ++updates; });
    controller->TaskFinishEvent.Add([&] { ++finishes; });

    controller->ServeCustomer(ShopType::RestaurantShop);  // another kind of task
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(finishes, 0);
    // The current task is about a shop's level, so the customer is not counted towards it,
    // although listeners still hear an update.
    EXPECT_EQ(state().serveCustomerCount, 0);

    // Puts the live record one step below the goal, so a single upgrade takes it from 4 to 5 and
    // finishes the task.
    state().RestaurantShop.level = 4;
    controller->UpLevelShop(ShopType::RestaurantShop, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(opened, (std::vector<std::pair<Dialog, int>>{{Dialog::TextDialog, 0}}));

    int clicks = 0;
    controller->ClickTaskRewardEvent.Add([&] { ++clicks; });
    controller->OnClickTaskReward();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TaskHookTest, ACoinRewardPlaysARegisterPaysAndMovesToTheNextTask) {
    // The counters start above 0 so that their reset with the next task can be seen.
    status.serveCustomerCount = 3;
    status.takeOutCount = 2;
    status.TouristWharf = ShopStatus{0, true, 1, 1};
    StartTown();
    int finishes = 0;
    controller->TaskFinishEvent.Add([&] { ++finishes; });

    controller->GetTaskReward(0, 100);

    const Strings sounds = OneShots();
    ASSERT_EQ(sounds.size(), 1u);
    // The register is drawn at random, so any of the three is accepted here; the next test checks
    // that all of them turn up.
    EXPECT_TRUE(sounds[0] == "cashregister1" || sounds[0] == "cashregister2" || sounds[0] == "cashregister3");
    EXPECT_EQ(controller->coin(), BigDecimal(1100));
    // The amount is shown with two decimals, even for whole coins.
    EXPECT_EQ(uiEffect->countText->text, "+100.00");
    EXPECT_TRUE(uiEffect->coinEffect->gameObject()->activeSelf());
    EXPECT_EQ(state().taskLevel, 1);
    EXPECT_EQ(state().serveCustomerCount, 0);
    EXPECT_EQ(state().takeOutCount, 0);
    EXPECT_EQ(controller->taskdata().type(), TaskType::BuildNewShop);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TaskHookTest, TheCoinRewardsRegisterIsDrawnAmongTheFirstThree) {
    StartTown();
    std::set<std::string> heard;
    for (int i = 0; i < 30; ++i) {
        Step();
        // Goes back to the first task each round, so there is a next task to move to however often
        // the reward is taken.
        state().taskLevel = 0;
        controller->GetTaskReward(0, 1);
        heard.insert(OneShots().front());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"cashregister1", "cashregister2", "cashregister3"}));
}

// The town has two tasks, so level 1 is the last. Its reward is still paid in full, and the level
// moves on to 2, past the end of the list.
TEST_F(TaskHookTest, AfterTheLastRewardNoTaskIsFoundButTheFinishIsStillRaised) {
    // Reward kind 1 pays diamonds, and so brings the gold sound and the diamond dialog instead of
    // a register.
    status.taskLevel = 1;
    StartTown();
    int finishes = 0;
    controller->TaskFinishEvent.Add([&] { ++finishes; });
    test::LogCapture log;

    controller->GetTaskReward(1, 7);

    EXPECT_EQ(controller->diamond(), 7);
    EXPECT_EQ(OneShots(), Strings{"gold"});
    EXPECT_EQ(opened.back(), std::make_pair(Dialog::DiamondDialog, 7));
    EXPECT_TRUE(uiEffect->diamondEffect->gameObject()->activeSelf());
    EXPECT_NE(log.text().find("任务全部完成"), std::string::npos);
    EXPECT_EQ(state().taskLevel, 2);
    // The task data is not cleared, so readers of it still find a valid task after the end.
    EXPECT_EQ(controller->taskdata().type(), TaskType::BuildNewShop);  // the last task stays
    EXPECT_EQ(finishes, 1);
}

class TutorialHookTest : public test::TownFixture {};

// The coroutine works in two parts. Up to its first wait it runs inside StartCoroutine, marking
// the tutorial as running and locking the camera; the event follows on the next frame, so
// listeners already see the flag set.
TEST_F(TutorialHookTest, EntryRaisesItsEventOneFrameLaterWithTheTutorialAlreadyRunning) {
    StartTown();
    // Set to true first, so that the lock below is a real change.
    camera->isCanControl = true;
    bool runningAtEvent = false;
    int entries = 0;
    controller->EntryNewPlayerTeachEvent.Add([&] {
        ++entries;
        runningAtEvent = controller->isNewPlayerTeaching;
    });

    controller->StartCoroutine(controller->EntryNewPlayerTeach());
    EXPECT_TRUE(controller->isNewPlayerTeaching);
    EXPECT_FALSE(camera->isCanControl);
    EXPECT_EQ(entries, 0);
    Step();
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(runningAtEvent);

    int exits = 0;
    controller->ExitNewPlayerTeachEvent.Add([&] { ++exits; });
    // Leaving needs no frame in between: the flag, the camera and the event are all done when the
    // call returns.
    controller->ExitNewPlayerTeach();
    EXPECT_FALSE(controller->isNewPlayerTeaching);
    EXPECT_TRUE(camera->isCanControl);
    EXPECT_EQ(exits, 1);
}

TEST_F(TutorialHookTest, ChaptersAdvanceAndTheCamerasArrivalIsSignalled) {
    status.newPlayerTeachLevel = 2;
    status.newPlayerProccess = 4;
    StartTown();
    EXPECT_EQ(controller->newPlayerLevel(), 2);
    controller->AddNewTeachNextLevel();
    EXPECT_EQ(controller->newPlayerLevel(), 3);
    // The step within a chapter starts again at 0, since the stored 4 belonged to the chapter just
    // left.
    EXPECT_EQ(state().newPlayerProccess, 0);

    camera->ArriveTarget();
    // This is the only signal in the list, so moving to the next chapter raised none.
    EXPECT_EQ(signals, Strings{"MoveToPointComplete"});
}

}  // namespace
}  // namespace harbour
