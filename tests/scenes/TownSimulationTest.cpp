#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/GameStatus.h"
#include "core/TestSupport.h"
#include "scenes/TownSimulation.h"

namespace harbour {
namespace {

using Strategy = AutoPlayer::Strategy;

class TownSimulationTest : public ::testing::Test {
protected:
    ~TownSimulationTest() override { GameMgr::ResetForTests(); }

    // A run in a folder of its own, with its minutes as CSV text.
    struct Run {
        SimulationSummary summary;
        std::vector<SimulationMinute> minutes;
        std::string csv;
    };

    static SimulationOptions Options(const test::TempFolder& folder, double minutes, Strategy strategy,
                                     uint64_t seed = 5) {
        SimulationOptions options;
        options.minutes = minutes;
        options.seed = seed;
        options.strategy = strategy;
        options.dataDir = folder.path();
        // These runs are about the economy; the tutorial's own runs say so.
        options.skipTutorial = true;
        return options;
    }

    static Run Simulate(const SimulationOptions& options) {
        GameMgr::ResetForTests();
        Run run;
        std::ostringstream csv;
        run.summary = TownSimulation(options).Run([&](const SimulationMinute& minute) {
            run.minutes.push_back(minute);
            minute.WriteCsv(csv);
        });
        run.csv = csv.str();
        return run;
    }

    test::TempFolder folder;
};

TEST_F(TownSimulationTest, SalesAddCoinsWhileNobodyPlays) {
    const Run run = Simulate(Options(folder, 4, Strategy::Idle));
    ASSERT_EQ(run.minutes.size(), 4u);
    int64_t sales = 0;
    for (const SimulationMinute& minute : run.minutes) sales += minute.sales;
    EXPECT_EQ(sales, run.summary.sales);
    EXPECT_GT(sales, 0);
    EXPECT_EQ(run.summary.purchases, 0);
    const BigDecimal start = BigDecimal::Parse(GameMgr::Instance().gameConfig().initCoin());
    EXPECT_GT(run.summary.last.coins, start);
    EXPECT_GT(run.minutes.back().coins, run.minutes.front().coins);
    // Ending the town saved the state it reached.
    const GameStatus saved = ArchiveMgr::ReadFile(folder.path().string() + ArchiveMgr::kSaveFile);
    EXPECT_EQ(saved.Coin, run.summary.last.coins);
}

TEST_F(TownSimulationTest, TheGreedyPlayerSpendsItsSalesOnAFasterTown) {
    test::TempFolder idleFolder;
    const Run idle = Simulate(Options(idleFolder, 5, Strategy::Idle));
    const Run greedy = Simulate(Options(folder, 5, Strategy::Greedy));
    EXPECT_GT(greedy.summary.sales, 0);
    EXPECT_GT(greedy.summary.purchases, 0);
    EXPECT_GT(greedy.summary.last.incomePerMinute, idle.summary.last.incomePerMinute);
}

TEST_F(TownSimulationTest, TheSameSeedGivesTheSameMinutes) {
    test::TempFolder second;
    test::TempFolder other;
    const Run first = Simulate(Options(folder, 4, Strategy::Greedy, 9));
    const Run again = Simulate(Options(second, 4, Strategy::Greedy, 9));
    const Run reseeded = Simulate(Options(other, 4, Strategy::Greedy, 10));
    EXPECT_EQ(first.csv, again.csv);
    EXPECT_EQ(first.summary.purchases, again.summary.purchases);
    EXPECT_NE(first.csv, reseeded.csv);
}

TEST_F(TownSimulationTest, AFreshGreedyRunPlaysTheTutorialToItsEndAndBuildsTheSecondShop) {
    SimulationOptions options = Options(folder, 10, Strategy::Greedy);
    options.skipTutorial = false;
    const Run run = Simulate(options);
    EXPECT_EQ(run.summary.last.tutorialLevel, 6);
    EXPECT_GE(run.summary.last.buildingsBuilt, 2);
    EXPECT_GT(run.summary.sales, 0);
    // The level only goes up, one chapter after another.
    int32_t level = 0;
    for (const SimulationMinute& minute : run.minutes) {
        EXPECT_GE(minute.tutorialLevel, level) << "minute " << minute.minute;
        level = minute.tutorialLevel;
    }
    EXPECT_NE(run.csv.find(",6\n"), std::string::npos);
    const GameStatus saved = ArchiveMgr::ReadFile(folder.path().string() + ArchiveMgr::kSaveFile);
    EXPECT_EQ(saved.newPlayerTeachLevel, 6);
    EXPECT_TRUE(saved.MiscShop.isOpen);
}

TEST_F(TownSimulationTest, SkippingTheTutorialStartsPastItWithTheTownAlreadyBusy) {
    const Run run = Simulate(Options(folder, 1, Strategy::Idle));
    ASSERT_EQ(run.minutes.size(), 1u);
    EXPECT_EQ(run.minutes.front().tutorialLevel, 6);
    // The stream's first boat would moor only after a minute and a half.
    EXPECT_GT(run.minutes.front().sales, 0);
    std::ostringstream header;
    SimulationMinute::WriteCsvHeader(header);
    EXPECT_EQ(header.str().substr(header.str().rfind(',') + 1), "tutorial_level\n");
}

TEST_F(TownSimulationTest, StartsFromASaveFileAndRefusesOnesItCannotUse) {
    test::TempFolder source;
    GameStatus status;
    status.Coin = 500;
    status.RestaurantShop = ShopStatus{5, true, 1, 0};
    status.MiscShop = ShopStatus{3, true, 2, 1};
    status.newPlayerTeachLevel = 6;
    const std::string savePath = source.path().string() + "/start.save";
    ArchiveMgr::WriteFile(savePath, status);

    SimulationOptions options = Options(folder, 1, Strategy::Idle);
    options.fromSave = savePath;
    const Run run = Simulate(options);
    EXPECT_EQ(run.summary.last.buildingsBuilt, 2);

    // The folder now holds a save: starting from another one there would replace it.
    EXPECT_THROW(Simulate(options), SimulationError);

    test::TempFolder empty;
    const std::string damaged = source.path().string() + "/damaged.save";
    std::ofstream(damaged) << "not a save";
    options = Options(empty, 1, Strategy::Idle);
    options.fromSave = damaged;
    try {
        Simulate(options);
        FAIL() << "a damaged save was used";
    } catch (const SimulationError& error) {
        EXPECT_NE(std::string(error.what()).find(damaged), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(empty.path().string() + ArchiveMgr::kSaveFile));
}

}  // namespace
}  // namespace harbour
