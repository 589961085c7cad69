/*
 * Drives a Runner through scene loading, stepping, pausing and failure, and checks the order in
 * which components hear of it. Scene builders registered in SetUp create Marker components, which
 * append their callbacks to one shared list that the tests compare. A load asked for outside a
 * frame takes effect at once, while one asked for from a callback waits for the frame to end.
 * Frames last 0.5 s.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Runner.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

// Shared at file level because the builders create the Markers, so a test holds no pointer to
// them. SetUp clears it, since entries from an earlier test would break the exact comparisons.
std::vector<std::string> calls;

class Marker : public Behaviour {
public:
    void Start() override { calls.push_back(scene().name() + ".Start"); }
    void OnDisable() override { calls.push_back(scene().name() + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(scene().name() + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

// Loads "Town" from its Start, as a boot scene does.
class Boot : public Behaviour {
public:
    void Start() override {
        scene().LoadScene("Town");
        calls.push_back("asked");
    }
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        runner.RegisterScene("Boot", [](Scene& scene) {
            GameObject* object = scene.CreateGameObject("boot");
            // Marker goes in before Boot, which is why "Boot.Start" is expected ahead of "asked".
            object->AddComponent<Marker>();
            object->AddComponent<Boot>();
        });
        runner.RegisterScene("Town",
                             [](Scene& scene) { scene.CreateGameObject("town")->AddComponent<Marker>(); });
    }

    Runner runner{0.5f};
};

TEST_F(RunnerTest, SceneLoadedFromACallbackReplacesTheOldOneAtTheFrameEnd) {
    runner.LoadScene("Boot");
    ASSERT_NE(runner.scene(), nullptr);
    // "asked" comes before "Boot.OnDisable" in the list, which proves that LoadScene returned to
    // its caller while the old scene was still alive.
    runner.Step();
    // The boot scene finished its frame, then left; the town starts in the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"Boot.Start", "asked", "Boot.OnDisable", "Boot.OnDestroy"}));
    EXPECT_EQ(runner.scene()->name(), "Town");
    EXPECT_NE(runner.scene()->Find("town"), nullptr);
    runner.Step();
    EXPECT_EQ(calls.back(), "Town.Start");
    // Engine time runs on across scenes.
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(RunnerTest, BuilderAskingForAnotherSceneIsServedAfterIt) {
    runner.RegisterScene("Redirect", [](Scene& scene) {
        scene.CreateGameObject("redirect")->AddComponent<Marker>();
        scene.LoadScene("Town");
    });
    runner.LoadScene("Redirect");
    EXPECT_EQ(runner.scene()->name(), "Town");
    // The redirecting scene is taken down before any frame, so its Marker is disabled and
    // destroyed without ever having started. Town has not started either, as no Step has run.
    EXPECT_EQ(calls, (std::vector<std::string>{"Redirect.OnDisable", "Redirect.OnDestroy"}));
}

TEST_F(RunnerTest, PauseAndResumeReachTheScene) {
    runner.LoadScene("Town");
    runner.Pause(true);
    runner.Pause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(RunnerTest, UnknownSceneIsRefusedByName) {
    try {
        runner.LoadScene("Nowhere");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unknown scene \"Nowhere\"");
    }
    EXPECT_EQ(runner.scene(), nullptr);
    // A scene that no runner owns has nowhere to pass the request, so it throws instead of
    // ignoring it.
    EXPECT_THROW(Scene("alone").LoadScene("Town"), std::logic_error);
}

TEST_F(RunnerTest, FailingSceneBuilderIsLoggedAndFramesGoOn) {
    LogCapture log;
    runner.RegisterScene("Broken", [](Scene& scene) {
        scene.CreateGameObject("built")->AddComponent<Marker>();
        throw std::runtime_error("layout file damaged");
    });
    // The builder's exception must not escape from here; it becomes one log line naming the scene,
    // and the half-built scene stays current.
    runner.LoadScene("Broken");
    EXPECT_EQ(
        log.lines(),
        (std::vector<std::string>{"error exception in scene build of \"Broken\": layout file damaged"}));
    // What was built before the failure still wakes and runs.
    runner.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Broken.Start"}));
}

TEST_F(RunnerTest, RunForStepsFixedFrames) {
    runner.LoadScene("Town");
    runner.RunFor(3);
    // 3 s at 0.5 s a frame makes 6 frames. A frame length of zero could never add up to a
    // duration, so the constructor refuses it.
    EXPECT_EQ(Time::frameCount(), 6);
    EXPECT_THROW(Runner(0), std::invalid_argument);
}

}  // namespace
}  // namespace harbour::engine
