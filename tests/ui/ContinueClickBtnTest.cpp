/*
 * Drives a hold-to-repeat button with a simulated pointer and checks when it clicks. The fixture
 * builds a scene with one button on a canvas, and the button's click handler records the game time
 * of each click. Press, Release and Frames each open a new input frame before stepping the runner,
 * so one call to Press or Release is one frame of 1/60 s. Input and pointer dispatch are static
 * state, so they are reset both before and after a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "ui/ContinueClickBtn.h"

namespace harbour {
namespace {

using engine::Input;
using engine::Vector2;

// A 200 x 100 button in the middle of a 1280 x 720 screen, run at 60 frames a second.
class ContinueClickBtnTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    const Vector2 kOn{640.0f, 360.0f};
    const Vector2 kOff{20.0f, 20.0f};

    ContinueClickBtnTest() {
        Input::Reset();
        engine::PointerDispatcher::Reset();
        runner.RegisterScene("Test", [this](engine::Scene& scene) {
            engine::GameObject* root = scene.CreateGameObject<engine::RectTransform>("Canvas");
            root->AddComponent<engine::Canvas>();
            engine::GameObject* object =
                scene.CreateGameObject<engine::RectTransform>("Button", root->transform());
            // Centred on the screen, the button spans x 540 to 740 and y 310 to 410, so kOn hits
            // it and kOff misses it.
            static_cast<engine::RectTransform*>(object->transform())->sizeDelta = {200.0f, 100.0f};
            object->AddComponent<engine::Image>();
            button = object->AddComponent<ContinueClickBtn>();
            button->onClick.Add([this] { clicks.push_back(engine::Time::time()); });
        });
        runner.LoadScene("Test");
        // Longer than the button's starting interval of 0.5 s, so the first press of a test does
        // not fall inside that interval.
        Frames(60);  // a second of game time
    }
    ~ContinueClickBtnTest() override {
        Input::Reset();
        engine::PointerDispatcher::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            runner.Step();
        }
    }
    void Press(Vector2 at) {
        Input::BeginFrame();
        Input::PressPointer(at);
        runner.Step();
    }
    void Release(Vector2 at) {
        Input::BeginFrame();
        Input::ReleasePointer(at);
        runner.Step();
    }

    engine::Runner runner{kFrame};
    ContinueClickBtn* button = nullptr;
    // Game times rather than frame numbers, so the tests can compare the gaps with the intervals
    // directly.
    std::vector<float> clicks;
};

TEST_F(ContinueClickBtnTest, HoldingRepeatsTheClickAtShrinkingIntervals) {
    Press(kOn);
    Frames(120);
    Release(kOn);
    ASSERT_EQ(clicks.size(), 5u);
    // Sums of intervals that start at 0.5 s and lose 2% with each click: 0.49, then + 0.4802 =
    // 0.9702, + 0.470596 = 1.440796, + 0.461184 = 1.902. The next would come at about 2.35 s,
    // after the release at about 2 s, hence five clicks.
    const float expected[] = {0.0f, 0.49f, 0.9702f, 1.440796f, 1.902f};
    for (size_t i = 0; i < clicks.size(); ++i) {
        // Each click comes in the first frame after its interval has passed.
        EXPECT_GE(clicks[i] - clicks[0], expected[i] - 1e-4f) << i;
        // Each repeat can come up to a frame late and pass its delay on to the next, so the
        // allowance covers several frames.
        EXPECT_LE(clicks[i] - clicks[0], expected[i] + 5 * kFrame) << i;
    }
    EXPECT_FALSE(button->isDowm);
}

TEST_F(ContinueClickBtnTest, EveryPressClicksOnceAtOnceEvenReleasedInItsOwnFrame) {
    // Both events go into one input frame, which Press and Release cannot do as each steps the
    // runner itself.
    Input::BeginFrame();
    Input::PressPointer(kOn);
    Input::ReleasePointer(kOn);
    runner.Step();
    EXPECT_EQ(clicks.size(), 1u);
    Frames(30);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ContinueClickBtnTest, TenQuickTapsAtFourASecondClickTenTimes) {
    for (int tap = 0; tap < 10; ++tap) {
        Press(kOn);
        Release(kOn);
        Frames(13);  // a tap every 15 frames
    }
    EXPECT_EQ(clicks.size(), 10u);
}

TEST_F(ContinueClickBtnTest, ReleasingOutsideEndsTheRepetition) {
    Press(kOn);
    Release(kOff);
    Frames(60);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ContinueClickBtnTest, ASecondPressClicksAtOnceAndRepeatsAtTheIntervalTheFirstEndedWith) {
    Press(kOn);
    Frames(40);  // clicks at 0 and 0.49
    Release(kOn);
    ASSERT_EQ(clicks.size(), 2u);
    // Two clicks have shortened the interval to 0.4802 s, and the release does not put it back to
    // 0.5 s.
    EXPECT_FLOAT_EQ(button->frequency, 0.5f * 0.98f * 0.98f);
    clicks.clear();
    Frames(3);
    Press(kOn);
    // About a second of holding: repeats near 0.48 s and 0.95 s fit in, and a third near 1.41 s
    // does not.
    Frames(59);
    Release(kOn);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_NEAR(clicks[1] - clicks[0], 0.4802f, 2 * kFrame);
    EXPECT_NEAR(clicks[2] - clicks[1], 0.470596f, 2 * kFrame);
}

TEST_F(ContinueClickBtnTest, HiddenWhileHeldItDoesNotResumeUnderAPointerPressedElsewhere) {
    Press(kOn);
    button->gameObject()->SetActive(false);
    // The button is inactive when the pointer goes up, so it has to drop its held state without
    // relying on this release.
    Release(kOn);
    Press(kOff);
    button->gameObject()->SetActive(true);
    Frames(60);
    Release(kOff);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ContinueClickBtnTest, RepetitionFollowsTheGameClock) {
    Press(kOn);
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(clicks.size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    // Half a second of game time, just past the 0.49 s interval. The two seconds at time scale 0
    // added nothing to it.
    Frames(30);
    Release(kOn);
    EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
}  // namespace harbour
