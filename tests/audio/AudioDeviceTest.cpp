/*
 * Checks that an audio device opens, plays a scene's sounds, closes and reopens, and that a game
 * without one carries on. Each test picks an SDL driver through the environment before Open and
 * builds a scene with one AudioSource. Requests made on the source reach the device through
 * Update, and captured log lines show whether anything failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "audio/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::audio {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Chooses SDL's audio driver for one test and restores the environment afterwards.
class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest() {
        // The text is copied because a later setenv may invalidate the pointer from getenv. A null
        // result leaves saved_ empty.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) saved_ = driver;
    }
    ~AudioDeviceTest() override {
        if (saved_) {
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        } else {
            // A variable that was not set before is removed, since setting it to an empty text
            // would be a different state.
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    static void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

private:
    std::optional<std::string> saved_;
};

TEST_F(AudioDeviceTest, OpensTheDummyDriverAndPlaysASceneAcrossReopening) {
    UseDriver("dummy");
    engine::Time::Reset();
    engine::Scene scene("test");
    auto* source = scene.CreateGameObject("sound")->AddComponent<engine::AudioSource>();
    source->clip = "bgm";
    source->loop = true;

    engine::LogCapture log;
    AudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(device.Open());
    device.SetMasterVolume(0.5f);
    EXPECT_EQ(device.masterVolume(), 0.5f);
    // Step comes first, so that both requests belong to the frame that Update then hands over.
    for (int frame = 0; frame < 3; ++frame) {
        scene.Step(0.1f);
        source->Play();
        source->PlayOneShot("click");
        device.Update(scene);
    }
    device.Close();
    EXPECT_FALSE(device.isOpen());
    device.Update(scene);
    EXPECT_TRUE(device.Open());
    // Every clip the scene named had a sound, and nothing was reported as missing.
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("no sound"))));
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("running silent"))));
}

TEST_F(AudioDeviceTest, FailingToOpenReportsSilentFallbackOnce) {
    UseDriver("no-such-driver");
    engine::Time::Reset();
    engine::Scene scene("test");
    auto* source = scene.CreateGameObject("sound")->AddComponent<engine::AudioSource>();
    source->clip = "bgm";

    engine::LogCapture log;
    AudioDevice device;
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.isOpen());
    // The game goes on: frames and volume changes without a device do nothing.
    scene.Step(0.1f);
    source->Play();
    device.Update(scene);
    device.SetMasterVolume(0.2f);
    device.Close();
    const auto lines = log.lines();
    // The count also covers the calls after the failed Open, none of which may log again. ASSERT
    // keeps lines[0] from being read on an empty list.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("warning no audio device, running silent"));
}

}  // namespace
}  // namespace harbour::audio
