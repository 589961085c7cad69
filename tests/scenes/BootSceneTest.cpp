#include <gtest/gtest.h>

#include <filesystem>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/LoadGameData.h"
#include "core/TestSupport.h"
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
        EXPECT_EQ(loader->bug->text, "Game loaded");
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

TEST_F(BootSceneTest, ABrokenTownLayoutStopsTheBootWithItsPlaceOnTheScreen) {
    struct Forget {
        ~Forget() { engine::Resources::Clear(); }
    } forget;
    engine::Resources::RegisterText("Layout/Town.json", R"({"island": [[0, 0], [10, 0], [0, 10]]})");
    engine::Runner runner;
    RegisterGameScenes(runner);
    runner.LoadScene(BootScene::kName);
    runner.RunFor(5.0f);
    EXPECT_EQ(runner.scene()->name(), BootScene::kName);
    const auto* loader = runner.scene()->FindObjectOfType<LoadGameData>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->bug->text, "Loading the town layout failed\nLayout/Town.json: water: missing");
    EXPECT_LT(loader->progressSlide->value(), LoadGameData::kOpenAt);
}

}  // namespace
}  // namespace harbour
