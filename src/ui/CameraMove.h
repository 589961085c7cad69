#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class CameraRig;
}

// Moves the point that the camera rig follows: the player's pans and zooms, and glides to a
// target that other behaviours ask for.
class CameraMove : public engine::Behaviour {
public:
    // Once per glide, when the camera has arrived at the followed target.
    engine::Event<> ArriveToFollowEvent;

    // Pan speed factor.
    float moveSpeed = 1.0f;
    // Bounds of the follow point: x minimum, x maximum, z minimum, z maximum.
    float constrains[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The rig on the same object.
    engine::CameraRig* maincamera = nullptr;
    // The follow point that the rig follows.
    engine::Transform* fo = nullptr;
    // The target that the follow point tracks, or none.
    engine::Transform* _follow = nullptr;
    // The press has turned into a drag.
    bool _isMovingCamera = false;
    // No arrival is pending.
    bool isArrive = true;
    // The player may pan and zoom.
    bool isCanControl = false;

    bool isMovingCamera() const { return _isMovingCamera; }

    // Tracks `target` from now on (none: stops tracking where the point is) and reports the
    // arrival once.
    void SetFollow(engine::Transform* target);
    // Moves the follow point over `target` once, without tracking it.
    void SetBuildFollow(engine::Transform* target);
    // Gives the player control of the camera (true) or takes it away (false).
    void CanNotControl(bool canCantrol);
    void ArriveTarget() { ArriveToFollowEvent.Invoke(); }

    void Awake() override;

private:
    static constexpr float kFollowDamping = 2.0f;
    static constexpr float kControlDamping = 0.3f;
};

}  // namespace harbour
