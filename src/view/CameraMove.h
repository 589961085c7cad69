#pragma once

#include <limits>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class CameraRig;
}

// Moves the point that the camera rig follows: the player's pans and zooms, and glides to a
// target that other behaviours ask for. Sits on the camera's object, next to its rig.
//
// A press that does not start over the interface may pan; once the pointer has moved more than
// 0.1 pixels in one frame it is a drag (isMovingCamera) until the release. Taps are dispatched
// before behaviours update, so a tap released at the end of a drag still sees the drag.
class CameraMove : public engine::Behaviour {
public:
    // Once per glide, when the camera has arrived at the followed target.
    engine::Event<> ArriveToFollowEvent;

    // Pan speed factor.
    float moveSpeed = 1.0f;
    // Bounds of the follow point: x minimum, x maximum, z minimum, z maximum.
    float constrains[4] = {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    // The rig on the same object; Awake takes it when none is set.
    engine::CameraRig* maincamera = nullptr;
    // The follow point that the rig follows.
    engine::Transform* fo = nullptr;
    // Pointer movement since the previous frame and the pointer position then, in pixels.
    engine::Vector3 _offset{0.0f};
    engine::Vector3 _lastPosition{0.0f};
    // A press that may pan is in progress.
    bool _isMoving = false;
    // moveSpeed while pressed, 0 otherwise.
    float _currentSpeed = 0.0f;
    // The target that the follow point tracks, or none.
    engine::Transform* _follow = nullptr;
    // The camera's resting offset from the point it looks at, taken when the scene starts.
    engine::Vector3 initDirection{0.0f};
    // What the camera looks at when the scene starts; the follow point when none is set.
    engine::Transform* referenceObject = nullptr;
    // The press has turned into a drag.
    bool _isMovingCamera = false;
    // No arrival is pending.
    bool isArrive = true;
    // Zoom bounds, as orthographic sizes; the farthest zoom also reaches wholeGround.
    float max = 60.0f;
    float min = 10.0f;
    // Width (x) and depth (z) of the ground that the farthest zoom shows whole, at every shape
    // of the screen; none by default.
    engine::Vector2 wholeGround{0.0f};
    // The orthographic size that zooming works on.
    static inline float current = 0.0f;
    // Finger distance of the previous pinch frame; -1 when no pinch is in progress.
    float last = -1.0f;
    // The player may pan and zoom.
    bool isCanControl = false;

    bool isMovingCamera() const { return _isMovingCamera; }

    // Tracks `target` from now on (none: stops tracking where the point is) and reports the
    // arrival once.
    void SetFollow(engine::Transform* target);
    // Moves the follow point over `target` once, without tracking it.
    void SetBuildFollow(engine::Transform* target);
    // Gives the player control of the camera (true) or takes it away (false); taking it away
    // ends a pan or pinch in progress.
    void CanNotControl(bool canCantrol);
    void ArriveTarget() { ArriveToFollowEvent.Invoke(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static constexpr float kFollowDamping = 2.0f;
    static constexpr float kControlDamping = 0.3f;
    // Pixels of movement in one frame that turn a press into a drag.
    static constexpr float kDragThreshold = 0.1f;
    // Orthographic size per pixel of change in finger distance (spreading zooms in).
    static constexpr float kPinchFactor = -0.1f;
    // Orthographic size per wheel turn.
    static constexpr float kWheelStep = 2.0f;
    // Distance from the resting offset that counts as arrived.
    static constexpr float kArriveDistance = 0.5f;

    void Zoom();
    void SetZoom(float size);
    // The farthest zoom at the screen's shape now: max, or wholeGround when that needs more.
    float Farthest() const;
    // A change of the screen's shape keeps the same area of the world in view.
    void KeepAreaOnResize();
    bool PressIsOverInterface() const;
    void StartPan();
    void EndPan();
    // Ends a pan and a pinch in progress.
    void DropInput();
    void Pan();

    // The screen's width over its height when last seen; 0 before the first frame.
    float aspect_ = 0.0f;
};

}  // namespace harbour
