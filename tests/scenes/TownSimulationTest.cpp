#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/GameStatus.h"
#include "core/TestSupport.h"
#include "engine/Resources.h"
#include "scenes/TownSimulation.h"

namespace harbour {
namespace {

using Strategy = AutoPlayer::Strategy;

class TownSimulationTest : public ::testing::Test {
protected:
    // Members are destroyed after this body, so the game is unloaded while the fixture's folder
    // still exists.
    ~TownSimulationTest() override { GameMgr::Unload(); }

    // A run in a folder of its own, with its minutes as CSV text.
    struct Run {
        SimulationSummary summary;
        std::vector<SimulationMinute> minutes;
        std::string csv;
    };

    // The seed defaults to the same value for every caller, so two runs that differ only in
    // strategy can be compared directly.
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

    // Unloads whatever game an earlier run left, then collects each minute both as a record and as
    // CSV text through the callback. It does not unload afterwards, so a test can still read
    // GameMgr::Instance() for the run just made. An exception from the simulation passes straight
    // through to the test.
    static Run Simulate(const SimulationOptions& options) {
        GameMgr::Unload();
        Run run;
        std::ostringstream csv;
        run.summary = TownSimulation(options).Run([&](const SimulationMinute& minute) {
            run.minutes.push_back(minute);
            minute.WriteCsv(csv);
        });
        run.csv = csv.str();
        return run;
    }

