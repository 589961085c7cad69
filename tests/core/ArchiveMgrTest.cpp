/*
 * Checks how ArchiveMgr keeps a player's game through saves, crashes, damaged files and restores.
 * A test lays out files in a temporary folder, directly or by saving, runs a load, save or
 * restore, and then compares the folder's names and bytes with what GameStatusFormat writes for a
 * known state. The current save is gamesave.save; beside it may stand a .tmp being written, the
 * .bak before it, numbered session backups, a .replaced one and files kept aside as .damaged. The
 * clock source and the DurableFile hook reach beyond a single ArchiveMgr, so whoever sets one has
 * to reset it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "config/ConfigFixture.h"
#include "config/ConfigReader.h"
#include "core/ArchiveMgr.h"
#include "core/GameStatusFormat.h"
#include "engine/Clock.h"
#include "engine/DurableFile.h"
#include "engine/NrbfReader.h"
#include "engine/NrbfWriter.h"
#include "engine/Threads.h"

namespace harbour {
namespace {

namespace fs = std::filesystem;

// Builds a state that can be told apart by one number, which the tests use as the name of a save.
// The number goes into both the coins and the farm's level, so two different numbers differ in two
// fields.
GameStatus WithCoin(int32_t coin) {
    GameStatus status;
    status.Coin = BigDecimal(mpz_class(coin), -2);
    status.Farm = {coin, true, 1, 0};
    return status;
}

// Reads the bytes without newline translation. A missing file gives an empty string rather than an
// error, so comparing with a non-empty stream also proves that the file exists.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are in the file before the next line reads it.
void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives the bytes a save of this state must consist of, which lets a test compare files exactly
// without going through the loader it is testing.
std::string Stream(const GameStatus& status) {
    const auto bytes = GameStatusFormat::Write(status);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A directory iterator has no fixed order, so the names are sorted. Comparing the full list also
// catches leftovers, such as a temporary file that was not renamed.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives a test its own folder and an ArchiveMgr on it, and records which callback a load made:
// loaded holds the state handed over, failures counts the reports that there is no save to load.
class ArchiveMgrTest : public ::testing::Test {
protected:
    ArchiveMgrTest() : archive(folder.path().string()) {
        archive.LocalLoadSuccessful = [this](GameStatus status) { loaded = std::move(status); };
        archive.LocalLoadFail = [this] { ++failures; };
        // A fixed time makes the names of files kept aside predictable; the fraction of a second
        // does not appear in them.
        engine::Clock::SetSource([] { return 1718000000.75; });  // 2024-06-10 06:13:20 UTC
    }
    ~ArchiveMgrTest() override { engine::Clock::Reset(); }

    fs::path File(const std::string& name) const { return folder.path() / name; }

    // Must stay declared before archive: members are built in this order and archive takes its
    // path from the folder. It also outlives archive on destruction.
    test::TempFolder folder;
    ArchiveMgr archive;
    std::optional<GameStatus> loaded;
    int failures = 0;
};

TEST_F(ArchiveMgrTest, LoadsWhatItSaved) {
    EXPECT_EQ(archive.savePath(), folder.path().string() + "/gamesave.save");
    archive.SaveGame(WithCoin(7));
    const auto result = archive.LoadGame();
    EXPECT_EQ(result.outcome, ArchiveMgr::LoadOutcome::Loaded);
    EXPECT_TRUE(result.message.empty());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, WithCoin(7));
    EXPECT_EQ(failures, 0);
    // A first save has nothing to back up, so neither a .bak nor a .tmp may remain.
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"gamesave.save"});
}

TEST_F(ArchiveMgrTest, ReportsAFirstStartWhenThereIsNoSave) {
    const auto result = archive.LoadGame();
    EXPECT_EQ(result.outcome, ArchiveMgr::LoadOutcome::NoSave);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(loaded);

    ArchiveMgr silent(folder.path().string());  // no callbacks set
    EXPECT_EQ(silent.LoadGame().outcome, ArchiveMgr::LoadOutcome::NoSave);
}

TEST_F(ArchiveMgrTest, KeepsThePreviousSaveAsBackup) {
    archive.SaveGame(WithCoin(1));
    archive.SaveGame(WithCoin(2));
    // The backup is one save deep: the third save moves 2 into it and 1 is gone.
    archive.SaveGame(WithCoin(3));
    EXPECT_EQ(Slurp(File("gamesave.save")), Stream(WithCoin(3)));
    EXPECT_EQ(Slurp(File("gamesave.save.bak")), Stream(WithCoin(2)));
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"gamesave.save", "gamesave.save.bak"}));
}

// The folder as a crash leaves it at each step of a save of `next` over `previous`: the
// load finds one of the two, whole, and a complete new file wins.
TEST_F(ArchiveMgrTest, AKillAtAnyStepOfASaveLeavesAReadableState) {
    const std::string previous = Stream(WithCoin(1));
    const std::string next = Stream(WithCoin(2));
    // Half a stream cannot be read as a state, so the load has to pass over this temporary file
    // and use the save beside it.
    const std::string partial = next.substr(0, next.size() / 2);
    struct Step {
        const char* name;
        std::optional<std::string> save, tmp, bak;
        int32_t expectedCoin;
    };
    // The last column follows from one rule: a complete .tmp is the newest state and wins over
    // both the save and the backup, while a partial one loses to the save.
    const Step steps[] = {
        {"while writing the temporary file", previous, partial, std::nullopt, 1},
        {"after flushing it", previous, next, std::nullopt, 2},
        {"after linking the backup", previous, next, previous, 2},
        {"with the save missing", std::nullopt, next, previous, 2},
        {"after the final rename", next, std::nullopt, previous, 2},
    };
    for (const Step& step : steps) {
        // Starts each step from an empty folder; files that the load before it moved or renamed
        // would otherwise change the layout.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        if (step.save) Put(File("gamesave.save"), *step.save);
        if (step.tmp) Put(File("gamesave.save.tmp"), *step.tmp);
        if (step.bak) Put(File("gamesave.save.bak"), *step.bak);
        // Without the reset, the state from the step before would satisfy the check that something
        // was loaded.
        loaded.reset();
        archive.LoadGame();
        ASSERT_TRUE(loaded) << step.name;
        EXPECT_EQ(*loaded, WithCoin(step.expectedCoin)) << step.name;
    }
}

TEST_F(ArchiveMgrTest, RestoresTheBackupAndKeepsADamagedSaveAside) {
    archive.SaveGame(WithCoin(1));
    archive.SaveGame(WithCoin(2));
    // Cutting the newer save short leaves the backup with coin 1 as the only readable state.
    const std::string damaged = Slurp(File("gamesave.save")).substr(0, 100);
    Put(File("gamesave.save"), damaged);
    test::LogCapture log;

    const auto result = archive.LoadGame();
    EXPECT_EQ(result.outcome, ArchiveMgr::LoadOutcome::RestoredBackup);
    EXPECT_EQ(result.message, "Your latest save could not be read; the previous save was restored.");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, WithCoin(1));
    // A restored backup counts as a load, so the callback for a missing save stays silent; a new
    // game in its place would lose the player's progress.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Slurp(File("gamesave.save.damaged-20240610T061320Z")), damaged);
    EXPECT_NE(log.text().find("gamesave.save\" is damaged: "), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("kept aside as "), std::string::npos) << log.text();

    archive.SaveGame(*loaded);  // the next save starts afresh beside the kept files
    loaded.reset();
    EXPECT_EQ(archive.LoadGame().outcome, ArchiveMgr::LoadOutcome::Loaded);
    EXPECT_EQ(*loaded, WithCoin(1));
}

TEST_F(ArchiveMgrTest, StartsNothingWhenNeitherSaveNorBackupCanBeRead) {
    const std::string save = "not a save file";
    // A complete stream followed by extra bytes counts as damaged too, so this backup is no way
    // out.
    const std::string backup = Stream(WithCoin(1)) + "trailing";
    struct Layout {
        const char* name;
        std::optional<std::string> save, bak;
        std::vector<std::string> kept;
    };
    // The kept names are listed in the sorted order that Names returns. The oversized save is one
    // byte longer than kMaxSaveBytes, and the empty one shows that a file of no bytes is damaged,
    // not missing.
    const Layout layouts[] = {
        {"damaged save, no backup", save, std::nullopt, {"gamesave.save.damaged-20240610T061320Z"}},
        {"damaged save and backup",
         save,
         backup,
         {"gamesave.save.bak.damaged-20240610T061320Z", "gamesave.save.damaged-20240610T061320Z"}},
        {"damaged backup only", std::nullopt, backup, {"gamesave.save.bak.damaged-20240610T061320Z"}},
        {"empty save", std::string(), std::nullopt, {"gamesave.save.damaged-20240610T061320Z"}},
        {"oversized save",
         std::string(ArchiveMgr::kMaxSaveBytes + 1, '\0'),
         std::nullopt,
         {"gamesave.save.damaged-20240610T061320Z"}},
    };
    for (const Layout& layout : layouts) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        if (layout.save) Put(File("gamesave.save"), *layout.save);
        if (layout.bak) Put(File("gamesave.save.bak"), *layout.bak);
        failures = 0;
        loaded.reset();

        const auto result = archive.LoadGame();
        EXPECT_EQ(result.outcome, ArchiveMgr::LoadOutcome::Damaged) << layout.name;
        EXPECT_EQ(result.message,
                  "Your save could not be read; it was kept aside and nothing was started over it.");
        EXPECT_EQ(result.unreadable.size(), layout.kept.size()) << layout.name;
        // LocalLoadFail stands for a first start. Raising it here would let a new game begin where
        // a damaged one lies, so neither callback may run.
        EXPECT_EQ(failures, 0) << layout.name;
        EXPECT_FALSE(loaded) << layout.name;
        EXPECT_EQ(Names(folder.path()), layout.kept) << layout.name;
        if (layout.save) {
            // In sorted order .bak.damaged comes before .damaged, so the last name is the save's
            // own file whenever there was a save.
            EXPECT_EQ(Slurp(File(layout.kept.back())), *layout.save) << layout.name;
        }
    }
}

// With nothing else readable, the session backups are offered, the newest file first, and
// only those that can be played.
TEST_F(ArchiveMgrTest, OffersTheReadableBackupsNewestFirst) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's file system, under the web build's tests, does not keep the write times set here";
#endif
    Put(File("gamesave.save"), "damaged");
    Put(File("gamesave.save.1"), Stream(WithCoin(1)));
    Put(File("gamesave.save.2"), Stream(WithCoin(2)));
    Put(File("gamesave.save.3"), "damaged too");
    // This file reads without error, but a negative diamond count cannot be played, so it must not
    // be offered.
    GameStatus outOfRange = WithCoin(4);
    outOfRange.diamond = -1;
    Put(File("gamesave.save.replaced"), Stream(outOfRange));
    const auto now = fs::file_time_type::clock::now();
    // The times are set by hand because files written in quick succession could share one. The
    // second backup is made the newer, so sorting by file number instead of by time would fail.
    fs::last_write_time(File("gamesave.save.1"), now - std::chrono::hours(2));
    fs::last_write_time(File("gamesave.save.2"), now - std::chrono::hours(1));

    // LoadGame does not pick a numbered backup by itself; it reports the damage and leaves the
    // choice to the caller.
    EXPECT_EQ(archive.LoadGame().outcome, ArchiveMgr::LoadOutcome::Damaged);
    const auto choices = archive.Choices(nullptr);
    ASSERT_EQ(choices.size(), 2u);
    // Numbers run one ahead of the file suffix: gamesave.save.2 is choice 3 and gamesave.save.1 is
    // choice 2. RestoreBackup takes the same numbers.
    EXPECT_EQ(choices[0].number, 3);
    EXPECT_EQ(choices[0].status, WithCoin(2));
    EXPECT_EQ(choices[1].number, 2);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(fs::exists(File("gamesave.save")));
}

// A configuration with a lower max_level or a shorter task chain plays the save within its
// tables but writes back what the save held; a new game forgets it.
TEST_F(ArchiveMgrTest, AConfigurationWithSmallerTablesNeverCutsTheSave) {
    const GameConfig config = ConfigReader::Read(test::ValidConfigJson().dump());  // max_level 100
    GameStatus saved = WithCoin(1);
    // Both values lie beyond the configuration: level 250 against a maximum of 100, and task 105
    // against a shorter list of tasks. The load must hand out 100 and the list's size.
    saved.Farm = {250, true, 1, 0};
    saved.taskLevel = 105;
    Put(File("gamesave.save"), Stream(saved));
    archive.LoadGame(&config);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Farm.level, 100);
    EXPECT_EQ(loaded->taskLevel, static_cast<int32_t>(config.Task.size()));
    // Changes one field as play would. The next save has to write the new coins and, in the same
    // file, put back 250 and 105 where the game still holds the limited values.
    loaded->Coin = BigDecimal(2);
    archive.SaveGame(*loaded);
    GameStatus expected = saved;
    expected.Coin = BigDecimal(2);
    EXPECT_EQ(ArchiveMgr::ReadFile(archive.savePath()), expected);

    // After this call a default state reads back exactly as saved, with no trace of the values
    // held for the earlier town.
    archive.ForgetHeldValues();
    archive.SaveGame(GameStatus{});
    EXPECT_EQ(ArchiveMgr::ReadFile(archive.savePath()), GameStatus{});
}

// A save of a newer format version loads, the player is told once, and the next save is of
// this game's version.
TEST_F(ArchiveMgrTest, ASaveOfANewerGameLoadsAndSaysSoOnce) {
    // Makes the newer save by parsing a valid stream, raising its version by one and writing it
    // again. The version is found by position, as the second value of the root record, so a change
    // to the field order has to be followed here.
    engine::NrbfRecord root = *engine::NrbfReader::Read(GameStatusFormat::Write(WithCoin(3)));
    root.values[1] = engine::NrbfScalar{int32_t{kSaveFormatVersion + 1}};  // version
    const auto bytes = engine::NrbfWriter::Write(root);
    Put(File("gamesave.save"), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(
        archive.LoadGame().message,
        "Your save comes from a newer version of the game; what this version does not know is left out.");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Coin, WithCoin(3).Coin);
    archive.SaveGame(*loaded);
    // The save just above rewrote the file with this game's own version, so there is nothing left
    // to tell the player.
    EXPECT_EQ(archive.LoadGame().message, "");
    EXPECT_EQ(loaded->version, kSaveFormatVersion);
}

TEST_F(ArchiveMgrTest, NeverOverwritesAFileKeptAside) {
    // The clock stands still, so the three damaged saves ask for the same name. Each load moves
    // its file away, and the second and third get -2 and -3 instead of replacing the first.
    for (int i = 0; i < 3; ++i) {
        Put(File("gamesave.save"), "damaged " + std::to_string(i));
        archive.LoadGame();
    }
    EXPECT_EQ(Slurp(File("gamesave.save.damaged-20240610T061320Z")), "damaged 0");
    EXPECT_EQ(Slurp(File("gamesave.save.damaged-20240610T061320Z-2")), "damaged 1");
    EXPECT_EQ(Slurp(File("gamesave.save.damaged-20240610T061320Z-3")), "damaged 2");
}

TEST_F(ArchiveMgrTest, AFailedSaveThrowsAndLeavesThePreviousFile) {
    archive.SaveGame(WithCoin(1));
    // A folder under the temporary file's name makes its creation fail before the existing save is
    // touched.
    fs::create_directory(File("gamesave.save.tmp"));  // the temporary file cannot be created
    try {
        archive.SaveGame(WithCoin(2));
        ADD_FAILURE() << "saved without error";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("gamesave.save.tmp"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Slurp(File("gamesave.save")), Stream(WithCoin(1)));

    // A missing save folder is an error as well; saving does not create it.
    ArchiveMgr nowhere((folder.path() / "missing").string());
    EXPECT_THROW(nowhere.SaveGame(WithCoin(1)), std::system_error);
}

// A save that cannot be opened for a reason other than its contents stops the load, with
// nothing moved or written; a FIFO is refused at once instead of waited on.
TEST_F(ArchiveMgrTest, ASaveThatCannotBeOpenedIsReportedAndLeftAlone) {
    struct Layout {
        const char* name;
        std::function<void(const fs::path& save)> make;
        int openError;  // injected into opening the save, 0 for none
        const char* shown;
    };
    const Layout layouts[] = {
#ifndef __EMSCRIPTEN__  // node's file system, under the web build's tests, makes no FIFOs
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 0,
         "not a regular file"},
#endif
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, 0, "not a regular file"},
        {"permission denied", [](const fs::path& p) { Put(p, Stream(WithCoin(1))); }, EACCES,
         std::strerror(EACCES)},
        {"an I/O error", [](const fs::path& p) { Put(p, Stream(WithCoin(1))); }, EIO, std::strerror(EIO)},
    };
    for (const Layout& layout : layouts) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        layout.make(File("gamesave.save"));
        // A readable backup lies ready on purpose. The load must not fall back to it, because the
        // save itself may be whole and newer, and only out of reach for the moment.
        Put(File("gamesave.save.bak"), Stream(WithCoin(2)));
        // The hook's result is the error number that the operation fails with, and 0 lets it go
        // ahead. Only opening the save fails, so the backup stays readable throughout.
        engine::DurableFile::SetHook([&](engine::DurableFile::Operation op, const fs::path& path) {
            return op == engine::DurableFile::Operation::Open && path == File("gamesave.save")
                       ? layout.openError
                       : 0;
        });
        try {
            archive.LoadGame();
            ADD_FAILURE() << layout.name << ": loaded";
        } catch (const SaveAccessError& e) {
            EXPECT_NE(std::string(e.what()).find(layout.shown), std::string::npos) << e.what();
        }
        // Runs while the hook is still set, so that reading the file directly meets the same error
        // as the load did.
        EXPECT_THROW(ArchiveMgr::ReadFile(File("gamesave.save").string()), std::system_error) << layout.name;
        // The hook holds references to this row and to the fixture, so it has to go before they
        // do.
        engine::DurableFile::SetHook(nullptr);
        EXPECT_FALSE(loaded) << layout.name;
        EXPECT_EQ(failures, 0) << layout.name;
        // No .damaged name may appear: a file that could not be opened has not been shown to be
        // damaged.
        EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"gamesave.save", "gamesave.save.bak"}))
            << layout.name;
    }
}

// The worker writes one save at a time: a save handed over while it writes waits, a newer one
// replaces it, and a save on the calling thread waits for the worker's write to end.
TEST_F(ArchiveMgrTest, TheSaveWorkerNeverOverlapsTwoWrites) {
    if (!engine::kThreads) GTEST_SKIP() << "the web build saves in place, without a worker";
    // Guards operations, because the hook runs on the save worker and on the direct thread.
    std::mutex mutex;
    std::vector<std::pair<std::thread::id, engine::DurableFile::Operation>> operations;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> blocked{false};
    engine::DurableFile::SetHook([&](engine::DurableFile::Operation op, const fs::path&) {
        {
            const std::lock_guard lock(mutex);
            operations.emplace_back(std::this_thread::get_id(), op);
        }
        // exchange lets only the first write wait. Later writes pass straight through, so
        // releasing once is enough to finish the test.
        if (op == engine::DurableFile::Operation::Write && !blocked.exchange(true)) released.wait();
        return 0;
    });
    archive.SaveGameInBackground(WithCoin(1));
    while (!blocked) std::this_thread::yield();
    // The worker is held inside its write of 1 by now, so this save can only wait in line.
    archive.SaveGameInBackground(WithCoin(2));
    archive.SaveGameInBackground(WithCoin(3));                      // replaces 2, which is never written
    std::thread direct([this] { archive.SaveGame(WithCoin(4)); });  // newer than 3 as well
    // Gives the direct thread time to reach its wait while the worker is still held, so that an
    // overlap would have the chance to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release.set_value();
    direct.join();
    // With the direct thread joined and the worker flushed, no thread adds to operations any more,
    // and it can be read below without the lock.
    archive.Flush();
    engine::DurableFile::SetHook(nullptr);

    EXPECT_EQ(Slurp(File("gamesave.save")), Stream(WithCoin(4)));
    // The backup shows that 1 was the write just before 4: had 2 or 3 been written in between, it
    // would stand here instead.
    EXPECT_EQ(Slurp(File("gamesave.save.bak")), Stream(WithCoin(1)));
    EXPECT_EQ(archive.lastProblem(), "");
    // Counts changes of thread in the recorded order. The worker's write of 1 and the direct write
    // of 4 make two runs; interleaved operations would make more.
    int writers = 0;  // the threads' runs of operations: one per write
    for (size_t i = 0; i < operations.size(); ++i) {
        if (i == 0 || operations[i].first != operations[i - 1].first) ++writers;
    }
    EXPECT_EQ(writers, 2);

    // A background save has no caller to throw to, so its error is kept in lastProblem until a
    // later save succeeds and clears it.
    fs::create_directory(File("gamesave.save.tmp"));
    archive.SaveGameInBackground(WithCoin(5));
    archive.Flush();
    EXPECT_NE(archive.lastProblem().find("cannot create"), std::string::npos) << archive.lastProblem();
    fs::remove(File("gamesave.save.tmp"));
    archive.SaveGameInBackground(WithCoin(6));
    archive.Flush();
    EXPECT_EQ(archive.lastProblem(), "");
    EXPECT_EQ(Slurp(File("gamesave.save")), Stream(WithCoin(6)));
}

// The files a start, a failing save or a restore leave: every town a player had stays in one
// of them. Coins name the towns; a missing coin is a missing file.
TEST(ArchiveMgr, SessionBackupsAndRestoresKeepEveryTown) {
    using Files = std::vector<std::pair<std::string, std::optional<int32_t>>>;
    struct Case {
        const char* name;
        Files before;
        std::function<void(const std::string& folder)> act;
        Files after;
    };
    const auto saves = [](ArchiveMgr& archive, std::initializer_list<int32_t> coins) {
        for (const int32_t coin : coins) archive.SaveGame(WithCoin(coin));
    };
    // Plays the start of a session: a new ArchiveMgr loads the folder, and the first save after
    // that is the one that may rotate the numbered backups.
    const auto start = [](const std::string& folder) {
        auto archive = std::make_unique<ArchiveMgr>(folder);
        archive->LoadGame();
        return archive;
    };
    const Case cases[] = {
        {"a first save that keeps failing rotates once, after it succeeds",
         {{"gamesave.save", 10}, {"gamesave.save.1", 11}, {"gamesave.save.2", 12}, {"gamesave.save.3", 13}},
         [&](const std::string& folder) {
             auto archive = start(folder);
             fs::create_directory(folder + "/gamesave.save.tmp");
             // None of the failed attempts may shift the backups; three shifts would push 10, 11
             // and 12 along for nothing. The later save of 21 shifts once, so 10 becomes .1, 11
             // becomes .2 and 12 becomes .3, and the save of 22 then moves 21 to .bak.
             for (int i = 0; i < 3; ++i) EXPECT_THROW(archive->SaveGame(WithCoin(20)), std::system_error);
             fs::remove(folder + "/gamesave.save.tmp");
             saves(*archive, {21, 22});
         },
         {{"gamesave.save", 22},
          {"gamesave.save.bak", 21},
          {"gamesave.save.1", 10},
          {"gamesave.save.2", 11},
          {"gamesave.save.3", 12}}},
        {"two plays after a restore keep the save it replaced",
         {{"gamesave.save", 10}, {"gamesave.save.bak", 9}, {"gamesave.save.1", 5}},
         [&](const std::string& folder) {
             // Choice 2 is gamesave.save.1, so town 5 becomes the save and town 10 moves to
             // .replaced, whose path is returned. Two sessions of saves must leave that file
             // alone.
             EXPECT_EQ(ArchiveMgr(folder).RestoreBackup(2), folder + "/gamesave.save.replaced");
             saves(*start(folder), {6, 7});
             saves(*start(folder), {8});
         },
         {{"gamesave.save", 8}, {"gamesave.save.replaced", 10}}},
        {"a confirmed restore lets the replaced save go",
         {{"gamesave.save", 10}, {"gamesave.save.1", 5}},
         [](const std::string& folder) {
             ArchiveMgr archive(folder);
             archive.RestoreBackup(2);
             // Confirming moves the replaced town 10 from .replaced to .bak. The second call finds
             // nothing left to confirm and returns false.
             EXPECT_TRUE(archive.ConfirmRestore());
             EXPECT_FALSE(archive.ConfirmRestore());
         },
         {{"gamesave.save", 5}, {"gamesave.save.bak", 10}, {"gamesave.save.replaced", std::nullopt}}},
        {"restoring the replaced save goes back",
         {{"gamesave.save", 10}, {"gamesave.save.1", 5}},
         [](const std::string& folder) {
             ArchiveMgr archive(folder);
             archive.RestoreBackup(2);
             // Restoring the replaced save swaps the two: 10 is the save again and 5 takes its
             // place in .replaced. The numbered backup still holds 5, since a restore copies from
             // it.
             archive.RestoreBackup(ArchiveMgr::kReplaced);
         },
         {{"gamesave.save", 10}, {"gamesave.save.replaced", 5}, {"gamesave.save.1", 5}}},
        {"a new game beside unreadable files rotates nothing",
         {{"gamesave.save.1", 1}, {"gamesave.save.2", 2}, {"gamesave.save.3", 3}},
         [&](const std::string& folder) {
             Put(folder + "/gamesave.save", "damaged");
             auto archive = start(folder);
             // The unreadable save was moved aside at the start, so the first save of the new game
             // has no earlier town to rotate, and the three numbered backups must stay as they
             // were.
             saves(*archive, {0, 4});
         },
         {{"gamesave.save", 4}, {"gamesave.save.1", 1}, {"gamesave.save.2", 2}, {"gamesave.save.3", 3}}},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        // Files laid out beforehand need a coin; a missing one has a meaning only in the list of
        // files expected afterwards.
        for (const auto& [name, coin] : c.before) Put(folder.path() / name, Stream(WithCoin(*coin)));
        c.act(folder.path().string());
        // Checks only the files that a case names. One that has to be gone must be listed without
        // a coin, or its presence goes unnoticed.
        for (const auto& [name, coin] : c.after) {
            if (coin) {
                EXPECT_EQ(Slurp(folder.path() / name), Stream(WithCoin(*coin))) << c.name << ": " << name;
            } else {
                EXPECT_FALSE(fs::exists(folder.path() / name)) << c.name << ": " << name;
            }
        }
    }
}

TEST(ArchiveMgr, ReadFileNamesTheFileAndTheProblem) {
    test::TempFolder folder;
    const fs::path path = folder.path() / "x.save";
    try {
        ArchiveMgr::ReadFile(path.string());
        ADD_FAILURE() << "read a missing file";
    } catch (const std::system_error& e) {
        // A missing file is told apart from a damaged one by its error code, so a caller can treat
        // it as a first start.
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
    // The cut falls inside a string: from offset 22 on, at most 18 of the 40 bytes are left, while
    // the string claims 66. The reader must notice this before it reads past the end, and name the
    // file, the problem and the offset.
    Put(path, Stream(GameStatus{}).substr(0, 40));
    try {
        ArchiveMgr::ReadFile(path.string());
        ADD_FAILURE() << "read a damaged file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("x.save\" is damaged: string length 66 exceeds the data left"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("at offset 22"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace harbour
