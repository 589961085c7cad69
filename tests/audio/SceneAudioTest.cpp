/*
 * Checks how sound sources in a scene become tracks and one-shots in a mixer. The fixture builds a
 * scene with a single looping source; a test steps the scene, changes the source, syncs the scene
 * into the mixer and compares a rendered sample with the sum of known clip levels. A start made
 * between the step and the sync is what that sync hands over, so the order of these calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/SceneAudio.h"
#include "audio/TestClips.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::audio {
namespace {

// Samples in one full cross-fade plus 100 spare, so the last sample of Level(kFade) lies past the
// end of the fade.
constexpr auto kFade = static_cast<std::size_t>(Mixer::kCrossFadeSeconds * AudioClip::kSampleRate) + 100;

// A scene with one sound player, synced into a mixer after each frame like the front end does.
class SceneAudioTest : public ::testing::Test {
protected:
    SceneAudioTest() {
        engine::Time::Reset();
        player = scene.CreateGameObject("sound");
        source = player->AddComponent<engine::AudioSource>();
        source->clip = "high";
        source->loop = true;
    }

    // Ends the frame and hands it to the mixer.
    void Frame() { sources.Sync(scene, mixer); }
    void NextFrame() { scene.Step(0.1f); }
    // Renders the given number of samples and returns the last. Each call moves the mixer on, so
    // two calls in a row read consecutive stretches. Zero is not allowed, because back() needs a
    // non-empty buffer.
    float Level(std::size_t after = 1) {
        std::vector<float> out(after);
        mixer.Render(out);
        return out.back();
    }

    // Declared before mixer, which is built from it: members are initialised in the order of their
    // declaration.
    const ClipLibrary clips = test::TestClips();
    Mixer mixer{clips};
    SceneAudio sources;
    engine::Scene scene{"test"};
    engine::GameObject* player;
    engine::AudioSource* source;
};

TEST_F(SceneAudioTest, PlayStartsTheTrackAndOneShotsPlayOncePerStart) {
    NextFrame();
    source->Play();
    source->PlayOneShot("tick", 2.0f);
    Frame();
    // The high track gives 0.6 and the tick 0.01 at volume 2, so 0.6 + 0.02 = 0.62.
    EXPECT_NEAR(Level(), 0.62f, 1e-5f);
    // Later frames keep the track without starting it or the one-shot again.
    NextFrame();
    Frame();
    NextFrame();
    Frame();
    // A second tick on top of the first would lift this to 0.64.
    EXPECT_NEAR(Level(), 0.62f, 1e-5f);
    EXPECT_TRUE(mixer.HasTrack(source));
}

TEST_F(SceneAudioTest, OneClipStartedSeveralTimesInAFramePlaysOnce) {
    NextFrame();
    source->PlayOneShot("tick");
    Frame();
    const float once = Level();
    // A separate mixer and sync start from nothing, so the tick still sounding in the fixture's
    // mixer adds nothing here. Ten stacked ticks would be ten times as loud as one.
    Mixer other{clips};
    SceneAudio otherSources;
    NextFrame();
    for (int press = 0; press < 10; ++press) source->PlayOneShot("tick");
    otherSources.Sync(scene, other);
    std::vector<float> out(1);
    other.Render(out);
    EXPECT_NEAR(out.back(), once, 1e-6f);
}

TEST_F(SceneAudioTest, SwitchingTheClipCrossFadesAndVolumeFollowsTheSource) {
    NextFrame();
    source->Play();
    Frame();
    NextFrame();
    source->clip = "low";
    source->Play();
    Frame();
    // The first sample of the fade is still close to the 0.6 of high, hence the wider tolerance.
    // After the fade only the 0.2 of low is left, and half volume makes that 0.1.
    EXPECT_NEAR(Level(), 0.6f, 1e-3f);
    EXPECT_NEAR(Level(kFade), 0.2f, 1e-5f);
    NextFrame();
    source->volume = 0.5f;
    Frame();
    EXPECT_NEAR(Level(), 0.1f, 1e-5f);
}

TEST_F(SceneAudioTest, StopHideAndDestroyEndTheTrack) {
    struct Case {
        const char* name;
        void (*end)(engine::Scene&, engine::GameObject&, engine::AudioSource&);
    };
    const Case cases[] = {
        {"stop", [](engine::Scene&, engine::GameObject&, engine::AudioSource& s) { s.Stop(); }},
        {"hide", [](engine::Scene&, engine::GameObject& o, engine::AudioSource&) { o.SetActive(false); }},
        {"destroy",
         [](engine::Scene& scene, engine::GameObject& o, engine::AudioSource&) { scene.Destroy(&o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own object in the shared scene and mixer. The fixture's own source
        // never starts in this test, so silence at the end means that this case's track is gone.
        engine::GameObject* object = scene.CreateGameObject(c.name);
        auto* player2 = object->AddComponent<engine::AudioSource>();
        player2->clip = "high";
        player2->loop = true;
        NextFrame();
        player2->Play();
        Frame();
        EXPECT_TRUE(mixer.HasTrack(player2));
        NextFrame();
        c.end(scene, *object, *player2);
        NextFrame();
        Frame();
        EXPECT_FALSE(mixer.HasTrack(player2));
        EXPECT_EQ(Level(kFade), 0.0f);
    }
}

TEST_F(SceneAudioTest, LoopingClipPlayingWithoutATrackStartsOver) {
    // Play before the first frame: its start is not in any frame's list.
    source->Play();
    NextFrame();
    Frame();
    EXPECT_NEAR(Level(), 0.6f, 1e-5f);

    // Shown again after being hidden, the music comes back.
    player->SetActive(false);
    NextFrame();
    Frame();
    EXPECT_EQ(Level(kFade), 0.0f);
    player->SetActive(true);
    NextFrame();
    Frame();
    EXPECT_NEAR(Level(), 0.6f, 1e-5f);
}

TEST_F(SceneAudioTest, ClipWithoutLoopIsNotStartedAgainAfterItEnds) {
    source->clip = "steps";
    source->loop = false;
    NextFrame();
    source->Play();
    Frame();
    EXPECT_NEAR(Level(3), 0.3f, 1e-5f);
    NextFrame();
    Frame();
    // The source still reports playing after the mixer has used up the three samples, so isPlaying
    // alone is no reason to start a clip that does not loop.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Level(), 0.0f);
}

}  // namespace
}  // namespace harbour::audio