    // GoogleTest builds a new fixture for each test, so this folder starts fresh every time; a
    // test that makes further runs adds local folders.
    test::TempFolder folder;
};

TEST_F(TownSimulationTest, SalesAddCoinsWhileNobodyPlays) {
    const Run run = Simulate(Options(folder, 4, Strategy::Idle));
    ASSERT_EQ(run.minutes.size(), 4u);
    int64_t sales = 0;
    for (const SimulationMinute& minute : run.minutes) sales += minute.sales;
    // Sales are per minute in the records but running totals in the summary: minutes of 2, 3, 0
    // and 4 sales need a final 9.
    EXPECT_EQ(sales, run.summary.last.sales);
    EXPECT_GT(sales, 0);
    EXPECT_EQ(run.summary.last.purchases, 0);
    // The starting coins come from the configuration of the game that is still loaded, so this has
    // to follow Simulate.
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
    EXPECT_GT(greedy.summary.last.sales, 0);
    EXPECT_GT(greedy.summary.last.purchases, 0);
    // Both runs share seed and length, so the difference in capacity comes from the strategy.
    EXPECT_GT(greedy.summary.last.capacity, idle.summary.last.capacity);
}

TEST_F(TownSimulationTest, ThePaybackPlayerEarnsMoreThanTheGreedyOne) {
    // Greedy buys the cheapest spend, whether it raises the earnings or not; payback buys what
    // raises the real earnings and takes the tasks' rewards.
    test::TempFolder greedyFolder;
    const Run greedy = Simulate(Options(greedyFolder, 30, Strategy::Greedy));
    const Run payback = Simulate(Options(folder, 30, Strategy::Payback));
    EXPECT_GT(payback.summary.last.earned, greedy.summary.last.earned);
    EXPECT_GT(payback.summary.last.taskLevel, greedy.summary.last.taskLevel);
    EXPECT_GE(payback.summary.last.buildingsBuilt, 3);
}

// With the dialogs' toggle past x1 the greedy player's upgrade orders buy spans of levels: more
// steps than orders, never more coins than it holds; at x1 every order is one step.
TEST_F(TownSimulationTest, TheGreedyPlayerBuysSpansOfLevelsAsTheToggleSays) {
    for (const BuyAmount amount : {BuyAmount::One, BuyAmount::Ten, BuyAmount::Max}) {
        SCOPED_TRACE(static_cast<int>(amount));
        test::TempFolder data;
        SimulationOptions options = Options(data, 5, Strategy::Greedy);
        options.buyAmount = amount;
        const Run run = Simulate(options);
        EXPECT_GT(run.summary.last.purchases, 0);
        if (amount == BuyAmount::One) {
            EXPECT_EQ(run.summary.stepsBought, run.summary.last.purchases);
        } else {
            EXPECT_GT(run.summary.stepsBought, run.summary.last.purchases);
        }
        for (const SimulationMinute& minute : run.minutes) EXPECT_GE(minute.coins.Sign(), 0);
    }
}

TEST_F(TownSimulationTest, TheSameSeedGivesTheSameMinutes) {
    test::TempFolder second;
    test::TempFolder other;
    const Run first = Simulate(Options(folder, 4, Strategy::Greedy, 9));
    const Run again = Simulate(Options(second, 4, Strategy::Greedy, 9));
    const Run reseeded = Simulate(Options(other, 4, Strategy::Greedy, 10));
    EXPECT_EQ(first.csv, again.csv);
    EXPECT_EQ(first.summary.last.purchases, again.summary.last.purchases);
    // Without this check the equalities above would also hold if the seed had no effect at all.
    EXPECT_NE(first.csv, reseeded.csv);
}

TEST_F(TownSimulationTest, AFreshGreedyRunPlaysTheTutorialToItsEndAndBuildsTheSecondShop) {
    SimulationOptions options = Options(folder, 10, Strategy::Greedy);
    options.skipTutorial = false;
    const Run run = Simulate(options);
    EXPECT_EQ(run.summary.last.tutorialLevel, 6);
    EXPECT_GE(run.summary.last.buildingsBuilt, 2);
    EXPECT_GT(run.summary.last.sales, 0);
    // The level only goes up, one chapter after another.
    int32_t level = 0;
    for (const SimulationMinute& minute : run.minutes) {
        // A level may repeat, since a chapter can outlast a minute: 1, 1, 2 passes, while 2
        // followed by 1 fails.
        EXPECT_GE(minute.tutorialLevel, level) << "minute " << minute.minute;
        level = minute.tutorialLevel;
    }
    const GameStatus saved = ArchiveMgr::ReadFile(folder.path().string() + ArchiveMgr::kSaveFile);
    EXPECT_EQ(saved.newPlayerTeachLevel, 6);
    EXPECT_TRUE(saved.MiscShop.isOpen);
}

TEST_F(TownSimulationTest, SkippingTheTutorialStartsPastItWithTheTownAlreadyBusy) {
    const Run run = Simulate(Options(folder, 1, Strategy::Idle));
    // An assertion, not an expectation, because front() on an empty vector is undefined.
    ASSERT_EQ(run.minutes.size(), 1u);
    EXPECT_EQ(run.minutes.front().tutorialLevel, 6);
    // The stream's first boat would moor only after a minute and a half.
    EXPECT_GT(run.minutes.front().sales, 0);
}

TEST_F(TownSimulationTest, EachMinutesCoinsAreItsEarningsLessItsSpending) {
    // Nothing spent and no offers: a minute's coins grow by exactly what it earned, and the sales
    // of the one shop are its price each.
    SimulationOptions options = Options(folder, 3, Strategy::Idle);
    options.takeOffers = false;
    const Run idle = Simulate(options);
    ASSERT_EQ(idle.minutes.size(), 3u);
    // Takes the price from one minute and holds the others to it: 30 earned from 6 sales gives 5,
    // so a minute with 4 sales must have earned 20. The minute used here needs at least one sale.
    const BigDecimal price = idle.minutes[1].earned / BigDecimal(static_cast<double>(idle.minutes[1].sales));
    // Starts at the second minute, as the coin difference needs a minute before it. Coins going
    // from 100 to 130 must match, say, 25 earned from sales and 5 from elsewhere.
    for (size_t i = 1; i < idle.minutes.size(); ++i) {
        const SimulationMinute& minute = idle.minutes[i];
        EXPECT_EQ(minute.coins - idle.minutes[i - 1].coins, minute.earned + minute.earnedOther) << i;
        EXPECT_EQ(minute.earned, price * BigDecimal(static_cast<double>(minute.sales))) << i;
        EXPECT_GT(minute.utilisation, 0.0);
        EXPECT_LE(minute.utilisation, 1.0);
    }

    // A player that hires and builds: the minutes add up to the run.
    test::TempFolder greedyFolder;
    const Run greedy = Simulate(Options(greedyFolder, 6, Strategy::Greedy));
    int64_t sales = 0;
    int64_t purchases = 0;
    BigDecimal earned;
    for (const SimulationMinute& minute : greedy.minutes) {
        sales += minute.sales;
        purchases += minute.purchases;
        earned += minute.earned;
        EXPECT_LE(minute.utilisation, 1.0);
    }
    EXPECT_EQ(sales, greedy.summary.last.sales);
    EXPECT_EQ(purchases, greedy.summary.last.purchases);
    // The decimal sum is compared exactly, so the minutes' earnings may not lose anything to
    // rounding on the way to the total.
    EXPECT_EQ(earned, greedy.summary.last.earned);
    EXPECT_GE(greedy.summary.last.buildingsBuilt, 2);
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
    // An idle player buys nothing, so the two buildings can only have come from the save.
    EXPECT_EQ(run.summary.last.buildingsBuilt, 2);

    // The folder now holds a save: starting from another one there would replace it.
    EXPECT_THROW(Simulate(options), SimulationError);

    test::TempFolder empty;
    const std::string damaged = source.path().string() + "/damaged.save";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // simulation reads it.
    std::ofstream(damaged) << "not a save";
    // An unused folder keeps the earlier refusal, over an existing save, from hiding the one
    // tested here.
    options = Options(empty, 1, Strategy::Idle);
    options.fromSave = damaged;
    // Caught by hand because the message matters too: it has to name the file that could not be
    // used.
    try {
        Simulate(options);
        FAIL() << "a damaged save was used";
    } catch (const SimulationError& error) {
        EXPECT_NE(std::string(error.what()).find(damaged), std::string::npos) << error.what();
    }
    // A refused start must leave no save behind, or the next attempt in this folder would be
    // refused for that reason.
    EXPECT_FALSE(std::filesystem::exists(empty.path().string() + ArchiveMgr::kSaveFile));
}

// A quit time no clock can have written (1e300 s) would start the simulated clock where a
// frame's step is lost: the clock starts now instead, and runs.
TEST_F(TownSimulationTest, AQuitTimeOutOfRangeDoesNotStopTheClock) {
    test::TempFolder source;
    GameStatus status;
    status.Coin = 500;
    status.newPlayerTeachLevel = 6;
    status.quitAppTime = 1e300;
    const std::string savePath = source.path().string() + "/far.save";
    ArchiveMgr::WriteFile(savePath, status);
    SimulationOptions options = Options(folder, 1, Strategy::Idle);
    options.fromSave = savePath;
    Simulate(options);
    const double quit = ArchiveMgr::ReadFile(folder.path().string() + ArchiveMgr::kSaveFile).quitAppTime;
    EXPECT_LT(quit, 1e12);
    EXPECT_GT(quit, 1e9);
}

// The simulated session ends at the real time of the run: the save it leaves says it was closed
// then, so a game opening it counts the time really away, from a fresh start or from a save.
TEST_F(TownSimulationTest, TheSaveLeftBehindWasClosedAtTheRealTimeOfTheRun) {
    const auto realNow = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    test::TempFolder source;
    GameStatus away;
    away.Coin = 500;
    away.newPlayerTeachLevel = 6;
    away.quitAppTime = realNow() - 2 * 86400.0;
    const std::string awayPath = source.path().string() + "/away.save";
    ArchiveMgr::WriteFile(awayPath, away);
    for (const bool fromSave : {false, true}) {
        SCOPED_TRACE(fromSave ? "from a save closed two days ago" : "from a fresh start");
        test::TempFolder data;
        SimulationOptions options = Options(data, 3, Strategy::Greedy);
        if (fromSave) options.fromSave = awayPath;
        const double before = realNow();
        Simulate(options);
        const double after = realNow();
        const double quit = ArchiveMgr::ReadFile(data.path().string() + ArchiveMgr::kSaveFile).quitAppTime;
        EXPECT_GE(quit, before - TownSimulation::kBootSeconds - 1.0);
        EXPECT_LE(quit, after);
    }
    // A save closed within the session's length holds the start back: no session begins
    // before the save it plays was closed.
    EXPECT_EQ(TownSimulation::ClockStart(1'800'000'000.5, 600.0, std::nullopt), 1'799'999'400.0);
    EXPECT_EQ(TownSimulation::ClockStart(1'800'000'000.5, 600.0, 1'799'999'000.0), 1'799'999'400.0);
    EXPECT_EQ(TownSimulation::ClockStart(1'800'000'000.5, 600.0, 1'799'999'700.2), 1'799'999'701.0);
}

TEST_F(TownSimulationTest, ABrokenTownLayoutIsAnErrorNamingItsPlace) {
    struct Forget {
        ~Forget() { engine::Resources::Clear(); }
    } forget;
    engine::Resources::RegisterText("Layout/Town.json", "{\"island\": 7}");
    try {
        Simulate(Options(folder, 1, Strategy::Idle));
        FAIL() << "a town without a usable layout was simulated";
    } catch (const SimulationError& error) {
        EXPECT_NE(std::string(error.what()).find("Layout/Town.json: island: expected a non-empty array"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace harbour
