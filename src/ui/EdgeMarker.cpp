/*
 * Keeps a HUD mark at the screen's edge toward something out of view and sends the camera there on
 * a tap. Both methods ask the waiting function anew, so a target that has gone hides the mark and
 * makes a tap do nothing.
 */
#include "ui/EdgeMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "view/CameraMove.h"

namespace harbour {

void EdgeMarker::GoThere() {
    if (engine::Transform* target = waiting ? waiting() : nullptr) cameraMove->SetBuildFollow(target);
}

void EdgeMarker::LateUpdate() {
    engine::Transform* target = waiting ? waiting() : nullptr;
    const engine::Camera* camera = engine::Camera::main(scene());
    bool shown = false;
    if (target != nullptr && camera != nullptr) {
        const engine::Vector3 at = camera->WorldToScreenPoint(target->position());
        const engine::Vector2 size(static_cast<float>(engine::Screen::width()),
                                   static_cast<float>(engine::Screen::height()));
        const float inset = margin * canvas->scaleFactor();
        const engine::Vector2 centre = size * 0.5f;
        const engine::Vector2 half = centre - engine::Vector2(inset);
        const engine::Vector2 away = engine::Vector2(at.x, at.y) - centre;
        // Out of view when the thing's point lies beyond the edge (within the margin counts as in view).
        shown = std::abs(away.x) > centre.x || std::abs(away.y) > centre.y;
        if (shown) {
            // On a 1280 by 720 screen with an inset of 56, half is (584, 304). A thing at (1640,
            // 360) gives away (1000, 0), so reach is 0.584 and the mark stands at (1224, 360). The
            // floor of 1e-3 keeps a zero offset from dividing by zero.
            const float reach = std::min(half.x / std::max(std::abs(away.x), 1e-3f),
                                         half.y / std::max(std::abs(away.y), 1e-3f));
            const engine::Vector2 edge = centre + away * reach;
            mark->SetPosition({edge.x, edge.y, mark->position().z});
        }
    }
    if (mark->gameObject()->activeSelf() != shown) mark->gameObject()->SetActive(shown);
}

}  // namespace harbour
