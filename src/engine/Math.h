#pragma once

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace harbour::engine {

// The engine's vector types. Positions and directions are in world units; the y axis is up.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

}  // namespace harbour::engine
