/*
 * Moves the follow point and sets the rig's damping, 2 for a glide to a target and 0.3 when the
 * player gets control.
 */
#include "ui/CameraMove.h"

#include "engine/CameraRig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace harbour {

void CameraMove::Awake() {
    if (maincamera == nullptr) maincamera = GetComponent<engine::CameraRig>();
}

void CameraMove::SetFollow(engine::Transform* target) {
    _follow = target;
    // Without a target, an arrival still pending stays pending and the damping is kept.
    if (target == nullptr) return;
    fo->SetPosition(target->position());
    isArrive = false;
    if (maincamera != nullptr) maincamera->damping = engine::Vector3(kFollowDamping);
}

void CameraMove::SetBuildFollow(engine::Transform* target) {
    fo->SetPosition(target->position());
}

void CameraMove::CanNotControl(bool canCantrol) {
    isCanControl = canCantrol;
    if (canCantrol && maincamera != nullptr) maincamera->damping = engine::Vector3(kControlDamping);
}

}  // namespace harbour
