/*
 * Checks the game's start-up as LoadGameData drives it, from the boot scene to the town. A typical
 * test prepares a configuration and a save folder, builds the boot scene with Boot, and steps it
 * with a fixed frame time, so that the town opens on an exact frame. Results are read from the
 * texts, the slider, GameMgr and the files left on disk. GameMgr, Resources, Clock and DataFolder
 * are process-wide, so the fixture sets them up and clears them around each test. Inputs must be
 * in place before the first Step, which does the loading.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/LoadGameData.h"
#include "core/TestSupport.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Runner.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"

namespace harbour {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr double kNow = 1'700'000'000.0;
constexpr const char* kBoot = "Boot";

// The boot scene's objects, wired as a scene would wire them.
struct BootWidgets {
    LoadGameData* loader = nullptr;
    engine::Text* pregress = nullptr;
    engine::Text* bug = nullptr;
    engine::Slider* slider = nullptr;
};

BootWidgets BuildBoot(engine::Scene& scene) {
    BootWidgets widgets;
    widgets.pregress = scene.CreateGameObject("Progress")->AddComponent<engine::Text>();
    widgets.bug = scene.CreateGameObject("Status")->AddComponent<engine::Text>();
    widgets.slider = scene.CreateGameObject("Bar")->AddComponent<engine::Slider>();
    widgets.loader = scene.CreateGameObject("Loader")->AddComponent<LoadGameData>();
    widgets.loader->pregress = widgets.pregress;
    widgets.loader->bug = widgets.bug;
    widgets.loader->progressSlide = widgets.slider;
    return widgets;
}

class LoadGameDataTest : public ::testing::Test {
protected:
    LoadGameDataTest() {
        GameMgr::Unload();
        engine::DataFolder::SetOverride(folder_.path());
        engine::Clock::SetSource([] { return kNow; });
        engine::Resources::RegisterText("Config/GameConfig", test::ValidConfigJson().dump());
    }
    ~LoadGameDataTest() override {
        // The runner goes first: its destruction waits for the runtime check, which puts a probe
        // file into the data folder, so the folder's override must still be in force.
        runner_.reset();
        engine::Resources::Clear();
        engine::DataFolder::ClearOverride();
        engine::Clock::Reset();
        GameMgr::Unload();
    }

    // kSaveFile is appended without a separator, so it has to begin with one.
    std::string savePath() const { return folder_.path().string() + ArchiveMgr::kSaveFile; }
    void WriteSave(int32_t gameTimes) {
        GameStatus stored;
        stored.gameTimes = gameTimes;
        stored.Coin = BigDecimal(555);
        ArchiveMgr::WriteFile(savePath(), stored);
    }

    // Loads the boot scene; the widgets stay valid until the town replaces it.
    void Boot(float deltaTime = 1.0f / 60.0f) {
        runner_ = std::make_unique<engine::Runner>(deltaTime);
        runner_->RegisterScene(kBoot, [this](engine::Scene& scene) { boot_ = BuildBoot(scene); });
        runner_->RegisterScene(GameMgr::kTownScene, [this](engine::Scene&) { ++townBuilds_; });
        // Builds the scene without running a frame, so on return boot_ is filled and a test can
        // still change the loader, such as its ConfigDataFileName, ahead of the first Step.
        runner_->LoadScene(kBoot);
    }
    bool inTown() const { return runner_->scene()->name() == GameMgr::kTownScene; }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) runner_->Step();
    }

    test::TempFolder folder_;
    std::unique_ptr<engine::Runner> runner_;
    BootWidgets boot_;
    int townBuilds_ = 0;
};

TEST_F(LoadGameDataTest, ProgressTextCountsEachLoadThenSaysDone) {
    Boot();
    // Calls the two loads by hand, with no frame run. Each one raises the counter shown as
    // progress, and a default GameStatus is enough for the second.
    boot_.loader->LoadGameConfig();
    EXPECT_EQ(boot_.pregress->text, "1");
    boot_.loader->LoadArchive(GameStatus{});
    EXPECT_EQ(boot_.pregress->text, "2");
}

// The status follows the bar: the game is not said to be loaded while the bar fills.
TEST_F(LoadGameDataTest, TheStatusSaysTheGameIsLoadingWhileTheBarFills) {
    WriteSave(3);
    Boot();
    // inTown() is asked first because the widgets are gone once the town replaces the boot scene;
    // the assertion after Step guards the read of the status text in the same way.
    while (!inTown() && boot_.loader->progressSlide->value() < 0.5f) {
        runner_->Step();
        ASSERT_FALSE(inTown());
        EXPECT_EQ(boot_.bug->text, "Loading the game configuration") << boot_.loader->progressSlide->value();
    }
}

TEST_F(LoadGameDataTest, AStoredStateIsLoadedAndCountedAndTheTownOpens) {
    WriteSave(3);
    Boot();
    // One frame does both loads: the counter shows 2, and the stored 3 starts have become 4 in
    // memory while the file still says 3.
    Steps(1);
    EXPECT_EQ(boot_.pregress->text, "2");
    EXPECT_EQ(GameMgr::Instance().gameTimes(), 4);
    EXPECT_EQ(GameMgr::Instance().coin(), BigDecimal(555));
    EXPECT_EQ(GameMgr::Instance().gameConfig().initCoin(), "1000");
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath()).gameTimes, 3) << "loading does not save";

    Steps(57);
    EXPECT_FALSE(inTown());
    EXPECT_EQ(boot_.pregress->text, "2");
    Steps(1);
    EXPECT_TRUE(inTown());
    EXPECT_EQ(townBuilds_, 1);
}

TEST_F(LoadGameDataTest, TheTownOpensWhenTheBarPassesItsMarkAtAnyFrameRate) {
    struct Case {
        float deltaTime;
        int framesToOpen;
    };
    // The counts fit a bar that gains the frame time each frame. At 1/60 the 58th frame gives
    // 0.967 and the 59th 0.983; at 1/30 the 29th gives 0.967 and the 30th 1.0. The mark would thus
    // lie between 0.967 and 0.983. The first round finds no save and stores a fresh one, which the
    // later rounds load; the number of frames is the same either way.
    for (const Case& c : {Case{1.0f / 60, 59}, Case{1.0f / 30, 30}, Case{0.1f, 10}, Case{0.5f, 2}}) {
        GameMgr::Unload();
        Boot(c.deltaTime);
        Steps(c.framesToOpen - 1);
        EXPECT_FALSE(inTown()) << c.deltaTime;
        EXPECT_LT(boot_.slider->value(), LoadGameData::kOpenAt);
        Steps(1);
        EXPECT_TRUE(inTown()) << c.deltaTime;
    }
}

TEST_F(LoadGameDataTest, AFirstStartSavesAFreshStateBeforeTheTownOpens) {
    Boot();
    Steps(1);
    EXPECT_EQ(boot_.pregress->text, "2");
    const GameStatus saved = ArchiveMgr::ReadFile(savePath());
    EXPECT_EQ(saved.gameTimes, 0);
    // The 1000 coins are the configuration's initial sum, so the configuration has to be loaded
    // before the fresh state is made. A first start is not counted: gameTimes stays 0, whereas a
    // loaded save is raised by one.
    EXPECT_EQ(saved.Coin, BigDecimal(1000));
    EXPECT_EQ(GameMgr::Instance().gameTimes(), 0);
    Steps(58);
    EXPECT_TRUE(inTown());
}

TEST_F(LoadGameDataTest, TheTownIsOpenedOnceWhileTheBarStaysFull) {
    engine::Scene scene(kBoot);
    int loads = 0;
    std::string loaded;
    // A scene without a Runner: the callback just records the request, so the boot scene lives on
    // after asking for the town, and the remaining frames, five seconds in all, would show a
    // second request.
    scene.sceneLoader = [&](const std::string& name) {
        ++loads;
        loaded = name;
    };
    BootWidgets boot;
    scene.Build([&](engine::Scene& s) { boot = BuildBoot(s); });
    for (int frame = 0; frame < 300; ++frame) scene.Step(1.0f / 60);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(loaded, GameMgr::kTownScene);
    EXPECT_EQ(boot.pregress->text, "Done");
    EXPECT_GE(boot.slider->value(), LoadGameData::kOpenAt);
}

TEST_F(LoadGameDataTest, WithoutAConfigurationTheBarStopsAndTheTownNeverOpens) {
    struct Case {
        bool saved;
        float bar;
        const char* progress;
    };
    // One load of two fills half the bar. With a save, the save is still read though the
    // configuration fails, giving 0.5 and a count of 1. Without one, a fresh state would need the
    // configuration, so nothing is counted and the bar stays at 0.
    for (const Case& c : {Case{true, 0.5f, "1"}, Case{false, 0.0f, "0"}}) {
        GameMgr::Unload();
        std::filesystem::remove(savePath());
        if (c.saved) WriteSave(1);
        engine::Resources::Clear();
        Boot();
        boot_.loader->ConfigDataFileName = "Config/Absent";
        Steps(300);
        EXPECT_FALSE(inTown());
        EXPECT_EQ(townBuilds_, 0);
        EXPECT_FLOAT_EQ(boot_.slider->value(), c.bar);
        EXPECT_EQ(boot_.pregress->text, c.progress);
        EXPECT_EQ(boot_.bug->text, "Loading the game configuration failed");
        EXPECT_EQ(std::filesystem::exists(savePath()), c.saved) << "no fresh state without a configuration";
    }
}

TEST_F(LoadGameDataTest, InChineseTheStatusTextsAreTheOriginalOnes) {
    struct English {
        // Restores English on every way out, including the ASSERT below that returns early. The
        // language is process-wide and the fixture does not reset it.
        ~English() { engine::Translation::Use(engine::Language::English()); }
    } english;
    engine::Translation::Use(engine::Language{"zh_CN"});
    Boot();
    Steps(1);
    EXPECT_EQ(boot_.bug->text, "加载游戏配置");
    Steps(60);
    ASSERT_TRUE(inTown());

    GameMgr::Unload();
    engine::Resources::Clear();
    Boot();
    boot_.loader->ConfigDataFileName = "Config/Absent";
    Steps(1);
    EXPECT_EQ(boot_.bug->text, "加载游戏配置失败");
}

TEST_F(LoadGameDataTest, ABrokenConfigurationStopsStartUpAndNamesTheProblem) {
    nlohmann::json badValue = test::ValidConfigJson();
    badValue["ShopConfig"]["MiscShop"]["employee_price"][2] = "1.2.3";
    nlohmann::json twoBadValues = badValue;
    twoBadValues["Initial_gold"] = "lots";
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& c : {
             Case{badValue.dump(),
                  "Loading the game configuration failed\nConfig/GameConfig: "
                  "ShopConfig.MiscShop.employee_price[2]: \"1.2.3\" is "
                  "not a decimal "
                  "number"},
             Case{twoBadValues.dump(), "(and 1 more, see the log)"},
             Case{"{\"Initial_gold\": ",
                  "Loading the game configuration failed\nConfig/GameConfig: invalid JSON at line 1"},
         }) {
        runner_.reset();  // its runtime check is done before the log's sinks change
        GameMgr::Unload();
        engine::Resources::RegisterText("Config/GameConfig", c.text);
        WriteSave(1);
        test::LogCapture log;
        Boot();
        Steps(120);
        EXPECT_FALSE(inTown());
        EXPECT_FLOAT_EQ(boot_.slider->value(), 0.5f);
        EXPECT_THAT(boot_.bug->text, HasSubstr(c.shown));
        EXPECT_THAT(log.text(), HasSubstr("[error] configuration Config/GameConfig in the assets folder"));
        EXPECT_FALSE(GameMgr::Instance().hasGameConfig());
        // The log capture ends with this round, so the runner is destroyed before it, as at the
        // top.
        runner_.reset();
    }
}

// When no copy of the save can be read, nothing starts over the player's files: the boot says
// what could not be read and waits for a choice, a backup (newest first) or a new game.
TEST_F(LoadGameDataTest, WhenNoCopyCanBeReadThePlayerChoosesABackupOrANewGame) {
    struct Case {
        const char* name;
        size_t choice;
        BigDecimal coin;
    };
    const Case cases[] = {
        {"the newest backup", 0, BigDecimal(222)},
        {"the older backup", 1, BigDecimal(111)},
        {"a new game", 2, BigDecimal(1000)},
    };
    for (const Case& c : cases) {
        // Each round starts from an emptied folder, since the one before left backups and a file
        // set aside that would upset the count at the end.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        GameMgr::Unload();
        std::ofstream(savePath(), std::ios::binary) << "not a save file";
        for (const int32_t coin : {111, 222}) {
            GameStatus backup;
            backup.Coin = BigDecimal(coin);
            // One hour before kNow, which is 2023-11-14 22:13:20 UTC, gives the 21:13 in the
            // label. Both backups carry it, so only the file times, one and two hours back, and
            // the suffixes tell newer from older.
            backup.quitAppTime = kNow - 3600;
            const auto path = savePath() + (coin == 111 ? ".2" : ".1");
            ArchiveMgr::WriteFile(path, backup);
            std::filesystem::remove(path + ".bak");
            std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                                       std::chrono::hours(coin == 111 ? 2 : 1));
        }
        std::vector<LoadGameData::SaveChoice> offered;
        Boot();
        boot_.loader->OfferChoices = [&](const std::vector<LoadGameData::SaveChoice>& choices) {
            offered = choices;
        };
        Steps(120);
        EXPECT_THAT(
            boot_.bug->text,
            HasSubstr("Your save could not be read; it was kept aside and nothing was started over it.\n"
                      "save file \"" +
                      savePath() + "\" is damaged: "));
        ASSERT_EQ(offered.size(), 3u) << c.name;
        EXPECT_EQ(offered[0].label, "Play the save of 2023-11-14 21:13 UTC (222.00 coins)");
        EXPECT_EQ(offered[2].label, "Start a new game (every file is kept)");
        EXPECT_FALSE(inTown()) << c.name;
        EXPECT_FALSE(GameMgr::Instance().hasGameStatus()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(savePath())) << c.name;

        boot_.loader->Choose(c.choice);
        EXPECT_TRUE(boot_.loader->choices().empty());
        Steps(60);
        EXPECT_TRUE(inTown()) << c.name;
        EXPECT_EQ(GameMgr::Instance().coin(), c.coin) << c.name;
        for (const auto* suffix : {".1", ".2"}) {
            EXPECT_TRUE(std::filesystem::exists(savePath() + suffix)) << c.name << ": " << suffix;
        }
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            keptAside += entry.path().filename().string().starts_with("gamesave.save.damaged-");
        }
        EXPECT_EQ(keptAside, 1) << c.name;
        runner_.reset();
    }
}

TEST_F(LoadGameDataTest, ASaveFolderThatCannotBeWrittenStopsStartUpWithAReason) {
    const auto notAFolder = folder_.path() / "file";
    // A regular file stands where the data folder should be, so nothing can be created beneath it.
    // The configuration still loads and accounts for half the bar.
    std::ofstream(notAFolder) << "x";
    engine::DataFolder::SetOverride(notAFolder);
    Boot();
    Steps(120);
    // The failure replaces the configuration's line rather than following a success.
    EXPECT_THAT(boot_.bug->text, StartsWith("Your progress cannot be saved: "));
    EXPECT_FLOAT_EQ(boot_.slider->value(), 0.5f);
    EXPECT_FALSE(inTown());
}

TEST_F(LoadGameDataTest, ASaveWithAValueNoConfigurationAllowsIsDamagedAndTheBackupIsPlayed) {
    GameStatus backup;
    backup.Coin = BigDecimal(7);
    ArchiveMgr::WriteFile(savePath(), backup);
    GameStatus flipped = backup;
    // -2147483645 is 3 with the top bit set (0x80000003). The stream is well formed and only the
    // value is impossible. Writing over the first save is what leaves that one behind as the
    // backup.
    flipped.RestaurantShop = {5, true, -2147483645, 0};
    ArchiveMgr::WriteFile(savePath(), flipped);
    Boot();
    Steps(1);
    EXPECT_EQ(boot_.bug->text,
              "Loading the game configuration\nYour latest save could not be read; the previous save was "
              "restored.");
    // Both saves hold 7 coins, so this rules out a fresh state with its 1000; the staff count
    // below tells the backup from the refused save.
    EXPECT_EQ(GameMgr::Instance().coin(), BigDecimal(7));
    EXPECT_EQ(GameMgr::Instance().GetShopStatus("RestaurantShop").saleManCount, 0);
    EXPECT_EQ(GameMgr::Instance().notice(),
              "Your latest save could not be read; the previous save was restored.")
        << "the town shows it until the player has seen it";
}

TEST_F(LoadGameDataTest, ASecondGameOnTheFolderSaysSoAndStops) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "flock does nothing in the web build; the page's lock keeps a second tab out";
#endif
    WriteSave(3);
    // flock ties the lock to the open file description, so this handle shuts out a second open
    // even within one process. LOCK_NB fails at once instead of blocking the test.
    const int held = ::open((folder_.path() / "harbour.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);  // as another process holds it
    Boot();
    Steps(120);
    ::close(held);
    EXPECT_EQ(boot_.bug->text,
              "the game is already running with the data folder \"" + folder_.path().string() + "\"");
    EXPECT_FALSE(inTown());
    EXPECT_FALSE(GameMgr::Instance().hasGameStatus());
    EXPECT_EQ(ArchiveMgr::ReadFile(savePath()).gameTimes, 3);
}

TEST_F(LoadGameDataTest, ASaveThatCannotBeOpenedStopsStartUpAndIsLeftAlone) {
    // A directory in the save's place exists but cannot be read as a file. Unlike a damaged save
    // it is not moved aside: start-up reports it and stops.
    std::filesystem::create_directory(savePath());
    Boot();
    Steps(120);
    EXPECT_THAT(boot_.bug->text, StartsWith("Your save cannot be opened, so nothing was changed: "));
    EXPECT_FALSE(inTown());
    EXPECT_TRUE(std::filesystem::is_directory(savePath()));
    runner_.reset();  // waits for the runtime check, whose probe file comes and goes meanwhile
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        EXPECT_THAT(entry.path().filename().string(), ::testing::AnyOf("gamesave.save", "harbour.lock"));
    }
}

}  // namespace
}  // namespace harbour
