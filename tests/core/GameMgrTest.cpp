/*
 * Exercises GameMgr, the single shared holder of the game's state: shop entries, double-income
 * periods, counters, and saving through an ArchiveMgr. The fixture unloads the manager, replaces
 * the clock with now_ and sets an empty state, so a test can write fields directly through
 * status(), move the time by assigning now_, and then check what a call changed. A second fixture
 * adds an archive in a temporary folder and a configuration. The last test goes without a fixture,
 * because it needs a manager with nothing set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/TestSupport.h"
#include "engine/Clock.h"

namespace harbour {
namespace {

constexpr double kNow = 1'700'000'000.0;

class GameMgrTest : public ::testing::Test {
protected:
    GameMgrTest() {
        GameMgr::Unload();
        // The lambda holds a pointer to the fixture, so the destructor must reset the clock before
        // now_ goes away.
        engine::Clock::SetSource([this] { return now_; });
        GameMgr::Instance().SetGameStatus(GameStatus{});
    }
    ~GameMgrTest() override {
        engine::Clock::Reset();
        GameMgr::Unload();
    }

    // Initialised before the constructor body runs, so the reference is taken before Unload; the
    // tests rely on it staying valid afterwards.
    GameMgr& mgr = GameMgr::Instance();
    GameStatus& status() { return mgr.gameStatus(); }
    double now_ = kNow;
};

TEST_F(GameMgrTest, ShopStatusIsReadByExactNameAndWrittenByValue) {
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        // Each shop gets its own numbers, the first {1, true, 2, 3} and the second {2, false, 3,
        // 4}, so a mixed-up name or index shows.
        mgr.SetShopStatus(static_cast<ShopType>(i), ShopStatus{i + 1, i % 2 == 0, i + 2, i + 3});
    }
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const std::string_view name = kShopTypeNames[static_cast<size_t>(i)];
        EXPECT_EQ(mgr.GetShopStatus(name), (ShopStatus{i + 1, i % 2 == 0, i + 2, i + 3})) << name;
    }
    EXPECT_EQ(status().Windmill, mgr.GetShopStatus("Windmill"));

    // Level -1 marks an unknown name. The match is on the whole name and its case, and a
    // string_view without data counts as unknown too.
    const ShopStatus notFound{-1, false, 0, 0};
    for (const std::string_view name :
         {std::string_view("windmill"), std::string_view(""), std::string_view{},
          std::string_view("Windmill "), std::string_view("Wind")}) {
        EXPECT_EQ(mgr.GetShopStatus(name), notFound) << '"' << name << '"';
    }
}

TEST_F(GameMgrTest, OutOfRangeShopWritesAreIgnored) {
    mgr.SetShopStatus(ShopType::Farm, ShopStatus{3, true, 2, 1});
    // The whole state is compared, so a write that landed in another shop would show as well.
    const GameStatus before = status();
    mgr.SetShopStatus(static_cast<ShopType>(kShopTypeCount), ShopStatus{5, true, 5, 5});
    mgr.SetShopStatus(static_cast<ShopType>(-1), ShopStatus{5, true, 5, 5});
    EXPECT_EQ(status(), before);
}

TEST_F(GameMgrTest, DoubleOnlineExtendsARunningPeriodAndRestartsAnEndedOne) {
    // A new period starts from the later of now and the current end: 100 seconds left plus 1800
    // gives 1900, while an end 50 seconds ago gives just 1800.
    status().cutOffOnlineTime = kNow + 100;
    mgr.DoubleOnline(1800, 6);
    EXPECT_DOUBLE_EQ(status().cutOffOnlineTime, kNow + 1900);

    status().cutOffOnlineTime = kNow - 50;
    mgr.DoubleOnline(1800, 6);
    EXPECT_DOUBLE_EQ(status().cutOffOnlineTime, kNow + 1800);
    EXPECT_EQ(mgr.onlineVideoTimes(), 2);
}

// The day's limit is the offer's VideoStage: the grant that reaches it stamps the window and
// later ones are refused until the window resets; without a limit the sixth stamps.
TEST_F(GameMgrTest, TheDaysLastGrantStampsTheWindowAndLaterOnesAreRefused) {
    struct Case {
        int32_t dayLimit;
        int32_t stampedBy;
        int32_t granted;  // of eight claims
    };
    for (const Case& c : {Case{6, 6, 6}, Case{3, 3, 3}, Case{1, 1, 1}, Case{0, 6, 8}}) {
        status() = GameStatus{};
        for (int claim = 1; claim <= 8; ++claim) {
            // Each claim gets its own second, so the stamp tells which one set it: with a limit of
            // 3 it becomes kNow + 3 and stays there through claims 4 to 8.
            now_ = kNow + claim;
            const double before = status().cutOffOnlineTime;
            // Asked before the claim, since a grant raises the count that this answer depends on.
            EXPECT_EQ(mgr.doubleOnlineOpen(c.dayLimit), claim <= c.granted) << c.dayLimit << " #" << claim;
            EXPECT_EQ(mgr.DoubleOnline(10, c.dayLimit), claim <= c.granted) << c.dayLimit << " #" << claim;
            if (claim > c.granted) {
                EXPECT_EQ(status().cutOffOnlineTime, before);
            }
            EXPECT_EQ(status().todayFirstOnlineTime, claim >= c.stampedBy ? kNow + c.stampedBy : 0.0)
                << c.dayLimit << " #" << claim;
        }
        EXPECT_EQ(mgr.onlineVideoTimes(), c.granted) << c.dayLimit;
    }
    // A day after the window opened, claims are open again.
    status() = GameStatus{};
    for (int claim = 1; claim <= 6; ++claim) mgr.DoubleOnline(10, 6);
    // now_ still stands at kNow + 8 from the loop above, and the sixth claim stamped that instant,
    // so this is exactly one day later.
    now_ += 86400;
    mgr.ResetOnline();
    EXPECT_TRUE(mgr.DoubleOnline(10, 6));
}

TEST_F(GameMgrTest, ResetOnlineClearsTheCountOnceADayHasPassed) {
    struct Case {
        double firstGrant;
        double elapsed;
        int32_t countAfter;
    };
    // A full 86400 seconds is enough and 86399 is not. A first grant of zero or below means no
    // open window, so the count stays however much time passes.
    for (const Case& c : {Case{kNow, 86400, 0}, Case{kNow, 86399, 6}, Case{0, 1e9, 6}, Case{-5, 1e9, 6}}) {
        status().todayGetOnlineTimes = 6;
        status().todayFirstOnlineTime = c.firstGrant;
        now_ = kNow + c.elapsed;
        mgr.ResetOnline();
        EXPECT_EQ(mgr.onlineVideoTimes(), c.countAfter) << c.firstGrant << " + " << c.elapsed;
        EXPECT_EQ(status().todayFirstOnlineTime, c.firstGrant);
    }
}

TEST_F(GameMgrTest, DoubleIncomeEndsAtTheExactInstant) {
    status().cutOffOnlineTime = kNow;
    EXPECT_FALSE(mgr.isdoubleOnline());
    now_ = kNow - 0.001;
    EXPECT_TRUE(mgr.isdoubleOnline());
}

TEST_F(GameMgrTest, Counters) {
    mgr.TaskFinish();
    EXPECT_EQ(mgr.taskLevel(), 1);
    mgr.AddTakeOutTaskValue();
    mgr.GainTakeOut();
    mgr.AddServeCustomerTaskCount();
    EXPECT_EQ(mgr.takeoutCount(), 2);
    EXPECT_EQ(mgr.serveCustomerCount(), 1);
    // Finishing a task raises the level and clears both task counters, so the next task counts
    // from zero.
    mgr.TaskFinish();
    EXPECT_EQ(mgr.taskLevel(), 2);
    EXPECT_EQ(mgr.takeoutCount(), 0);
    EXPECT_EQ(mgr.serveCustomerCount(), 0);

    mgr.AddProccess();
    mgr.AddProccess();
    EXPECT_EQ(mgr.newPlayerProccess(), 2);
    mgr.AddNewPlayerTeachLevel();
    EXPECT_EQ(mgr.newPlayerTeachLevel(), 1);
    EXPECT_EQ(mgr.newPlayerProccess(), 0);

    // No guard below zero: the controller checks before it spends.
    mgr.AddCoin(BigDecimal::Parse("10.5"));
    mgr.SubtractCoin(BigDecimal(20));
    EXPECT_EQ(mgr.coin(), BigDecimal::Parse("-9.5"));
    mgr.GetDiamond(3);
    mgr.SubtractDiamond(5);
    EXPECT_EQ(mgr.diamond(), -2);
}

TEST_F(GameMgrTest, SetGameStatusCountsTheLoad) {
    GameStatus stored;
    stored.gameTimes = 4;
    stored.Coin = BigDecimal(77);
    mgr.SetGameStatus(stored);
    EXPECT_EQ(mgr.gameTimes(), 5);
    EXPECT_EQ(mgr.coin(), BigDecimal(77));
    stored.gameTimes = std::numeric_limits<int32_t>::max();
    mgr.SetGameStatus(stored);
    EXPECT_EQ(mgr.gameTimes(), std::numeric_limits<int32_t>::max()) << "saturates instead of wrapping";
}

class GameMgrSaveTest : public GameMgrTest {
protected:
    GameMgrSaveTest() {
        auto archive = std::make_unique<ArchiveMgr>(folder_.path().string());
        // Taken before the move: the manager owns the archive from the next line on, and the tests
        // keep only this pointer to ask for the path.
        archive_ = archive.get();
        mgr.SetArchiveMgr(std::move(archive));
        GameConfig config;
        // Far more digits than a double holds, so a conversion through floating point on the way
        // to the file would show.
        config.Initial_gold = "123456789012345678901234567890.5";
        mgr.SetGameConfig(config);
    }

    test::TempFolder folder_;
    ArchiveMgr* archive_ = nullptr;
};

TEST_F(GameMgrSaveTest, LoadInitSaveWritesAFreshStateBeforeReturning) {
    status().diamond = 9;
    mgr.SetShopStatus(ShopType::Farm, ShopStatus{2, true, 1, 1});
    mgr.LoadInitSave();

    GameStatus expected;
    expected.Coin = BigDecimal::Parse("123456789012345678901234567890.5");
    EXPECT_EQ(status(), expected);
    EXPECT_EQ(ArchiveMgr::ReadFile(archive_->savePath()), expected);
}

TEST_F(GameMgrSaveTest, QuitApplicationStampsAndSavesOnlyWhenAsked) {
    mgr.QuitApplication(false);
    EXPECT_EQ(mgr.quickAppTime(), kNow);
    EXPECT_FALSE(std::filesystem::exists(archive_->savePath()));

    now_ = kNow + 60;
    mgr.QuitApplication(true);
    EXPECT_EQ(ArchiveMgr::ReadFile(archive_->savePath()).quitAppTime, kNow + 60);
}

// Every counter the game adds to stays at its type's top instead of wrapping below zero, so a
// save at the top still loads with the same values.
TEST_F(GameMgrSaveTest, CountersAtTheirTopStayThereAndTheSaveStillLoads) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int32_t GameStatus::*counter;
        std::function<void(GameMgr&)> add;
    };
    // The grant case passes a day limit of 0, because with a limit a full counter would refuse the
    // claim and never reach the addition.
    const Case cases[] = {
        {"diamonds earned", &GameStatus::diamond, [](GameMgr& m) { m.GetDiamond(10); }},
        {"take-out boats counted", &GameStatus::takeOutCount, [](GameMgr& m) { m.AddTakeOutTaskValue(); }},
        {"customers counted", &GameStatus::serveCustomerCount,
         [](GameMgr& m) { m.AddServeCustomerTaskCount(); }},
        {"double-income grants", &GameStatus::todayGetOnlineTimes,
         [](GameMgr& m) { m.DoubleOnline(1800, 0); }},
        {"loads", &GameStatus::gameTimes, [](GameMgr& m) { m.SetGameStatus(m.gameStatus()); }},
    };
    for (const Case& c : cases) {
        mgr.SetGameStatus(GameStatus{});
        status().*c.counter = kTop;
        c.add(mgr);
        EXPECT_EQ(status().*c.counter, kTop) << c.name;
        mgr.SaveArchive();
        ArchiveMgr archive(folder_.path().string());
        std::optional<GameStatus> loaded;
        // Stores the state as loaded without handing it to SetGameStatus, which would count
        // another load.
        archive.LocalLoadSuccessful = [&](GameStatus s) { loaded = std::move(s); };
        EXPECT_EQ(archive.LoadGame().outcome, ArchiveMgr::LoadOutcome::Loaded) << c.name;
        ASSERT_TRUE(loaded) << c.name;
        EXPECT_EQ((*loaded).*c.counter, kTop) << c.name;
    }
    mgr.SetGameStatus(GameStatus{});
    status().diamond = 5;
    // Subtracting -2147483647 adds that much to 5, which goes past the top and stops there.
    mgr.SubtractDiamond(std::numeric_limits<int32_t>::min() + 1);  // no wrap the other way either
    EXPECT_EQ(status().diamond, kTop);
}

TEST(GameMgrUnsetTest, NothingIsSavedOrPlayedBeforeStartUpSetsIt) {
    GameMgr::Unload();
    GameMgr& mgr = GameMgr::Instance();
    EXPECT_THROW(mgr.coin(), std::logic_error);
    EXPECT_THROW(mgr.gameConfig(), std::logic_error);
    EXPECT_THROW(mgr.LoadInitSave(), std::logic_error);
    EXPECT_FALSE(mgr.hasGameStatus()) << "a fresh state needs the configuration";

    // With a state but no archive manager, saving must still throw.
    mgr.SetGameStatus(GameStatus{});
    EXPECT_THROW(mgr.SaveArchive(), std::logic_error);
    GameMgr::Unload();
}

}  // namespace
}  // namespace harbour
