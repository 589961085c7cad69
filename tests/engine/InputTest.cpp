/*
 * Drives the static Input state by hand: each test feeds pointer, touch, scroll or key events,
 * calls BeginFrame where a new frame would start, and checks what the queries report in between.
 * Edges, deltas and scroll belong to the frame they were fed in and are gone after the next
 * BeginFrame, while a held pointer and a live touch carry over. The state outlives a test, so the
 * fixture resets it both before and after.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"

namespace harbour::engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PointerEdgesLastOneFrame) {
    Input::PressPointer({10, 20});
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerUp());

    Input::BeginFrame();
    // Moving a held pointer changes its position without making a new down edge.
    Input::MovePointer({15, 25});
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vector2(15, 25));

    Input::BeginFrame();
    Input::ReleasePointer({16, 26});
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());

    Input::BeginFrame();
    EXPECT_FALSE(Input::pointerUp());
    // A release without a press is not an edge.
    Input::ReleasePointer({0, 0});
    EXPECT_FALSE(Input::pointerUp());
}

TEST_F(InputTest, PressAndReleaseInOneFrameKeepBothEdgesInOrder) {
    Input::PressPointer({1, 1});
    Input::ReleasePointer({1, 1});
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::releasedBeforePress());

    Input::BeginFrame();
    Input::PressPointer({1, 1});
    Input::BeginFrame();
    // The pointer is still held from the frame before, so the release comes first and the press
    // leaves it held. Down and up are both true, as for a tap, and releasedBeforePress tells the
    // two orders apart.
    Input::ReleasePointer({1, 1});
    Input::PressPointer({2, 2});
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_TRUE(Input::releasedBeforePress());
}

TEST_F(InputTest, TouchPhasesFollowTheFrames) {
    Input::BeginTouch(7, {100, 100});
    Input::BeginTouch(9, {300, 100});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Moving in the frame it began keeps it Began, with the movement in its delta.
    Input::MoveTouch(7, {110, 100});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    Input::MoveTouch(9, {290, 90});
    // The end position counts as well: finger 7 goes from x 110 to 112 without a separate move.
    Input::EndTouch(7, {112, 100});
    EXPECT_EQ(Input::FindTouch(9)->phase, TouchPhase::Moved);
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(7)->position, Vector2(112, 100));
    EXPECT_EQ(Input::FindTouch(5), nullptr);

    // An ended touch is still readable in its last frame and gone in the next.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 9 now answers at index 0, where finger 7 was, so a touch is followed across frames by
    // its fingerId and not by its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    Input::CancelTouch(9);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ScrollAndKeysAreFrameState) {
    // Scrolls within one frame add up: 1 + 0.5 = 1.5.
    Input::Scroll(1);
    Input::Scroll(0.5f);
    Input::PressKey(KeyCode::F3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 0.0f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F3));
}

}  // namespace
}  // namespace harbour::engine
