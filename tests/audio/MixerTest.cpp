/*
 * Drives the mixer with clips of known samples and compares the rendered output with sums worked
 * out by hand. Tests start tracks or one-shots, then call Render, which moves every voice forward,
 * so the order and size of the Render calls decide which samples are heard next. Tracks are found
 * again by their owner's address, while one-shots have no handle and simply run out. Fades are
 * measured in samples derived from the mixer's own constants.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "audio/Mixer.h"
#include "audio/TestClips.h"
#include "engine/LogCapture.h"

namespace harbour::audio {
namespace {

using test::kSecond;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Fade lengths in samples, with any fraction cut off. Tests render a few samples more to be sure
// that the fade is over.
constexpr auto kCrossFade = static_cast<std::size_t>(Mixer::kCrossFadeSeconds * kSecond);
constexpr auto kStopFade = static_cast<std::size_t>(Mixer::kStopFadeSeconds * kSecond);

class MixerTest : public ::testing::Test {
protected:
    std::vector<float> Render(std::size_t count) {
        // The buffer starts at 99 so that a sample the mixer adds to or leaves alone, instead of
        // overwriting, shows up.
        std::vector<float> out(count, 99.0f);
        mixer.Render(out);
        return out;
    }

    const ClipLibrary clips = test::TestClips();
    // Declared after clips because it is constructed from them, and members are initialised in the
    // order of declaration.
    Mixer mixer{clips};
    // Two owners of tracks.
    int music = 0;
    // Only the addresses of the two ints are used, as keys for the tracks; their values play no
    // part.
    int other = 0;
};

// Compares element by element with room for float rounding, and fails as well if the lengths
// differ.
auto Near(const std::vector<float>& expected) {
    return Pointwise(FloatNear(1e-5f), expected);
}

TEST_F(MixerTest, OneShotsOverlapWithTheirVolumesAndEndOnce) {
    mixer.PlayOneShot("steps", 1.0f);
    mixer.PlayOneShot("pair", 2.0f);
    // 0.1 + 2 * 0.05 = 0.2, then 0.2 + 2 * 0.05 = 0.3. One sample of "steps" is left for the next
    // buffer.
    EXPECT_THAT(Render(2), Near(std::vector<float>{0.2f, 0.3f}));
    // A one-shot goes on across buffers, ends, and the buffer's rest is silence.
    mixer.PlayOneShot("pair", 1.0f);
    EXPECT_THAT(Render(4), Near(std::vector<float>{0.35f, 0.05f, 0, 0}));
    EXPECT_THAT(Render(3), ElementsAre(0, 0, 0));
}

TEST_F(MixerTest, LoopingTrackWrapsAcrossBuffersAndOneShotsSitOnTop) {
    mixer.PlayTrack(&music, "steps", 1.0f, true);
    mixer.PlayOneShot("pair", 1.0f);
    // The loop gives 0.1, 0.2, 0.3, 0.1 and "pair" adds 0.05 to the first two. The next buffer
    // goes on at 0.2, so the position is kept between calls.
    EXPECT_THAT(Render(4), Near(std::vector<float>{0.15f, 0.25f, 0.3f, 0.1f}));
    EXPECT_THAT(Render(4), Near(std::vector<float>{0.2f, 0.3f, 0.1f, 0.2f}));
    EXPECT_TRUE(mixer.HasTrack(&music));
    EXPECT_FALSE(mixer.HasTrack(&other));
}

TEST_F(MixerTest, TrackWithoutLoopEndsAtItsClipsEnd) {
    mixer.PlayTrack(&music, "steps", 0.5f, false);
    EXPECT_THAT(Render(2), Near(std::vector<float>{0.05f, 0.1f}));
    EXPECT_TRUE(mixer.HasTrack(&music));
    // The last sample is 0.3 * 0.5 = 0.15. Reaching the end inside a buffer also removes the
    // track, which is why HasTrack changes without a StopTrack.
    EXPECT_THAT(Render(3), Near(std::vector<float>{0.15f, 0, 0}));
    EXPECT_FALSE(mixer.HasTrack(&music));
}

TEST_F(MixerTest, RestartingATrackCrossFadesToTheNewClipFromItsBeginning) {
    // Nothing sounded before, so the first clip starts at full level.
    mixer.PlayTrack(&music, "low", 1.0f, true);
    EXPECT_THAT(Render(1), Near(std::vector<float>{0.2f}));
    Render(1000);

    mixer.PlayTrack(&music, "ramp", 1.0f, true);
    const std::vector<float> out = Render(kCrossFade + 100);
    // The first sample is still all old clip: the fade begins at 0.2 and the ramp itself at 0.
    EXPECT_NEAR(out[0], 0.2f, 1e-3f);
    const auto ramp = [](std::size_t i) { return 0.5f * static_cast<float>(i) / kSecond; };
    // Halfway through, both clips count half: 0.5 * 0.2 = 0.1 from "low" plus half of the ramp's
    // value at that sample.
    EXPECT_NEAR(out[kCrossFade / 2], 0.1f + 0.5f * ramp(kCrossFade / 2), 1e-3f);
    // After the fade only the new clip sounds, counted from its first sample.
    for (std::size_t i = kCrossFade; i < out.size(); ++i) ASSERT_NEAR(out[i], ramp(i), 1e-4f) << i;

    // The same clip again restarts it as well.
    mixer.PlayTrack(&music, "ramp", 1.0f, true);
    // The expected value counts from zero again, so a track that merely went on playing would be
    // too high here.
    const std::vector<float> again = Render(kCrossFade + 10);
    EXPECT_NEAR(again.back(), ramp(kCrossFade + 9), 1e-4f);
}

TEST_F(MixerTest, StoppedTrackFadesOutQuicklyWithoutAClick) {
    mixer.PlayTrack(&music, "high", 1.0f, true);
    mixer.PlayTrack(&other, "tick", 1.0f, true);
    Render(100);
    mixer.StopTrack(&music);
    // The owner loses the track at once, although its sound still has the stop fade to run.
    EXPECT_FALSE(mixer.HasTrack(&music));
    const std::vector<float> out = Render(kStopFade + 10);
    EXPECT_NEAR(out[0], 0.61f, 1e-3f);
    // Sorted when read backwards means that the output never rises while fading from 0.6 + 0.01 to
    // 0.01.
    EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend()));
    EXPECT_NEAR(out.back(), 0.01f, 1e-5f);
    // The other owner's track plays on.
    EXPECT_TRUE(mixer.HasTrack(&other));
}

TEST_F(MixerTest, TrackVolumeAndMasterVolumeScaleTheMix) {
    mixer.PlayTrack(&music, "high", 1.0f, true);
    mixer.SetTrackVolume(&music, 0.5f);
    EXPECT_THAT(Render(1), Near(std::vector<float>{0.3f}));
    mixer.SetMasterVolume(0.5f);
    EXPECT_THAT(Render(1), Near(std::vector<float>{0.15f}));
    // The order matters: the last pass leaves the master volume at 0, which the silent render
    // below depends on.
    for (const auto& [volume, clamped] : {std::pair{2.0f, 1.0f}, {-1.0f, 0.0f}}) {
        mixer.SetMasterVolume(volume);
        EXPECT_EQ(mixer.masterVolume(), clamped);
    }
    EXPECT_THAT(Render(2), ElementsAre(0, 0));
}

TEST_F(MixerTest, MusicVolumeScalesTracksAndSoundVolumeScalesOneShots) {
    // A second mixer at default group levels supplies the reference, which is then halved to 0.05,
    // 0.1, 0.15, 0.05. The one-shot must add nothing to it.
    Mixer alone{clips};
    alone.PlayTrack(&music, "steps", 1.0f, true);
    std::vector<float> track(4);
    alone.Render(track);
    for (float& sample : track) sample *= 0.5f;

    mixer.SetGroupVolumes(0.5f, 0.0f);
    mixer.PlayTrack(&music, "steps", 1.0f, true);
    mixer.PlayOneShot("pair", 1.0f);
    EXPECT_THAT(Render(4), Near(track));
    // Out-of-range levels are clamped: the music muted, the sounds at full level.
    mixer.SetGroupVolumes(-1.0f, 7.0f);
    mixer.StopTrack(&music);
    // Lets the stopped track's fade run out, so that only the new one-shot is in the next buffer.
    Render(static_cast<std::size_t>(kStopFade) + 1);
    mixer.PlayOneShot("pair", 1.0f);
    EXPECT_THAT(Render(2), Near(std::vector<float>{0.05f, 0.05f}));
}

TEST_F(MixerTest, LoudSumsAreLimitedSmoothlyAndKeepTheirOrder) {
    std::vector<float> levels;
    // Every pass adds a voice while the earlier ones go on, as "high" lasts a full second. Two
    // voices sum to 1.2, yet the output must lie above 0.8 and not above 1.
    for (int voices = 1; voices <= 32; ++voices) {
        mixer.PlayOneShot("high", 1.0f);
        const float level = Render(1).front();
        EXPECT_LE(level, 1.0f);
        if (!levels.empty()) {
            EXPECT_GE(level, levels.back());
        }
        levels.push_back(level);
    }
    // Quiet sums pass unchanged.
    EXPECT_FLOAT_EQ(levels[0], 0.6f);
    EXPECT_GT(levels[1], 0.8f);
}

TEST_F(MixerTest, FullMixerDropsTheOldestOneShotButNeverACurrentTrack) {
    mixer.PlayTrack(&music, "high", 0.5f, true);
    mixer.PlayOneShot("low", 1.0f);
    // With the track and "low" already there, the last two of these starts exceed the limit: the
    // first pushes out "low", the second the oldest tick.
    for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) mixer.PlayOneShot("tick", 1.0f);
    // The track (0.3) and kMaxVoices - 1 ticks; the older one-shot made room.
    EXPECT_NEAR(Render(1).front(), 0.3f + 0.01f * (Mixer::kMaxVoices - 1), 1e-5f);
}

TEST_F(MixerTest, UnknownClipPlaysNothingAndIsLoggedOnce) {
    engine::LogCapture log;
    mixer.PlayTrack(&music, "high", 1.0f, true);
    Render(10);
    mixer.PlayOneShot("nothing", 1.0f);
    mixer.PlayOneShot("nothing", 1.0f);
    // Switching the track to a clip without sound still ends the old one.
    mixer.PlayTrack(&music, "nothing", 1.0f, true);
    EXPECT_FALSE(mixer.HasTrack(&music));
    EXPECT_EQ(Render(kCrossFade + 100).back(), 0.0f);
    const auto lines = log.lines();
    // Three requests named the clip, two one-shots and one track, but they share one log line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "warning no sound for the audio clip \"nothing\""), 1);
}

}  // namespace
}  // namespace harbour::audio
