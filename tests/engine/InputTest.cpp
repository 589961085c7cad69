#include <gtest/gtest.h>

#include "engine/Input.h"

namespace harbour::engine {
namespace {

TEST(InputTest, PointerEdgesLastOneFrame) {
    Input input;
    input.PressPointer({10, 20});
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerUp());

    input.BeginFrame();
    input.MovePointer({15, 25});
    EXPECT_FALSE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), Vector2(15, 25));

    input.BeginFrame();
    input.ReleasePointer({16, 26});
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());

    input.BeginFrame();
    EXPECT_FALSE(input.pointerUp());
    // A release without a press is not an edge.
    input.ReleasePointer({0, 0});
    EXPECT_FALSE(input.pointerUp());
}

TEST(InputTest, PressAndReleaseInOneFrameKeepBothEdgesInOrder) {
    Input input;
    input.PressPointer({1, 1});
    input.ReleasePointer({1, 1});
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_FALSE(input.releasedBeforePress());

    input.BeginFrame();
    input.PressPointer({1, 1});
    input.BeginFrame();
    input.ReleasePointer({1, 1});
    input.PressPointer({2, 2});
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerUp());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_TRUE(input.releasedBeforePress());
}

TEST(InputTest, TouchPhasesFollowTheFrames) {
    Input input;
    input.BeginTouch(7, {100, 100});
    input.BeginTouch(9, {300, 100});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Moving in the frame it began keeps it Began, with the movement in its delta.
    input.MoveTouch(7, {110, 100});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(10, 0));

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));
    input.MoveTouch(9, {290, 90});
    input.EndTouch(7, {112, 100});
    EXPECT_EQ(input.FindTouch(9)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(7)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(7)->position, Vector2(112, 100));
    EXPECT_EQ(input.FindTouch(5), nullptr);

    // An ended touch is still readable in its last frame and gone in the next.
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 9);
    input.CancelTouch(9);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);
}

TEST(InputTest, ScrollKeysAndScreenAreFrameState) {
    Input input;
    input.Scroll(1);
    input.Scroll(0.5f);
    input.PressKey(KeyCode::F3);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 1.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F3));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));

    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.scrollDelta(), 0.0f);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::F3));

    // A degenerate window never yields a zero size that later divides.
    input.SetScreenSize(0, -3);
    EXPECT_EQ(input.screenWidth(), 1);
    EXPECT_EQ(input.screenHeight(), 1);
}

}  // namespace
}  // namespace harbour::engine
