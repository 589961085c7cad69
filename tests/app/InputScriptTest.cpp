/*
 * Turns script text into commands and plays them against a small scene. The parser tests compare
 * the commands, or the exact InputScriptError text, that ParseInputScript and LoadInputScript
 * give. The player tests pass parsed commands to a ScriptPlayer, whose Feed writes into the static
 * engine::Input before the runner steps the scene; clicks, taps and callbacks then show up in the
 * fixture's fields. Input, Screen and PointerDispatcher are shared by the whole process, so the
 * fixture resets them around its tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace harbour::app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ParseInputScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    const auto commands = ParseInputScript(
        "# a demo\r\n"
        "wait 3\n"
        "tap 10 20.5\n"
        "\n"
        "tap-object MiscShop   # the shop\n"
        "tap-ui upLevelBtn\n"
        "drag 1 2 3 4 5\n"
        "scroll -1.5\n"
        "key F3\n"
        "screenshot out/a.png\n"
        "pause\n"
        "resume\n"
        "quit\n"
        "resize 720 1280");
    // Fourteen source lines less the comment line and the blank one. The first line ends in CR LF
    // and the last has no line end, so both forms are covered.
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[0].kind, Kind::Wait);
    EXPECT_EQ(commands[0].frames, 3);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(commands[1].y1, 20.5f);
    EXPECT_EQ(commands[2].kind, Kind::TapObject);
    // The comment after the name is cut off together with the spaces before it, or the name would
    // match no object.
    EXPECT_EQ(commands[2].text, "MiscShop");
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[3].text, "upLevelBtn");
    EXPECT_EQ(commands[4].kind, Kind::Drag);
    // A drag reads X1 Y1 X2 Y2 FRAMES, so "1 2 3 4 5" ends at x 3 and lasts 5 frames.
    EXPECT_FLOAT_EQ(commands[4].x2, 3.0f);
    EXPECT_EQ(commands[4].frames, 5);
    EXPECT_FLOAT_EQ(commands[5].steps, -1.5f);
    EXPECT_EQ(commands[6].text, "F3");
    EXPECT_EQ(commands[7].text, "out/a.png");
    EXPECT_EQ(commands[8].kind, Kind::Pause);
    EXPECT_EQ(commands[10].kind, Kind::Quit);
    EXPECT_EQ(commands[11].kind, Kind::Resize);
    // A resize has no fields of its own: its height is kept in y1, where a tap keeps its y.
    EXPECT_FLOAT_EQ(commands[11].y1, 1280.0f);
}

TEST(ParseInputScriptTest, ABadLineIsNamedByNumberAndText) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message ends with the offending line in quotes, after the reason.
    const Case cases[] = {
        {"tapp 1 2", "unknown command \"tapp\": \"tapp 1 2\""},
        {"tap 1", "\"tap\" takes a point: X Y: \"tap 1\""},
        {"tap 1 two", "\"two\" is not a number: \"tap 1 two\""},
        {"wait -2", "\"-2\" is not a number of frames: \"wait -2\""},
        {"wait 1.5", "\"1.5\" is not a number of frames: \"wait 1.5\""},
        {"drag 0 0 9 9 0", "\"0\" is not a number of frames (1 or more): \"drag 0 0 9 9 0\""},
        {"resize 0 720", "a window is at least 1 x 1: \"resize 0 720\""},
        {"scroll", "\"scroll\" takes a number of wheel steps: \"scroll\""},
        {"key F4",
         "unknown key \"F4\" (keys: Escape, F3, F11, Space, Return, Backspace, Tab, BackTab, Up, Down, "
         "PageUp, PageDown): \"key F4\""},
        {"quit now", "\"quit\" takes nothing: \"quit now\""},
        {"tap-ui a b", "\"tap-ui\" takes one name: \"tap-ui a b\""},
    };
    for (const Case& c : cases) {
        try {
            // The bad line comes second, indented and with blanks after it. The expected text
            // therefore proves both the line count and that the quoted line is trimmed.
            ParseInputScript(std::string("wait 1\n  ") + c.line + "  \n");
            // Records a failure without leaving the loop, so one accepted line does not hide the
            // cases after it.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const InputScriptError& error) {
            EXPECT_EQ(error.what(), std::string("line 2: ") + c.message);
        }
    }
}

TEST(ParseInputScriptTest, AFileThatCannotBeReadIsNamed) {
    // The inner catch checks the message and throws again, because EXPECT_THROW fails unless the
    // exception leaves its block.
    EXPECT_THROW(
        {
            try {
                LoadInputScript("/nonexistent/script.txt");
            } catch (const InputScriptError& error) {
                EXPECT_STREQ(error.what(), "\"/nonexistent/script.txt\": cannot be read");
                throw;
            }
        },
        InputScriptError);
    // Gives the message as a plain string, or "loaded" if nothing was thrown, so a script accepted
    // by mistake fails the comparison with readable text.
    const auto errorOf = [](const std::filesystem::path& path) -> std::string {
        try {
            LoadInputScript(path);
        } catch (const InputScriptError& error) {
            return error.what();
        }
        return "loaded";
    };
    const auto file = std::filesystem::temp_directory_path() / "harbour_bad_script.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // errorOf reads it.
    std::ofstream(file) << "wait 1\nfly\n";
    EXPECT_EQ(errorOf(file), "\"" + file.string() + "\" line 2: unknown command \"fly\": \"fly\"");
    // The length of 6 is needed: built from the literal alone, the string would end at the zero
    // byte and the file would hold just "fly".
    std::ofstream(file, std::ios::binary) << std::string("fly\0\xFF\n", 6);  // escaped, not cut short
    EXPECT_EQ(errorOf(file),
              "\"" + file.string() + "\" line 1: unknown command \"fly\\x00\\xFF\": \"fly\\x00\\xFF\"");
    std::filesystem::remove(file);
    const auto folder = std::filesystem::temp_directory_path();  // not read as an empty script
    EXPECT_EQ(errorOf(folder), "\"" + folder.string() + "\": is a folder, not a script");
}

// What never ends or never comes is refused at once, not read until memory runs out or waited on.
TEST(ParseInputScriptTest, OnlyARegularFileOfBoundedSizeIsAScript) {
    // The process id keeps test runs side by side from using the same name; mkfifo fails if the
    // path already exists.
    const auto fifo =
        std::filesystem::temp_directory_path() / ("harbour_script_fifo_" + std::to_string(::getpid()));
    // Nobody opens this pipe for writing, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto large =
        std::filesystem::temp_directory_path() / ("harbour_script_large_" + std::to_string(::getpid()));
    // One byte over the limit, and nothing but blank lines, so no bad command can be the reason
    // for refusing it.
    std::ofstream(large) << std::string(kMaxScriptBytes + 1, '\n');
    struct Case {
        std::filesystem::path path;
        const char* shown;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {"/dev/urandom", "not a regular file"},
        {fifo, "not a regular file"},
        {large, "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        try {
            LoadInputScript(c.path);
            ADD_FAILURE() << c.path << ": loaded";
        } catch (const InputScriptError& error) {
            // Looks for parts of the message, so the wording around the reason and the path is
            // left open.
            EXPECT_NE(std::string(error.what()).find(c.shown), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.path.string()), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(large);
}

// Counts taps on its object's collider.
class TapCounter : public engine::Behaviour {
public:
    int taps = 0;
    void OnPointerClick() override { ++taps; }
};

// A 1280 x 720 screen with a button near the top-left corner (window points 40..240 across,
// 20..100 down) and a box in the world in front of the main camera.
class ScriptPlayerTest : public ::testing::Test {
protected:
    // The screen size is set before the scene is built and the shared input is cleared, so no
    // press or position from an earlier test reaches this one. The scene must exist when this
    // returns, since some tests look up objects before running a frame.
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        engine::PointerDispatcher::Reset();
        runner_.RegisterScene("Test", [this](engine::Scene& scene) { Build(scene); });
        runner_.LoadScene("Test");
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    void Build(engine::Scene& scene) {
        engine::GameObject* root = scene.CreateGameObject<engine::RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* rect = static_cast<engine::RectTransform*>(
            scene.CreateGameObject<engine::RectTransform>("upLevelBtn", root->transform())->transform());
        // Both anchors are the same point, the canvas's top-left corner with y upwards, so
        // sizeDelta is the button's full size.
        rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
        rect->sizeDelta = {200.0f, 80.0f};
        // The centre lies 140 right of the corner and 60 below it: 140 - 100 = 40 to 240 across,
        // 60 - 40 = 20 to 100 down.
        rect->SetAnchoredPosition({140.0f, -60.0f});
        rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks_; });

        engine::GameObject* camera = scene.CreateGameObject("Camera");
        // Taps on world objects need this tag: the player finds the camera by it to turn a world
        // position into a screen point.
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>();
        engine::GameObject* box = scene.CreateGameObject("MiscShop");
        box->transform()->SetPosition({3.0f, 1.0f, 0.0f});
        // The centre is relative to the object, so the collider is centred half a unit above the
        // object's position, at (3, 1.5, 0).
        box->AddComponent<engine::BoxCollider>()->center = {0.0f, 0.5f, 0.0f};
        counter_ = box->AddComponent<TapCounter>();
    }

    // Runs frames as the window front end does: input first, then the frame.
    void Frames(ScriptPlayer& player, int count) {
        // The order matters: BeginFrame has to come before Feed, or it would start a new input
        // frame over what the script just wrote, and Step must follow Feed for the scene to see
        // it. If Feed throws, the exception leaves this loop before the frame is stepped.
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            player.Feed(runner_.scene());
            runner_.Step();
        }
    }

    ScriptPlayer Player(const char* script) {
        // The callbacks go by position: pause, quit, screenshot, resize. They write to this
        // fixture, so the player must not outlive it.
        return ScriptPlayer(ParseInputScript(script),
                            {[this](bool paused) { pauses_.push_back(paused); }, [this] { ++quits_; },
                             [this](const std::string& file) { shots_.push_back(file); },
                             [this](int width, int height) { sizes_.emplace_back(width, height); }});
    }

    engine::Runner runner_;
    int clicks_ = 0;
    // Points into the scene that Build fills; valid while that scene is loaded.
    TapCounter* counter_ = nullptr;
    std::vector<bool> pauses_;
    int quits_ = 0;
    std::vector<std::string> shots_;
    std::vector<std::pair<int, int>> sizes_;
};

TEST_F(ScriptPlayerTest, TapsReachTheButtonAndTheColliderThatTheyName) {
    // A tap takes two frames, a press and a release, so these four need eight. The first is 50
    // down, which is 720 - 50 = 670 up, inside the button's 620 to 700; the second is 120 up and
    // misses.
    ScriptPlayer player = Player("tap 100 50\ntap 100 600\ntap-ui upLevelBtn\ntap-object MiscShop");
    Frames(player, 2);
    EXPECT_EQ(clicks_, 1) << "window points count from the top-left corner";
    Frames(player, 2);
    EXPECT_EQ(clicks_, 1);
    Frames(player, 2);
    EXPECT_EQ(clicks_, 2);
    Frames(player, 2);
    EXPECT_EQ(counter_->taps, 1);
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayerTest, PointsScaleToDrawablePixels) {
    ScriptPlayer player = Player("tap 50 25");
    // The scale turns 50, 25 into pixel 100, 50, which lies on the button; unscaled, the point
    // would have to be read in a window twice as large.
    player.SetPointScale({2.0f, 2.0f});  // a high-DPI window of 640 x 360 points
    Frames(player, 2);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ScriptPlayerTest, ADragPressesMovesOverItsFramesAndReleases) {
    ScriptPlayer player = Player("drag 100 100 500 300 4\nscroll 2");
    std::vector<engine::Vector2> path;
    // Six frames for a drag of 4: the press in frame 0, moves in frames 1 to 4, the release in
    // frame 5.
    for (int frame = 0; frame < 6; ++frame) {
        engine::Input::BeginFrame();
        player.Feed(runner_.scene());
        if (frame == 0) {
            EXPECT_TRUE(engine::Input::pointerDown());
        } else if (frame < 5) {
            EXPECT_TRUE(engine::Input::pointerHeld());
        }
        path.push_back(engine::Input::pointerPosition());
        runner_.Step();
    }
    // Step leaves the input flags alone, so the release from the last frame can still be read
    // here.
    EXPECT_TRUE(engine::Input::pointerUp());
    // Input counts y from the bottom, so the start's 100 down becomes 720 - 100 = 620.
    EXPECT_EQ(path.front(), (engine::Vector2{100.0f, 620.0f}));
    // Two of four moves done, so halfway: x 100 + 400 / 2 = 300, y 620 - 200 / 2 = 520.
    EXPECT_EQ(path[2], (engine::Vector2{300.0f, 520.0f}));
    EXPECT_EQ(path[4], (engine::Vector2{500.0f, 420.0f}));
    Frames(player, 1);
    EXPECT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), 2.0f);
    Frames(player, 1);
    // Wheel steps last one frame and must not go on scrolling.
    EXPECT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(ScriptPlayerTest, WaitsPausesShotsResizesAndQuit) {
    ScriptPlayer player = Player("pause\nwait 2\nresume\nscreenshot a.png\nkey F3\nresize 720 1280\nquit");
    Frames(player, 1);
    EXPECT_EQ(pauses_, std::vector<bool>{true});
    // The wait still holds after three frames, so the screenshot has not been asked for.
    Frames(player, 2);
    EXPECT_TRUE(shots_.empty());
    // Fed by hand without a Step, so the checks see what this one Feed did: the resume, the
    // screenshot and the key press all fall in the same frame.
    engine::Input::BeginFrame();
    player.Feed(runner_.scene());
    EXPECT_EQ(pauses_, (std::vector<bool>{true, false}));
    EXPECT_EQ(shots_, std::vector<std::string>{"a.png"});
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::F3));
    Frames(player, 1);
    EXPECT_EQ(sizes_, (std::vector<std::pair<int, int>>{{720, 1280}}));
    // The quit waits for the frame after the resize, so a frame runs between the two.
    EXPECT_EQ(quits_, 0);
    Frames(player, 1);
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayerTest, WaitForGoesOnOnceTheObjectIsActiveAndStopsTheScriptWhenItNeverIs) {
    // The pointer is taken while the shop is active, and kept to switch it back on later.
    engine::GameObject* shop = runner_.scene()->Find("MiscShop");
    shop->SetActive(false);
    ScriptPlayer player = Player("wait-for MiscShop 5\ntap-object MiscShop\nwait-for Nowhere 2");
    // Three frames are within the limit of 5, so the script keeps waiting and neither taps nor
    // throws.
    Frames(player, 3);
    EXPECT_EQ(counter_->taps, 0);
    shop->SetActive(true);
    // Enough for the wait to see the shop and for the tap's press and release.
    Frames(player, 3);
    EXPECT_EQ(counter_->taps, 1);
    try {
        Frames(player, 3);
        FAIL();
    } catch (const InputScriptError& error) {
        EXPECT_STREQ(error.what(), "line 3: no active object was named \"Nowhere\" within 2 frames");
    }
    // The limit is required and must be at least 1, so a script cannot wait for ever.
    EXPECT_THROW(ParseInputScript("wait-for MiscShop"), InputScriptError);
    EXPECT_THROW(ParseInputScript("wait-for MiscShop 0"), InputScriptError);
}

TEST_F(ScriptPlayerTest, ANameThatNoActiveObjectHasStopsTheScriptWithItsLine) {
    ScriptPlayer player = Player("wait 1\ntap-object Nowhere");
    // "wait 1" passes without an error: a missing name is found when its command is reached, not
    // when the script is parsed.
    Frames(player, 2);
    try {
        Frames(player, 1);
        FAIL();
    } catch (const InputScriptError& error) {
        EXPECT_STREQ(error.what(), "line 2: no active object is named \"Nowhere\"");
    }
    // The shop exists and is active, but it has no RectTransform, so it cannot be tapped as an
    // interface element.
    ScriptPlayer notElement = Player("tap-ui MiscShop");
    EXPECT_THROW(Frames(notElement, 1), InputScriptError);
    // The camera keeps its tag, but an inactive one does not count.
    runner_.scene()->Find("Camera")->SetActive(false);
    ScriptPlayer noCamera = Player("tap-object MiscShop");
    try {
        Frames(noCamera, 1);
        FAIL();
    } catch (const InputScriptError& error) {
        EXPECT_STREQ(error.what(), "line 1: no camera is tagged MainCamera to find \"MiscShop\" on screen");
    }
}

TEST_F(ScriptPlayerTest, ATapByNameOffTheScreenStopsTheScript) {
    // At 300 units to the side and 10 in front of the camera, the shop is far outside the view.
    runner_.scene()->Find("MiscShop")->transform()->SetPosition({300.0f, 1.0f, 0.0f});
    ScriptPlayer player = Player("tap-object MiscShop");
    try {
        Frames(player, 1);
        FAIL();
    } catch (const InputScriptError& error) {
        // The message goes on with the computed point, so only its start is compared.
        EXPECT_THAT(error.what(),
                    ::testing::StartsWith("line 1: \"MiscShop\" is off the screen, at screen point ("));
    }
    // The error comes instead of the press, so nothing was tapped.
    EXPECT_EQ(counter_->taps, 0);
}

}  // namespace
}  // namespace harbour::app
