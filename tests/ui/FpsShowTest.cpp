/*
 * Checks the frame-rate label by stepping a runner at known frame times and reading the text last
 * drawn. The label holds a placeholder of 15 until the first one-second interval ends, then shows
 * the mean of the per-frame rates. The label list is static, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Gui.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "ui/FpsShow.h"

namespace harbour {
namespace {

class FpsShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Gui::Reset();
        runner_.RegisterScene("Fps", [this](engine::Scene& scene) {
            show_ = scene.CreateGameObject("FpsShow")->AddComponent<FpsShow>();
        });
        runner_.LoadScene("Fps");
    }
    void TearDown() override { engine::Gui::Reset(); }

    std::string Label() const {
        // The newest label is the last one; before anything is drawn the result is an empty
        // string.
        const auto labels = engine::Gui::labels();
        return labels.empty() ? std::string() : labels.back().text;
    }

    engine::Runner runner_{1.0f / 30.0f};
    FpsShow* show_ = nullptr;
};

TEST_F(FpsShowTest, ShowsFifteenUntilTheFirstSecondThenTheMeanRate) {
    runner_.Step();
    EXPECT_EQ(Label(), "FPS:15.00");
    const engine::Gui::Entry& label = engine::Gui::labels().back();
    // In the bottom-left corner, clear of the HUD's coin counter.
    const float bottom = static_cast<float>(engine::Screen::height());
    // On a screen 720 high the box runs from y = 684 to 712, leaving 8 pixels below it.
    EXPECT_EQ(label.area, (engine::Rect{12.0f, bottom - 36.0f, 200.0f, 28.0f}));
    runner_.RunFor(1.05f);
    EXPECT_EQ(show_->gotIntervals, 1.0f);
    EXPECT_EQ(Label(), "FPS:30.00");
    // The mean of the per-frame rates, not frames over time: 30 then 10 frames a second.
    for (int i = 0; i < 10; ++i) runner_.Step(1.0f / 10.0f);
    // The slow frames last one second, so this completes the second interval, which mixes both
    // rates; its mean must lie strictly between them.
    runner_.RunFor(0.5f);
    EXPECT_EQ(show_->gotIntervals, 2.0f);
    EXPECT_GT(show_->fps, 10.0f);
    EXPECT_LT(show_->fps, 30.0f);
}

TEST_F(FpsShowTest, AFrameOfNoTimeLeavesTheMeanFinite) {
    runner_.Step();
    // The rate of a frame is one over its time, which is infinite for zero. Such frames must stay
    // out of the mean, which then comes to exactly 30.
    for (int i = 0; i < 5; ++i) runner_.Step(0.0f);
    runner_.RunFor(1.1f);
    EXPECT_TRUE(std::isfinite(show_->fps));
    EXPECT_EQ(Label(), "FPS:30.00");
}

}  // namespace
}  // namespace harbour
