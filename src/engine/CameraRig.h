#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour::engine {

class Camera;

// Drives a camera after a follow target: late in every frame the camera glides toward the
// target's position plus followOffset, each world axis damped on its own, and takes the rig's
// orthographicSize. The camera keeps its rotation.
class CameraRig : public Behaviour {
public:
    // What the camera follows; none leaves it where it is.
    Transform* follow = nullptr;
    Vector3 followOffset{0.0f, 10.0f, -10.0f};
    // Seconds, per world axis, for the camera to cover 99% of the way to the target; 0 snaps.
    Vector3 damping{1.0f, 1.0f, 1.0f};
    // The lens: half the view height in world units, given to the camera every frame.
    float orthographicSize = 5.0f;
    // The camera driven; Awake takes the one on the rig's own object when none is set.
    Camera* camera = nullptr;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace harbour::engine
