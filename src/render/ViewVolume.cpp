#include "render/ViewVolume.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace harbour::render {

ViewVolume::ViewVolume(const glm::mat4& viewProjection) {
    // A point is shown when -w <= x, y, z <= w in clip space; each bound is a plane in the world.
    const glm::mat4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
}

bool ViewVolume::MaySee(const engine::Vector3& center, float radius) const {
    return std::none_of(planes_.begin(), planes_.end(), [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), center) + plane.w < -radius;
    });
}

}  // namespace harbour::render
