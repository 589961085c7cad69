#include "render/ViewVolume.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace harbour::render {

ViewVolume::ViewVolume(const glm::mat4& viewProjection) : viewProjection_(viewProjection) {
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

bool ViewVolume::ShowsOnlyIn(const engine::Vector3& center, float radius, const Area& area) const {
    // The ball lies within the cube around it, and the cube's picture within its corners' pictures.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 offset((corner & 1) != 0 ? radius : -radius,
                                     (corner & 2) != 0 ? radius : -radius,
                                     (corner & 4) != 0 ? radius : -radius);
        const glm::vec4 clip = viewProjection_ * glm::vec4(center + offset, 1.0f);
        if (!(clip.w > 0.0f)) return false;
        const engine::Vector2 at = engine::Vector2(clip) / clip.w;
        if (!(at.x > area.low.x && at.y > area.low.y && at.x < area.high.x && at.y < area.high.y))
            return false;
    }
    return true;
}

}  // namespace harbour::render
