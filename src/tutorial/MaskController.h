#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class Image;
}

// Dims the screen except for a rectangular hole: four images on the HUD canvas frame the hole.
// The left and right images are anchored by the middle of their inner edge and reach past the
// screen on every other side; the upper and lower ones are as wide as the hole.
class MaskController : public engine::Behaviour {
public:
    // How far each image reaches from its inner edge, in canvas units.
    static constexpr float kReach = 20000.0f;

    engine::Image* leftMask = nullptr;
    engine::Image* upMask = nullptr;
    engine::Image* rightMask = nullptr;
    engine::Image* bottomMask = nullptr;

    // A hole of width x height centred on `centerPos` (the canvas's local point; x and y used).
    void Show(const engine::Vector3& centerPos, float width, float height);
    // A hole larger than any screen.
    void Hide();
};

}  // namespace harbour
