/*
 * Steps a scene by hand and checks how particle runs, audio starts, GUI labels and animator states
 * change from frame to frame. Each test sets up a component or label, advances the scene, then
 * reads the state back or counts callbacks. Time scale and labels are static state shared between
 * tests, so they are reset before use, while the scene belongs to the fixture and is new for each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Gui.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

class PlaybackTest : public ::testing::Test {
protected:
    // Two tests leave a changed time scale behind, so without this reset a later test could run at
    // half speed or stand still.
    PlaybackTest() { Time::Reset(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) scene.Step(0.1f);
    }
    Scene scene{"test"};
};

TEST_F(PlaybackTest, SingleRunStopsOnceAndReports) {
    GameObject* burst = scene.CreateGameObject("burst");
    // Hidden before the component is added, so the run cannot begin until the object is shown.
    burst->SetActive(false);
    auto* particles = burst->AddComponent<ParticleSystem>();
    // The run ends at 0.45 + 0.3 = 0.75 s, between two steps: still playing at 0.7, over at 0.8.
    // Float rounding in the summed steps therefore cannot change the result.
    particles->duration = 0.45f;
    particles->startLifetime = 0.3f;
    int stops = 0;
    particles->onStopped.Add([&stops] { ++stops; });
    EXPECT_FALSE(particles->isPlaying());

    // Showing plays it; it stops by itself after duration plus lifetime.
    burst->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    Steps(7);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_NEAR(particles->time(), 0.7f, 1e-4f);
    Steps(1);
    EXPECT_FALSE(particles->isPlaying());
    // Further steps after the end must not report the stop a second time.
    Steps(5);
    EXPECT_EQ(stops, 1);

    // Hiding mid-run clears it silently; showing again starts from the beginning.
    burst->SetActive(false);
    burst->SetActive(true);
    Steps(3);
    burst->SetActive(false);
    EXPECT_FALSE(particles->isPlaying());
    burst->SetActive(true);
    // Read before any step, so the 0.3 s of the hidden run must already be gone.
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);
    EXPECT_EQ(stops, 1);

    // Play does not restart a run in progress; Stop ends it and reports.
    Steps(2);
    particles->Play();
    EXPECT_NEAR(particles->time(), 0.2f, 1e-4f);
    particles->Stop();
    // The second Stop finds nothing running and reports nothing, so the count goes from 1 to 2,
    // not 3.
    particles->Stop();
    EXPECT_EQ(stops, 2);
}

TEST_F(PlaybackTest, LoopPlaysUntilStoppedAndFrozenTimeHoldsIt) {
    GameObject* smoke = scene.CreateGameObject("smoke");
    auto* particles = smoke->AddComponent<ParticleSystem>();
    particles->loop = true;
    particles->duration = 0.25f;
    int stops = 0;
    particles->onStopped.Add([&stops] { ++stops; });
    // Three seconds cover twelve durations of 0.25 s, so the time has to wrap to stay below the
    // duration.
    Steps(30);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_LT(particles->time(), 0.25f);
    EXPECT_EQ(stops, 0);

    // With scale 0 a step of 0.1 s advances the particles by 0.
    Time::SetTimeScale(0);
    const float held = particles->time();
    Steps(5);
    EXPECT_FLOAT_EQ(particles->time(), held);
}

TEST_F(PlaybackTest, AudioStartsAreListedForTheirFrameOnly) {
    auto* audio = scene.CreateGameObject("sound")->AddComponent<AudioSource>();
    audio->clip = "bgm";
    audio->volume = 0.5f;
    scene.Step(0.1f);
    audio->Play();
    audio->PlayOneShot("click");
    // The second argument scales the source's volume: 0.5 * 2.0 gives 1.0, while the call without
    // it stays at 0.5.
    audio->PlayOneShot("click", 2.0f);
    // An empty clip name starts nothing, hence three entries from four calls.
    audio->PlayOneShot("");
    const auto started = audio->startedThisFrame();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].clip, "bgm");
    EXPECT_FALSE(started[0].oneShot);
    EXPECT_EQ(started[1].clip, "click");
    EXPECT_TRUE(started[1].oneShot);
    EXPECT_FLOAT_EQ(started[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(started[2].volume, 1.0f);
    EXPECT_TRUE(audio->isPlaying());

    // The next frame begins empty, and its own starts do not bring back the old ones.
    scene.Step(0.1f);
    EXPECT_TRUE(audio->startedThisFrame().empty());
    audio->PlayOneShot("gold");
    ASSERT_EQ(audio->startedThisFrame().size(), 1u);
    EXPECT_EQ(audio->startedThisFrame()[0].clip, "gold");
    audio->Stop();
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(PlaybackTest, LabelsLastTheFrameTheyWereMadeIn) {
    // The fixture resets only the time, so labels from elsewhere are cleared here.
    Gui::Reset();
    scene.Step(0.1f);
    Gui::Label({0, 50, 200, 200}, "FPS:15.00");
    Gui::Label({0, 80, 200, 200}, "second");
    ASSERT_EQ(Gui::labels().size(), 2u);
    EXPECT_EQ(Gui::labels()[0].text, "FPS:15.00");
    EXPECT_EQ(Gui::labels()[0].area, (Rect{0, 50, 200, 200}));
    scene.Step(0.1f);
    EXPECT_TRUE(Gui::labels().empty());
    Gui::Label({0, 50, 200, 200}, "FPS:60.00");
    ASSERT_EQ(Gui::labels().size(), 1u);
    EXPECT_EQ(Gui::labels()[0].text, "FPS:60.00");
}

TEST_F(PlaybackTest, AnimatorKeepsBoolsAndTheStatePlayed) {
    auto* animator = scene.CreateGameObject("model")->AddComponent<Animator>();
    // A bool that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    animator->SetBool("IsMoving", true);
    animator->SetBool("Other", false);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    animator->SetBool("IsMoving", false);
    EXPECT_FALSE(animator->GetBool("IsMoving"));

    std::vector<std::string> played;
    animator->onStatePlayed.Add([&played](const std::string& state) { played.push_back(state); });
    animator->Play("Show");
    Time::SetTimeScale(0.5f);
    // One second at scale 0.5 moves the state time by 0.5.
    scene.Step(1.0f);
    EXPECT_EQ(animator->currentState(), "Show");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    // Unlike a particle run, playing the current state again restarts its time and notifies again.
    animator->Play("Show");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    EXPECT_EQ(played, (std::vector<std::string>{"Show", "Show"}));
}

}  // namespace
}  // namespace harbour::engine
