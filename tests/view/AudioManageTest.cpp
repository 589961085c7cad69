/*
 * Checks which clips AudioManage starts on its audio source, and in what manner. Music replaces
 * the source's clip and loops; effects are one-shots laid over it that leave the clip alone. The
 * source lists the starts of the current frame only, so the tests on later sounds first call
 * NextFrame to keep the opening music out of the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "view/AudioManage.h"

namespace harbour {
namespace {

using Starts = std::vector<std::string>;

// The sound player on its audio source, started by the scene's first frame.
class AudioManageTest : public ::testing::Test {
protected:
    AudioManageTest() {
        // The engine clock is global, so it is set back for every test.
        engine::Time::Reset();
        scene.Build([this](engine::Scene& s) {
            engine::GameObject* object = s.CreateGameObject("Sound");
            source = object->AddComponent<engine::AudioSource>();
            audio = object->AddComponent<AudioManage>();
            // The source is assigned before the first Step, since that step starts the component
            // and with it the music.
            audio->audioSource = source;
        });
        scene.Step(0.1f);
    }

    // Clips started in this frame, one-shots marked with a leading "+".
    Starts Started() const {
        Starts clips;
        for (const engine::AudioSource::Start& start : source->startedThisFrame())
            clips.push_back((start.oneShot ? "+" : "") + start.clip);
        return clips;
    }
    void NextFrame() { scene.Step(0.1f); }

    engine::Scene scene{"test"};
    engine::AudioSource* source = nullptr;
    AudioManage* audio = nullptr;
};

TEST_F(AudioManageTest, SceneStartsTheNormalMusicLooping) {
    // There is no NextFrame here: the music began in the constructor's step, which is still the
    // current frame.
    EXPECT_EQ(Started(), Starts{"bgm"});
    EXPECT_EQ(source->clip, "bgm");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
}

TEST_F(AudioManageTest, EachTypePlaysItsOwnClipOnceOverTheMusic) {
    NextFrame();
    struct Case {
        AudioType type;
        const char* clip;
    };
    const Case cases[] = {
        {AudioType::Cashregister1, "cashregister1"},
        {AudioType::Cashregister2, "cashregister2"},
        {AudioType::Cashregister3, "cashregister3"},
        {AudioType::Cashregister4, "cashregister4"},
        {AudioType::Train, "train"},
        {AudioType::Gold, "gold"},
        {AudioType::Build, "build"},
        {AudioType::Evolution, "evolution"},
        {AudioType::Upgrade, "upgrade"},
        {AudioType::Click, "click"},
        {AudioType::Close, "close"},
        {AudioType::Extension, "extension"},
    };
    Starts expected;
    for (const Case& c : cases) {
        audio->PlayAudio(c.type);
        expected.push_back(std::string("+") + c.clip);
    }
    // Sounds overlap: the same one twice in a frame plays twice; the music plays on.
    audio->PlayAudio(AudioType::Gold);
    expected.emplace_back("+gold");
    // The order of the starts counts too, and with no step between the calls they all fall in one
    // frame.
    EXPECT_EQ(Started(), expected);
    EXPECT_EQ(source->clip, "bgm");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioManageTest, ValuesOutsideTheTypesAreSilent) {
    NextFrame();
    // The table above lists twelve types, so -1 and 12 lie just outside a range counted from 0.
    for (int value : {-1, 12, 1000}) audio->PlayAudio(static_cast<AudioType>(value));
    EXPECT_EQ(Started(), Starts{});
}

TEST_F(AudioManageTest, QuickServiceMusicSwitchesBothWaysFromTheStart) {
    NextFrame();
    audio->PlayQuickBgm();
    EXPECT_EQ(source->clip, "bgm1");
    audio->PlayAudio(AudioType::Click);
    EXPECT_EQ(Started(), (Starts{"bgm1", "+click"}));
    NextFrame();
    audio->PlayNormalBgm();
    audio->PlayNormalBgm();
    // The second request for the same music starts the clip again instead of being ignored.
    EXPECT_EQ(Started(), (Starts{"bgm", "bgm"}));
    EXPECT_EQ(source->clip, "bgm");
    EXPECT_TRUE(source->loop);
}

}  // namespace
}  // namespace harbour
