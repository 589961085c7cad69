#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/Math.h"
#include "render/BackdropCut.h"

namespace harbour::render {

// What a view-projection matrix shows: the six planes around it, for telling the objects that
// cannot appear from those that may.
class ViewVolume {
public:
    explicit ViewVolume(const glm::mat4& viewProjection);

    // False only when the ball at `center` of `radius` lies wholly outside.
    bool MaySee(const engine::Vector3& center, float radius) const;
    // True when the ball at `center` of `radius` shows nowhere but inside `area`, given in
    // normalised device coordinates, at any depth (false when part of it lies behind the eye).
    bool ShowsOnlyIn(const engine::Vector3& center, float radius, const Area& area) const;

private:
    // Each plane faces inwards with a unit normal: dot(normal, p) + offset >= 0 inside.
    std::array<glm::vec4, 6> planes_;
    glm::mat4 viewProjection_;
};

}  // namespace harbour::render
