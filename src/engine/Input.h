#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace harbour::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are screen pixels (see Input).
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// BackTab is Tab pressed with Shift.
enum class KeyCode {
    Escape,
    F3,
    F11,
    Space,
    Return,
    Backspace,
    Tab,
    BackTab,
    Up,
    Down,
    PageUp,
    PageDown,
    Count
};

// The input of the current frame, shared by every scene like Time. A front end (or a test)
// fills it and behaviours read it.
//
// Screen coordinates are pixels with the origin at the bottom-left corner of the window and y
// pointing up, the same space as Camera::WorldToScreenPoint and screen-space canvases. A front end
// whose events have y pointing down (SDL) flips them: y = Screen::height() - sdlY.
//
// The front end calls BeginFrame() before it feeds the events of a new frame, then steps the
// scene. A touch screen front end reports its first finger as the primary pointer too.
class Input {
public:
    // Front end.
    static void BeginFrame();
    static void MovePointer(Vector2 position);
    static void PressPointer(Vector2 position);
    static void ReleasePointer(Vector2 position);
    // The secondary (right) mouse button went down.
    static void PressSecondaryPointer();
    // Wheel steps: positive away from the user (scroll up).
    static void Scroll(float steps);
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId, Vector2 position);
    static void CancelTouch(int fingerId);
    static void PressKey(KeyCode key);
    // Forgets everything (tests).
    static void Reset();

    // Primary pointer (mouse or first finger).
    static Vector2 pointerPosition() { return state_.pointerPosition; }
    static bool pointerDown() { return state_.pointerDown; }
    static bool pointerHeld() { return state_.pointerHeld; }
    static bool pointerUp() { return state_.pointerUp; }
    // True when this frame's release ended an earlier press and a new press followed it.
    static bool releasedBeforePress() { return state_.releasedBeforePress; }
    // The secondary mouse button went down this frame.
    static bool secondaryPointerDown() { return state_.secondaryPointerDown; }

    static float scrollDelta() { return state_.scrollDelta; }
    // "Mouse ScrollWheel" is the wheel steps of this frame; any other name reads 0.
    static float GetAxis(std::string_view name);

    static int touchCount() { return static_cast<int>(state_.touches.size()); }
    // Throws std::out_of_range for an index outside 0 to touchCount() - 1.
    static const Touch& GetTouch(int index) { return state_.touches.at(static_cast<std::size_t>(index)); }
    // The touch with this finger id, or null.
    static const Touch* FindTouch(int fingerId);

    static bool GetKeyDown(KeyCode key) { return state_.keysDown.test(static_cast<std::size_t>(key)); }

private:
    struct State {
        State();
        Vector2 pointerPosition{0.0f};
        bool pointerDown = false;
        bool pointerHeld = false;
        bool pointerUp = false;
        bool releasedBeforePress = false;
        bool secondaryPointerDown = false;
        float scrollDelta = 0.0f;
        std::vector<Touch> touches;
        std::bitset<static_cast<std::size_t>(KeyCode::Count)> keysDown;
    };

    static Touch* FindTouchMutable(int fingerId);

    static State state_;
};

}  // namespace harbour::engine
