#pragma once

#include <algorithm>
#include <span>

#include "engine/Math.h"

namespace harbour::test {

// Shapes on the ground plane, as [x, z] points.

// Whether `p` lies inside the simple polygon (even-odd rule).
inline bool Inside(std::span<const engine::Vector2> polygon, const engine::Vector2& p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const engine::Vector2& a = polygon[i];
        const engine::Vector2& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// The distance from `p` to the segment from `a` to `b`.
inline float SegmentDistance(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b) {
    const float t = glm::clamp(glm::dot(p - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + (b - a) * t));
}

}  // namespace harbour::test
