/*
 * Starts a new game in a temporary folder and checks what is then on disk, in the running game and
 * in the scene loader. The fixture gives the GameMgr singleton an archive in that folder, a clock
 * that stands still and 50 starting gold, so the old coins can be told from the new and the
 * backup's name is known beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/NewGame.h"
#include "core/TestSupport.h"
#include "engine/Clock.h"
#include "engine/Scene.h"

namespace harbour {
namespace {

class NewGameTest : public ::testing::Test {
protected:
    NewGameTest() {
        GameMgr::Unload();
        engine::Clock::SetSource([] { return 1'700'000'000.0; });
        auto archive = std::make_unique<ArchiveMgr>(folder.path().string());
        // Read before the archive moves into the manager, because the local pointer is empty after
        // that.
        save = archive->savePath();
        GameMgr& mgr = GameMgr::Instance();
        mgr.SetArchiveMgr(std::move(archive));
        GameConfig config;
        config.Initial_gold = "50";
        mgr.SetGameConfig(config);
        // Records the scene's name instead of loading it.
        scene.sceneLoader = [this](const std::string& name) { loaded = name; };
    }
    ~NewGameTest() override {
        engine::Clock::Reset();
        GameMgr::Unload();
    }

    test::TempFolder folder;
    std::filesystem::path save;
    engine::Scene scene{"CompleteTown"};
    std::string loaded;
};

TEST_F(NewGameTest, KeepsThePreviousSaveAsABackupAndOpensAFreshTown) {
    GameStatus played;
    played.Coin = BigDecimal(987654);
    played.diamond = 12;
    GameMgr::Instance().SetGameStatus(played);
    GameMgr::Instance().SaveArchive();

    const std::filesystem::path first = StartNewGame(scene, save);
    EXPECT_EQ(first, save.string() + ".before-new-game-1700000000");
    EXPECT_EQ(ArchiveMgr::ReadFile(first.string()).Coin, BigDecimal(987654));
    EXPECT_EQ(ArchiveMgr::ReadFile(save.string()).Coin, BigDecimal(50));
    EXPECT_EQ(GameMgr::Instance().coin(), BigDecimal(50));
    EXPECT_EQ(loaded, GameMgr::kTownScene);

    // A second new game in the same second keeps both backups.
    const std::filesystem::path second = StartNewGame(scene, save);
    // The clock has not moved, so the plain name is taken and the second backup gets a suffix.
    EXPECT_EQ(second, first.string() + "-2");
    EXPECT_EQ(ArchiveMgr::ReadFile(first.string()).Coin, BigDecimal(987654));
}

TEST_F(NewGameTest, WithoutASaveThereIsNoBackup) {
    // The status is set in memory but not saved, so there is no file to back up.
    GameMgr::Instance().SetGameStatus(GameStatus{});
    EXPECT_EQ(StartNewGame(scene, save), std::filesystem::path());
    EXPECT_EQ(ArchiveMgr::ReadFile(save.string()).Coin, BigDecimal(50));
}

}  // namespace
}  // namespace harbour
