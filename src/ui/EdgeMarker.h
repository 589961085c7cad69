#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine
class CameraMove;

// A mark on the HUD for something in the town that waits for the player (a moored take-out boat,
// the resting balloon) while the camera does not show it: it stands at the screen's edge in the
// direction of the thing, and a tap on it moves the camera there.
class EdgeMarker : public engine::Behaviour {
public:
    // What waits now, or null when nothing does.
    std::function<engine::Transform*()> waiting;
    // The mark, a child of `canvas`'s tree, shown only while what waits is out of view.
    engine::RectTransform* mark = nullptr;
    engine::Canvas* canvas = nullptr;
    CameraMove* cameraMove = nullptr;
    // Canvas units between the mark's centre and the screen's edge.
    float margin = 56.0f;

    // The mark's tap: the camera goes to what waits.
    void GoThere();

    void LateUpdate() override;
};

}  // namespace harbour
