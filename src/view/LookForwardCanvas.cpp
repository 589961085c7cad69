/*
 * Copies the main camera's rotation onto a transform; Awake does so once, so later turns of the
 * camera are not followed.
 */
#include "view/LookForwardCanvas.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace harbour {

void LookForwardCanvas::FaceCamera(engine::Transform& target) {
    if (const engine::Camera* camera = engine::Camera::main(target.gameObject()->scene())) {
        target.SetRotation(camera->transform()->rotation());
    }
}

void LookForwardCanvas::Awake() {
    FaceCamera(*transform());
}

}  // namespace harbour
