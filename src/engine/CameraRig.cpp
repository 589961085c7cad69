/*
 * Eases a camera toward a followed transform once per frame, after the Update hooks, and hands it
 * the rig's lens size even when there is nothing to follow.
 */
#include "engine/CameraRig.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Motion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace harbour::engine {

namespace {

// After `seconds` the remaining distance is 1% (e^-4.605): the share to cover in one step.
float DampedShare(float seconds, float deltaTime) {
    // The negated test also catches NaN, and it keeps zero out of the division below.
    if (!(seconds > 0.0f) || Motion::reduced()) return 1.0f;
    constexpr float kNegligibleResidualLog = 4.605170f;
    // Exponential decay makes the glide independent of frame rate: two half steps leave the same
    // remainder as one whole step. With seconds = 1 and deltaTime = 1/60 the share is about 0.074.
    return 1.0f - std::exp(-kNegligibleResidualLog * deltaTime / seconds);
}

}  // namespace

void CameraRig::Awake() {
    if (camera == nullptr) camera = GetComponent<Camera>();
}

void CameraRig::LateUpdate() {
    if (camera == nullptr) return;
    camera->orthographicSize = orthographicSize;
    if (follow == nullptr) return;
    Transform* moved = camera->transform();
    const Vector3 from = moved->position();
    const Vector3 delta = follow->position() + followOffset - from;
    const float dt = Time::deltaTime();
    moved->SetPosition(from + Vector3(delta.x * DampedShare(damping.x, dt),
                                      delta.y * DampedShare(damping.y, dt),
                                      delta.z * DampedShare(damping.z, dt)));
}

}  // namespace harbour::engine
