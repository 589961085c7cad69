#pragma once

#include <glm/mat4x4.hpp>
#include <optional>

#include "engine/Math.h"
#include "render/BackdropCut.h"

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
    // Where the interface covers the screen with opaque colour whatever lies below, in normalised
    // device coordinates: what shows only there need not be drawn.
    std::optional<Area> covered;
};

}  // namespace harbour::render
