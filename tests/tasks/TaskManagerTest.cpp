/*
 * Checks how a task measures progress and when its completion is announced. The TaskData tests
 * feed values in directly; the TaskManager tests start a task with InitTaskData, send reports
 * through TaskUpdate and then compare the progress, the counters in the game status and the number
 * of events raised. The game status is shared through GameMgr, so the fixture unloads it before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "config/ShopType.h"
#include "core/GameMgr.h"
#include "tasks/TaskData.h"
#include "tasks/TaskManager.h"

namespace harbour {
namespace {

TaskConfig Task(TaskType type, std::string targetShop, std::string targetValue) {
    TaskConfig task;
    task.title = "Title";
    task.taskDescribe = "Describe";
    task.type = static_cast<int32_t>(type);
    task.targetShop = std::move(targetShop);
    task.targetValue = std::move(targetValue);
    task.rewardType = 1;
    task.rewardValue = 20;
    return task;
}

// Reports name a shop by its enum number, while a task names it by text such as "BakeryShop", so
// the tests need both forms.
constexpr int32_t kBakery = static_cast<int32_t>(ShopType::BakeryShop);
constexpr int32_t kMisc = static_cast<int32_t>(ShopType::MiscShop);

// The share is the decimal division's short quotient: 7 / 20 gives 0.3.
TEST(TaskDataTest, ProportionAndTextCapTheProgressAtTheGoal) {
    struct Case {
        const char* progress;
        const char* goal;
        float proporty;
        const char* text;
    };
    // Rows with a goal of 0 show that it needs no division: progress 0 counts as reached and gives
    // 1, while -1 gives 0. Negative progress is raised to 0 in the share but stays visible in the
    // text.
    for (const Case& c :
         {Case{"7", "20", 0.3f, "7/20"}, Case{"35", "20", 1.0f, "20/20"}, Case{"20", "20", 1.0f, "20/20"},
          Case{"-1", "10", 0.0f, "-1/10"}, Case{"-1", "0", 0.0f, "-1/0"}, Case{"0", "0", 1.0f, "0/0"},
          Case{"37", "128", 0.289f, "37/128"}}) {
        TaskData data;
        data.InitData(Task(TaskType::AllProfitToCount, "", c.goal));
        data.SetCurrentValue(BigDecimal::Parse(c.progress));
        EXPECT_FLOAT_EQ(data.GetProporty(), c.proporty) << c.progress << "/" << c.goal;
        EXPECT_EQ(data.GetProportyText(), c.text);
    }
}

TEST(TaskDataTest, InitDataTakesTheRecordAndStartsFromNothing) {
    TaskData data;
    // The object is completed and given progress first, so the last checks prove that InitData
    // clears old state and does not merely keep fresh defaults.
    data.Complate();
    data.SetCurrentValue(9);
    data.InitData(Task(TaskType::BuildNewShop, "MiscShop", "1"));
    EXPECT_EQ(data.type(), TaskType::BuildNewShop);
    EXPECT_EQ(data.title(), "Title");
    EXPECT_EQ(data.describe(), "Describe");
    EXPECT_EQ(data.targetShop(), "MiscShop");
    EXPECT_EQ(data.targetValue(), BigDecimal(1));
    EXPECT_EQ(data.rewardType(), 1);
    EXPECT_EQ(data.rewardValue(), 20);
    EXPECT_EQ(data.currentValue(), BigDecimal(0));
    EXPECT_FALSE(data.isComplete());
    EXPECT_FALSE(data.ValueIsComplate());
}

class TaskManagerTest : public ::testing::Test {
protected:
    TaskManagerTest() {
        GameMgr::Unload();
        GameStatus status;
        // The AllProfitToCount row in the table test below relies on this amount: its empty report
        // reads the coins and gives progress 100.
        status.Coin = 100;
        GameMgr::Instance().SetGameStatus(status);
        manager.TaskUpdateEvent.Add([this](const TaskData&) { ++updates; });
        manager.TaskCompleteEvent.Add([this](const TaskData&) { ++completions; });
    }
    ~TaskManagerTest() override { GameMgr::Unload(); }

    GameStatus& state() { return GameMgr::Instance().gameStatus(); }

    TaskManager manager;
    int updates = 0;
    int completions = 0;
};

TEST_F(TaskManagerTest, ATaskAlreadyReachedAtItsStartIsCompleteWithoutAnnouncement) {
    // The starting value 7 is already past the goal of 5, so the task completes inside
    // InitTaskData. The later report of level 8 raises an update but no completion.
    manager.InitTaskData(Task(TaskType::UplevelShopToLevel, "MiscShop", "5"), 7);
    EXPECT_TRUE(manager.taskData().isComplete());
    EXPECT_EQ(completions, 0);
    manager.TaskUpdate(TaskType::UplevelShopToLevel, std::array{kMisc, 8});
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, 1);
}

TEST_F(TaskManagerTest, AReportOfAnotherKindChangesNothingButIsStillAnnounced) {
    manager.InitTaskData(Task(TaskType::ServerCustomerToCount, "BakeryShop", "3"), 0);
    // A matching take-out report would raise `takeOutCount`; here the running task is of another
    // kind, so the counter has to stay 0.
    manager.TaskUpdate(TaskType::GainTakeOutToCount, {});
    manager.TaskUpdate(TaskType::UplevelShopToLevel, std::array{kBakery, 5});
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(manager.taskData().currentValue(), BigDecimal(0));
    EXPECT_EQ(state().takeOutCount, 0);
}

TEST_F(TaskManagerTest, OnlyCustomersOfTheTargetShopCountAndTheCompletionIsAnnouncedOnce) {
    manager.InitTaskData(Task(TaskType::ServerCustomerToCount, "BakeryShop", "2"), 0);
    // The shop is checked before the counter moves, so this report leaves `serveCustomerCount` at
    // 0 but still counts as one of the four updates expected at the end.
    manager.TaskUpdate(TaskType::ServerCustomerToCount, std::array{kMisc, 0});
    EXPECT_EQ(state().serveCustomerCount, 0);
    manager.TaskUpdate(TaskType::ServerCustomerToCount, std::array{kBakery, 0});
    manager.TaskUpdate(TaskType::ServerCustomerToCount, std::array{kBakery, 0});
    EXPECT_EQ(state().serveCustomerCount, 2);
    EXPECT_EQ(completions, 1);
    // Progress runs on past the goal, to 3 of 2, without a second completion.
    manager.TaskUpdate(TaskType::ServerCustomerToCount, std::array{kBakery, 0});
    EXPECT_EQ(manager.taskData().currentValue(), BigDecimal(3));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 4);
}

TEST_F(TaskManagerTest, EachKindTakesItsProgressFromItsReport) {
    struct Case {
        TaskType type;
        const char* targetShop;
        const char* goal;
        std::vector<int32_t> args;
        int progress;
        bool complete;
    };
    // A report for another shop, or one lacking the level or the shop it should carry, gives
    // progress 0 and does not fail. BuildNewShop completes with progress 1 although its goal says
    // 50, so building the target shop is enough whatever the number. OpenNewMap makes no progress
    // from its report.
    for (const Case& c : {Case{TaskType::UplevelShopToLevel, "MiscShop", "10", {kMisc, 10}, 10, true},
                          Case{TaskType::UplevelShopToLevel, "MiscShop", "10", {kBakery, 10}, 0, false},
                          Case{TaskType::UplevelShopToLevel, "MiscShop", "10", {kMisc}, 0, false},
                          Case{TaskType::UplevelWharfToLevel, "", "3", {2}, 2, false},
                          Case{TaskType::UplevelWharfToLevel, "", "3", {}, 0, false},
                          Case{TaskType::GainTakeOutToCount, "", "1", {}, 1, true},
                          Case{TaskType::BuildNewShop, "MiscShop", "50", {kMisc}, 1, true},
                          Case{TaskType::BuildNewShop, "MiscShop", "1", {kBakery}, 0, false},
                          Case{TaskType::AllProfitToCount, "", "100", {}, 100, true},
                          Case{TaskType::OpenNewMap, "", "1", {kMisc, 1}, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The status and the completion count outlive a row, so both are cleared to let each row
        // be judged alone.
        state().takeOutCount = 0;
        completions = 0;
        manager.InitTaskData(Task(c.type, c.targetShop, c.goal), 0);
        manager.TaskUpdate(c.type, c.args);
        EXPECT_EQ(manager.taskData().currentValue(), BigDecimal(c.progress));
        EXPECT_EQ(completions, c.complete ? 1 : 0);
    }
}

TEST_F(TaskManagerTest, CoinProgressIsMeasuredOnlyWhenReported) {
    manager.InitTaskData(Task(TaskType::AllProfitToCount, "", "150"), 100);
    state().Coin = 200;
    manager.TaskUpdate(TaskType::AllProfitToCount, {});
    EXPECT_EQ(completions, 1);

    state().Coin = 50;  // spent: the shown progress stays until the next gain
    EXPECT_TRUE(manager.taskData().ValueIsComplate());
    // This report measures 60 against 150, so the value no longer meets the goal, yet the
    // completed flag stays set. That flag is why the later rise to 300 is not announced again.
    state().Coin = 60;
    manager.TaskUpdate(TaskType::AllProfitToCount, {});
    EXPECT_FALSE(manager.taskData().ValueIsComplate());
    EXPECT_TRUE(manager.taskData().isComplete());
    state().Coin = 300;
    manager.TaskUpdate(TaskType::AllProfitToCount, {});
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace harbour
