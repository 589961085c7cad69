#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/Math.h"

namespace harbour::render {

// What a view-projection matrix shows: the six planes around it, for telling the objects that
// cannot appear from those that may.
class ViewVolume {
public:
    explicit ViewVolume(const glm::mat4& viewProjection);

    // False only when the ball at `center` of `radius` lies wholly outside.
    bool MaySee(const engine::Vector3& center, float radius) const;

private:
    // Each plane faces inwards with a unit normal: dot(normal, p) + offset >= 0 inside.
    std::array<glm::vec4, 6> planes_;
};

}  // namespace harbour::render
