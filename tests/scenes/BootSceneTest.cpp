/*
 * Runs the boot scene without a window, from the first step until the town opens or the boot
 * stops. Each test sets up the data folder or the resources first, then registers the scenes,
 * loads the boot scene and lets the runner advance. The outcome is read from the scene's objects
 * and from the GameMgr singleton. That singleton and the folder override are global, so the
 * fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/LoadGameData.h"
#include "core/TestSupport.h"
#include "engine/Button.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runner.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"

namespace harbour {
namespace {

class BootSceneTest : public ::testing::Test {
protected:
    BootSceneTest() {
        // The folder is a member, so it exists before this body runs and outlives the destructor's
        // body, where the override is lifted.
        engine::DataFolder::SetOverride(folder.path());
        GameMgr::Unload();
    }
    ~BootSceneTest() override {
        engine::DataFolder::ClearOverride();
        GameMgr::Unload();
    }

    test::TempFolder folder;
};

TEST_F(BootSceneTest, AHeadlessRunnerStartsInTheBootSceneAndReachesTheTownWithTheShippedData) {
    {
        // The runner has a block of its own, so it is gone before the game's state and the save on
        // disk are checked.
        engine::Runner runner;
        RegisterGameScenes(runner);
        runner.LoadScene(BootScene::kName);
        runner.Step();

        const auto* loader = runner.scene()->FindObjectOfType<LoadGameData>();
        ASSERT_NE(loader, nullptr);
        // The bar shows the progress: no step counter, the game's name above the bar.
        EXPECT_EQ(loader->pregress, nullptr);
        ASSERT_NE(loader->bug, nullptr);
        ASSERT_NE(loader->progressSlide, nullptr);
        EXPECT_EQ(loader->bug->text, "Loading the game configuration");
        const engine::GameObject* title = runner.scene()->Find("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Harbour Town");

        runner.RunFor(1.0f);
        EXPECT_EQ(runner.scene()->name(), GameMgr::kTownScene);
    }
    const GameMgr& mgr = GameMgr::Instance();
    EXPECT_EQ(mgr.coin(), BigDecimal::Parse(mgr.gameConfig().initCoin()));
    EXPECT_EQ(ArchiveMgr::ReadFile(folder.path().string() + ArchiveMgr::kSaveFile).gameTimes, 0);
}

// When no copy can be read the boot screen shows a button a choice in place of the bar; the
// backup's button plays it.
TEST_F(BootSceneTest, UnreadableSavesShowTheChoicesAndAButtonPlaysOne) {
    const std::string save = folder.path().string() + ArchiveMgr::kSaveFile;
    GameStatus backup;
    backup.Coin = BigDecimal(4321);
    ArchiveMgr::WriteFile(save + ".1", backup);
    // Leaves the backup itself as the one readable copy. Removing a file that is not there is no
    // error.
    std::filesystem::remove(save + ".1.bak");
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before the boot reads it.
    std::ofstream(save) << "damaged";
    engine::Runner runner;
    RegisterGameScenes(runner);
    runner.LoadScene(BootScene::kName);
    runner.RunFor(2.0f);
    ASSERT_EQ(runner.scene()->name(), BootScene::kName);
    engine::GameObject* first = runner.scene()->Find("Choice0");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(runner.scene()->Find("Choice1"), nullptr);
    EXPECT_EQ(runner.scene()->Find("Choice2"), nullptr);
    EXPECT_EQ(runner.scene()->Find("ProgressBar"), nullptr) << "hidden while the player chooses";
    first->GetComponent<engine::Button>()->onClick.Invoke();
    runner.RunFor(1.5f);
    EXPECT_EQ(runner.scene()->name(), GameMgr::kTownScene);
    // This amount was written to the backup alone, so it shows which copy the first button played.
    EXPECT_EQ(GameMgr::Instance().coin(), BigDecimal(4321));
}

TEST_F(BootSceneTest, ABrokenTownLayoutStopsTheBootWithItsPlaceOnTheScreen) {
    // Declared before the runner, so it is destroyed after it, and also when an ASSERT leaves the
    // test early. Otherwise the broken layout would stay registered for later tests.
    struct Forget {
        ~Forget() { engine::Resources::Clear(); }
    } forget;
    // Valid JSON with an island but no water, which is the key the message has to name.
    engine::Resources::RegisterText("Layout/Town.json", R"({"island": [[0, 0], [10, 0], [0, 10]]})");
    engine::Runner runner;
    RegisterGameScenes(runner);
    runner.LoadScene(BootScene::kName);
    // Far longer than the one second in which a good boot reaches the town, so still being here
    // means that it stopped.
    runner.RunFor(5.0f);
    EXPECT_EQ(runner.scene()->name(), BootScene::kName);
    const auto* loader = runner.scene()->FindObjectOfType<LoadGameData>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->bug->text, "Loading the town layout failed\nLayout/Town.json: water: missing");
    EXPECT_LT(loader->progressSlide->value(), LoadGameData::kOpenAt);
}

}  // namespace
}  // namespace harbour
