/*
 * Computes outlines as ordered point lists, for polygons and strokes. The functions share no
 * state, and callers join their lists, so the direction in which points run matters: a list that
 * runs the wrong way makes a joined polygon cross itself.
 */
#include "art/pictures/Figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace harbour::art::figure {

Points Arc(Vector2 centre, Vector2 radii, float from, float to, int count) {
    Points points;
    // At least one step, so the division by count below is never by zero.
    count = std::max(count, 1);
    points.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(count);
        points.emplace_back(centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a));
    }
    return points;
}

Points Star(Vector2 centre, float outer, float inner, int tips) {
    Points points;
    const int corners = std::max(tips, 2) * 2;
    for (int i = 0; i < corners; ++i) {
        // Starting at -pi/2 puts the first tip straight up. Five tips give ten corners, 36 degrees
        // apart.
        const float a = -std::numbers::pi_v<float> / 2.0f +
                        std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners / 2);
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
    }
    return points;
}

Points Heart(Vector2 centre, float size) {
    Points points;
    // The curve's x runs from -16 to 16, hence 32 units for the full width.
    const float scale = size / 32.0f;
    for (int i = 0; i < 28; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 28.0f;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.emplace_back(centre.x + x * scale, centre.y - (y + 2.0f) * scale);
    }
    return points;
}

Points Leaf(Vector2 base, Vector2 tip, float width) {
    const Vector2 along = tip - base;
    const float length = glm::length(along);
    // A leaf without length has no direction to divide by, so the result is an empty list.
    if (length <= 0.0f) return {};
    const Vector2 side = Vector2(-along.y, along.x) / length * (width * 0.5f);
    Points points;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        points.push_back(base + along * t + side * std::sin(t * std::numbers::pi_v<float>));
    }
    // The way back skips steps 8 and 0, so tip and base appear once: 9 + 7 = 16 points.
    for (int i = 7; i >= 1; --i) {
        const float t = static_cast<float>(i) / 8.0f;
        points.push_back(base + along * t - side * std::sin(t * std::numbers::pi_v<float>));
    }
    return points;
}

Points Turned(Vector2 centre, Vector2 half, float angle) {
    const Vector2 u(std::cos(angle), std::sin(angle));
    const Vector2 v(-u.y, u.x);
    // Corner 0 is the top left before turning, 1 the top right, 3 the bottom left; callers index
    // these corners.
    return {centre - u * half.x - v * half.y, centre + u * half.x - v * half.y,
            centre + u * half.x + v * half.y, centre - u * half.x + v * half.y};
}

Points Drop(Vector2 centre, float radius) {
    Points points = Arc(centre, Vector2(radius), -std::numbers::pi_v<float> / 6.0f,
                        std::numbers::pi_v<float> * 7.0f / 6.0f, 16);
    // From 2.1 radii up, the sides meet the arc's ends almost as tangents, without a visible kink.
    points.emplace_back(centre.x, centre.y - radius * 2.1f);
    return points;
}

Points Join(Points a, const Points& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace harbour::art::figure
