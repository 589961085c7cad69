/*
 * Replays operations on a save folder, injecting one fault per run through the DurableFile hook,
 * then boots a new ArchiveMgr and checks which save it plays. Each save carries a small number as
 * its identity, so a result shows which file it came from. The hook, the flushing switch and the
 * clock source are static state shared by the whole process, so the tests put them back. Other
 * tests here damage the save's bytes directly, or compare the save and its backup when hard links
 * fail or flushing is off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/ArchiveMgr.h"
#include "core/GameStatusFormat.h"
#include "engine/Clock.h"
#include "engine/DurableFile.h"

namespace harbour {
namespace {

namespace fs = std::filesystem;
using engine::DurableFile;

// Thrown by the hook where the process is killed; not a std::exception, so nothing catches it.
struct Killed {};

// The number goes into Coin and also into gameTimes, a plain integer that Boot reads back to tell
// which save was loaded.
GameStatus WithCoin(int32_t coin) {
    GameStatus status;
    status.Coin = BigDecimal(coin);
    status.gameTimes = coin;
    return status;
}

// Writes through a plain stream rather than ArchiveMgr, so the folder can hold combinations such
// as a leftover temporary file beside a save. The stream is a temporary object and closes at the
// end of the statement, so the file is complete when Put returns.
void Put(const fs::path& path, const GameStatus& status) {
    const auto bytes = GameStatusFormat::Write(status);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One thing the game does to the save folder, from a prepared folder, and the coins that a
// boot afterwards may find: the latest completed save or the one in flight.
struct Scenario {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    std::function<void(ArchiveMgr& archive)> act;
    // Finding a number outside this list counts as a loss, even if the boot succeeded. With {2,
    // 3}, falling back to a backup that holds 1 fails the case.
    std::vector<int32_t> acceptable;
};

// The list is built anew on each call. The prepare functions capture by value because they outlive
// this function and its local helper.
std::vector<Scenario> Scenarios() {
    const auto save = [](const fs::path& f) { return f / "gamesave.save"; };
    return {
        {"a save over a save",
         [=](const fs::path& f) {
             Put(save(f), WithCoin(2));
             Put(f / "gamesave.save.bak", WithCoin(1));
         },
         [](ArchiveMgr& a) { a.SaveGame(WithCoin(3)); },
         {2, 3}},
        {"an autosave written by the save worker",
         [=](const fs::path& f) {
             Put(save(f), WithCoin(2));
             Put(f / "gamesave.save.bak", WithCoin(1));
         },
         [](ArchiveMgr& a) {
             a.SaveGameInBackground(WithCoin(3));
             // Flush belongs to the act so that it runs while the hook is still installed; Act
             // takes the hook away as soon as the act returns.
             a.Flush();
         },
         {2, 3}},
        {"the first save after the backup was restored",
         [=](const fs::path& f) {
             std::ofstream(save(f)) << "damaged";
             Put(f / "gamesave.save.bak", WithCoin(2));
             // This load runs during preparation, before Act installs the hook, so its file
             // operations are neither counted nor made to fail. The act then starts from the
             // folder that the recovery left.
             ArchiveMgr(f.string()).LoadGame();
         },
         [](ArchiveMgr& a) { a.SaveGame(WithCoin(3)); },
         {2, 3}},
        {"a boot that recovers a save being written",
         [=](const fs::path& f) {
             // Three generations lie side by side: backup 1, save 2 and temporary file 3. The boot
             // may play 2 or 3, but going back to 1 would lose a completed save.
             Put(f / "gamesave.save.bak", WithCoin(1));
             Put(save(f), WithCoin(2));
             Put(f / "gamesave.save.tmp", WithCoin(3));
         },
         [](ArchiveMgr& a) { a.LoadGame(); },
         {2, 3}},
        {"a boot that keeps a damaged save aside",
         [=](const fs::path& f) {
             // The save is unreadable from the start, so the backup's 2 is the one number left to
             // find, whatever fault is injected.
             std::ofstream(save(f)) << "damaged";
             Put(f / "gamesave.save.bak", WithCoin(2));
         },
         [](ArchiveMgr& a) { a.LoadGame(); },
         {2}},
        {"a restore of a session backup",
         [=](const fs::path& f) {
             // The current save holds 3 and the session backup 2. A restore cut short may leave
             // either in force, so both are accepted.
             Put(save(f), WithCoin(3));
             Put(f / "gamesave.save.1", WithCoin(2));
         },
         [](ArchiveMgr& a) { a.RestoreBackup(2); },
         {2, 3}},
    };
}

class SaveFaultTest : public ::testing::Test {
protected:
    // Pins the clock to one instant, so the counting run and the fault runs of a scenario see the
    // same time.
    SaveFaultTest() {
        engine::Clock::SetSource([] { return 1718000000.0; });
    }
    // Clears the hook and the clock source even when a test leaves early through a failed ASSERT,
    // so neither reaches the next test.
    ~SaveFaultTest() override {
        DurableFile::SetHook(nullptr);
        engine::Clock::Reset();
    }

    // Empties the folder before preparing it. Without this, files left by the previous fault would
    // change what the next run meets. No hook is installed at this point.
    void Reset(const Scenario& scenario) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        scenario.prepare(folder.path());
    }

    // Runs the scenario's act with `hook` in place; a kill or a failure ends it early.
    void Act(const Scenario& scenario, const DurableFile::Hook& hook) {
        // Constructed before the hook is set and destroyed after it is cleared, so the hook is in
        // place just for the act itself.
        ArchiveMgr archive(folder.path().string());
        DurableFile::SetHook(hook);
        try {
            scenario.act(archive);
        } catch (const Killed&) {
        } catch (const std::exception&) {
        }
        // Reached after a normal end and after either catch, so the boot that follows runs without
        // faults.
        DurableFile::SetHook(nullptr);
    }

    // The coins of what the next boot plays, or none.
    std::optional<int32_t> Boot() {
        // A new ArchiveMgr knows nothing of the interrupted one, so the result comes from what is
        // on disk.
        ArchiveMgr archive(folder.path().string());
        std::optional<int32_t> coins;
        // If the load never raises this callback, coins stays empty, which callers treat as
        // nothing played.
        archive.LocalLoadSuccessful = [&](GameStatus status) { coins = status.gameTimes; };
        archive.LoadGame();
        return coins;
    }

    test::TempFolder folder;
};

// Kills the process, or fails the call, at every file operation of each scenario, with and
// without hard links, and boots afterwards.
TEST_F(SaveFaultTest, NoKillOrFailureAtAnyFileOperationLosesTheLatestSave) {
    int cases = 0;
    int lost = 0;
    for (const bool links : {true, false}) {
        for (const Scenario& scenario : Scenarios()) {
            // Without links, each Link operation is refused with EPERM in the counting run as well
            // as in the fault runs. Both therefore take the same path, and the positions counted
            // first remain valid later.
            const auto linkError = [links](DurableFile::Operation op) {
                return !links && op == DurableFile::Operation::Link ? EPERM : 0;
            };
            // The first run injects no fault of its own and just counts the operations, which sets
            // the range of positions to attack.
            Reset(scenario);
            int operations = 0;
            Act(scenario, [&](DurableFile::Operation op, const fs::path&) {
                ++operations;
                return linkError(op);
            });
            // With no operations the loop below would run zero times and the scenario would pass
            // without testing anything.
            ASSERT_GT(operations, 0) << scenario.name;
            // Each position is tried twice, as a kill and as a failure, so a scenario with 5
            // operations gives 10 cases per link setting.
            for (int at = 0; at < operations; ++at) {
                for (const bool kill : {true, false}) {
                    Reset(scenario);
                    int seen = 0;
                    Act(scenario, [&](DurableFile::Operation op, const fs::path&) {
                        // Hits exactly one call. With at = 2, calls 0 and 1 pass, the third is
                        // hit, and later calls go on as usual, so the code's own handling of a
                        // failure can run.
                        if (seen++ == at) {
                            if (kill) throw Killed{};
                            return EIO;
                        }
                        return linkError(op);
                    });
                    const std::optional<int32_t> found = Boot();
                    ++cases;
                    // Tests found before dereferencing it, since an empty result has no number to
                    // look up.
                    const bool kept =
                        found && std::find(scenario.acceptable.begin(), scenario.acceptable.end(), *found) !=
                                     scenario.acceptable.end();
                    if (!kept) ++lost;
                    EXPECT_TRUE(kept)
                        << scenario.name << (links ? "" : ", without hard links") << ": "
                        << (kill ? "killed" : "failed") << " at operation " << at + 1 << " of " << operations
                        << ", the boot found " << (found ? std::to_string(*found) : std::string("nothing"));
                }
            }
        }
    }
    std::cout << "injected " << cases << " kills and failures, " << lost << " lost the latest save\n";
}

// The save damaged as a disk or a copy damages it: one bit flipped in every third byte (the bit
// cycling through the positions) and a truncation every tenth byte, the backup intact. No boot throws or
// starts over, and the damaged bytes are kept, as the save or aside.
TEST_F(SaveFaultTest, NoFlippedBitOrTruncationLosesTheTown) {
    // The save stands for 7 coins and the backup below for 6, so a fallback has something older to
    // play.
    GameStatus latest = WithCoin(7);
    latest.Farm = {3, true, 1, 0};
    latest.quitAppTime = 1717999000.5;
    const auto stream = GameStatusFormat::Write(latest);
    struct Damage {
        const char* name;
        // Distance between the byte positions tried; make returns a damaged copy and leaves the
        // original stream untouched.
        size_t stride;
        std::function<std::vector<std::byte>(size_t)> make;
    };
    const Damage damages[] = {
        {"bit flip", 3,
         [&](size_t at) {
             auto bytes = stream;
             // Bit at % 8 is flipped. Positions 0, 3, 6, 9 flip bits 0, 3, 6, 1, and since 3 and 8
             // share no factor, eight positions in a row cover all eight bits.
             bytes[at] ^= std::byte{static_cast<unsigned char>(1u << (at % 8))};
             return bytes;
         }},
        {"truncation", 10,
         [&](size_t at) { return std::vector<std::byte>(stream.begin(), stream.begin() + at); }},
    };
    int cases = 0;
    int lost = 0;
    for (const Damage& damage : damages) {
        // The position is also the length kept by a truncation, so its first case, at = 0, writes
        // an empty save.
        for (size_t at = 0; at < stream.size(); at += damage.stride) {
            fs::remove_all(folder.path());
            fs::create_directories(folder.path());
            Put(folder.path() / "gamesave.save.bak", WithCoin(6));
            const auto bytes = damage.make(at);
            std::ofstream(folder.path() / "gamesave.save", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            std::optional<int32_t> found;
            try {
                // An exception is recorded against its case and the loop goes on; found stays
                // empty, so the case also counts as lost.
                found = Boot();
            } catch (const std::exception& e) {
                ADD_FAILURE() << damage.name << " at byte " << at << ": " << e.what();
            }
            // Looks for a byte-for-byte copy under whatever name it has, so the test doesn't
            // depend on how a save kept aside is named.
            bool kept = false;
            for (const auto& entry : fs::directory_iterator(folder.path())) {
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                kept = kept || text == std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            }
            ++cases;
            if (!found || !kept) ++lost;
            EXPECT_TRUE(found && kept)
                << damage.name << " at byte " << at << (found ? "" : ": nothing played")
                << (kept ? "" : ": the damaged save is gone");
        }
    }
    std::cout << "damaged the save " << cases << " ways (bit flips and truncations), " << lost
              << " lost the town\n";
}

// The second save has to turn the first into the backup while links are refused, hence 2 in the
// save and 1 in the backup.
TEST_F(SaveFaultTest, SavesAndBacksUpWithoutHardLinks) {
    DurableFile::SetHook([](DurableFile::Operation op, const fs::path&) {
        return op == DurableFile::Operation::Link ? EPERM : 0;
    });
    ArchiveMgr archive(folder.path().string());
    archive.SaveGame(WithCoin(1));
    archive.SaveGame(WithCoin(2));
    DurableFile::SetHook(nullptr);
    EXPECT_EQ(ArchiveMgr::ReadFile((folder.path() / "gamesave.save").string()), WithCoin(2));
    EXPECT_EQ(ArchiveMgr::ReadFile((folder.path() / "gamesave.save.bak").string()), WithCoin(1));
}

// A scratch folder's saves skip the flushes and nothing else: the save and its backup are whole.
TEST_F(SaveFaultTest, SavesWithoutFlushingSkipOnlyTheFlushes) {
    std::vector<DurableFile::Operation> operations;
    // Returning 0 lets the operation proceed, so this hook merely records. It refers to a local
    // vector and is cleared before that vector goes.
    DurableFile::SetHook([&operations](DurableFile::Operation op, const fs::path&) {
        operations.push_back(op);
        return 0;
    });
    DurableFile::SetFlushing(false);
    ArchiveMgr archive(folder.path().string());
    archive.SaveGame(WithCoin(1));
    archive.SaveGame(WithCoin(2));
    // The fixture's destructor doesn't restore flushing, so the test does it here; left off, it
    // would carry over to later tests.
    DurableFile::SetFlushing(true);
    DurableFile::SetHook(nullptr);
    // Shows that the hook saw the saves; with an empty list the two zero counts below would prove
    // nothing.
    EXPECT_FALSE(operations.empty());
    EXPECT_EQ(std::count(operations.begin(), operations.end(), DurableFile::Operation::Flush), 0);
    EXPECT_EQ(std::count(operations.begin(), operations.end(), DurableFile::Operation::FlushFolder), 0);
    EXPECT_EQ(ArchiveMgr::ReadFile((folder.path() / "gamesave.save").string()), WithCoin(2));
    EXPECT_EQ(ArchiveMgr::ReadFile((folder.path() / "gamesave.save.bak").string()), WithCoin(1));
}

}  // namespace
}  // namespace harbour
