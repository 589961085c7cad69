#pragma once

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Transform;
}

// Turns a label drawn in the world toward the main camera once, when its object is created.
class LookForwardCanvas : public engine::Behaviour {
public:
    // Gives `target` the main camera's orientation, so that a label drawn in its x-y plane lies
    // parallel to the screen, upright and reading left to right. Nothing without a main camera.
    static void FaceCamera(engine::Transform& target);

    void Awake() override;
};

}  // namespace harbour
