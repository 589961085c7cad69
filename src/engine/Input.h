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

enum class KeyCode { Escape, F3, Space, Return, Backspace, Tab, Count };

// The input of one frame, filled by a front end (or a test) and read by behaviours.
//
// Screen coordinates are pixels with the origin at the bottom-left corner of the window and y
// pointing up, the same space as Camera::WorldToScreenPoint and screen-space canvases. A front end
// whose events have y pointing down (SDL) flips them: y = height - sdlY.
//
// A front end calls BeginFrame() once before it feeds the events of a new frame. A touch screen
// front end reports its first finger as the primary pointer too.
class Input {
public:
    Input();

    // Front end.
    void BeginFrame();
    void SetScreenSize(int width, int height);
    void MovePointer(Vector2 position);
    void PressPointer(Vector2 position);
    void ReleasePointer(Vector2 position);
    // Wheel steps: positive away from the user (scroll up).
    void Scroll(float steps);
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, Vector2 position);
    void CancelTouch(int fingerId);
    void PressKey(KeyCode key);
    // Forgets everything, screen size included (tests).
    void Reset();

    // Primary pointer (mouse or first finger).
    Vector2 pointerPosition() const { return pointerPosition_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    // True when this frame's release ended an earlier press and a new press followed it.
    bool releasedBeforePress() const { return releasedBeforePress_; }

    float scrollDelta() const { return scrollDelta_; }
    // "Mouse ScrollWheel" is the wheel steps of this frame; any other name reads 0.
    float GetAxis(std::string_view name) const;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    // The touch with this finger id, or null.
    const Touch* FindTouch(int fingerId) const;

    bool GetKeyDown(KeyCode key) const { return keysDown_.test(static_cast<std::size_t>(key)); }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

private:
    Touch* FindTouchMutable(int fingerId);

    Vector2 pointerPosition_{0.0f};
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    bool releasedBeforePress_ = false;
    float scrollDelta_ = 0.0f;
    std::vector<Touch> touches_;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> keysDown_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
};

}  // namespace harbour::engine
