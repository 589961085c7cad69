#pragma once

#include <glm/mat4x4.hpp>

#include "engine/Math.h"

namespace harbour::render {

// What the world is seen through this frame.
struct View {
    glm::mat4 viewProjection{1.0f};
    // The camera's right and up axes in the world, for quads that face it.
    engine::Vector3 right{1.0f, 0.0f, 0.0f};
    engine::Vector3 up{0.0f, 1.0f, 0.0f};
    // Screen pixels per world unit.
    float pixelsPerUnit = 1.0f;
    int width = 1;
    int height = 1;
};

}  // namespace harbour::render
