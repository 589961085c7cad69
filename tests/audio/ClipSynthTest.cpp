/*
 * Checks the synthesized clips as plain sample data: that each name the sound player uses has a
 * clip, and that lengths, levels, endings and loop joints are acceptable. The library is
 * synthesized once for the whole suite and then only read, so the tests share it and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/ClipSynth.h"
#include "view/AudioManage.h"

namespace harbour::audio {
namespace {

class ClipSynthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { clips = new ClipLibrary(SynthesizeClips()); }
    static void TearDownTestSuite() {
        delete clips;
        clips = nullptr;
    }
    // Returns a reference even when the name is unknown: the failure is recorded and an empty clip
    // stands in, static so that the reference outlives the call. Callers must therefore cope with
    // a clip that has no samples.
    static const AudioClip& Clip(const std::string& name) {
        const AudioClip* clip = clips->Find(name);
        EXPECT_NE(clip, nullptr) << name;
        static const AudioClip kNone;
        return clip != nullptr ? *clip : kNone;
    }

    static inline ClipLibrary* clips = nullptr;
};

TEST_F(ClipSynthTest, EveryClipOfTheSoundPlayerHasASound) {
    const AudioManage player;
    for (const std::string* name :
         {&player.cashregister1, &player.cashregister2, &player.cashregister3, &player.cashregister4,
          &player.train, &player.gold, &player.build, &player.evolution, &player.upgrade, &player.click,
          &player.close, &player.extension, &player.bgm, &player.bgm1}) {
        EXPECT_NE(clips->Find(*name), nullptr) << *name;
    }
    // With the 14 names above all found, an extra clip that the player does not name would fail
    // here.
    EXPECT_EQ(clips->clips().size(), 14u);
}

TEST_F(ClipSynthTest, ClipsAreAudibleInRangeAndOfSensibleLength) {
    struct Case {
        const char* name;
        float minSeconds;
        float maxSeconds;
    };
    const Case cases[] = {
        {"cashregister1", 0.3f, 2},
        {"cashregister2", 0.3f, 2},
        {"cashregister3", 0.3f, 2},
        {"cashregister4", 0.3f, 2},
        {"train", 0.8f, 3},
        {"gold", 0.3f, 2},
        {"build", 0.2f, 2},
        {"evolution", 0.5f, 3},
        {"upgrade", 0.3f, 2},
        {"click", 0.02f, 0.2f},
        {"close", 0.02f, 0.2f},
        {"extension", 0.3f, 2},
        {"bgm", 8, 60},
        {"bgm1", 8, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClip& clip = Clip(c.name);
        EXPECT_GE(clip.seconds(), c.minSeconds);
        EXPECT_LE(clip.seconds(), c.maxSeconds);
        double energy = 0;
        float peak = 0;
        for (float sample : clip.samples) {
            // This must come before std::max, which keeps the old peak when compared with NaN and
            // would hide a broken sample.
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::abs(sample));
            energy += double{sample} * sample;
        }
        EXPECT_LE(peak, 1.0f);
        // Root mean square, so a single loud sample cannot pass for sound: a steady sine with peak
        // 0.03 gives about 0.021 and just passes. The max avoids dividing by zero for an empty
        // clip.
        EXPECT_GT(std::sqrt(energy / std::max<std::size_t>(1, clip.samples.size())), 0.02);
    }
}

TEST_F(ClipSynthTest, OneShotsEndInSilence) {
    for (const auto& [name, clip] : clips->clips()) {
        // The loops run on into their own start, so they need not fade to zero.
        if (name.starts_with("bgm")) continue;
        ASSERT_FALSE(clip.samples.empty()) << name;
        EXPECT_LT(std::abs(clip.samples.back()), 1e-3f) << name;
    }
}

// A loop wraps its last notes' tails around to its start: the step from the last sample to
// the first is no bigger than the steps inside the music.
TEST_F(ClipSynthTest, MusicLoopsWithoutASeam) {
    for (const char* name : {"bgm", "bgm1"}) {
        SCOPED_TRACE(name);
        const std::vector<float>& samples = Clip(name).samples;
        ASSERT_GT(samples.size(), 1u);
        double steps = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) steps += std::abs(samples[i] - samples[i - 1]);
        const double meanStep = steps / static_cast<double>(samples.size() - 1);
        // With a mean step of 0.01, for example, the jump at the joint must stay below 0.02.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 2 * meanStep);
    }
}

}  // namespace
}  // namespace harbour::audio
