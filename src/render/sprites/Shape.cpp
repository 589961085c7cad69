/*
 * Describes outlines by signed distance: negative inside, zero on the edge, positive outside. The
 * factories put their input in order and store a bounding box with it; Distance then reads the
 * same few fields differently for each kind. Raster uses the box to choose the pixels it visits
 * and the distance to decide how much of each is covered.
 */
#include "render/sprites/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace harbour::render {
namespace {

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // The nearest point is held between the ends: from (0,0) to (4,0), p = (6,0) gives t = 1.5,
    // held to 1, and distance 2. A segment of no length counts as the point `a`.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

Shape Shape::Circle(Vector2 centre, float radius) {
    radius = std::max(radius, 0.0f);
    Shape shape(Kind::Circle, centre - radius, centre + radius);
    shape.a_ = centre;
    shape.r_ = radius;
    return shape;
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    // Kept above zero because Distance divides by the radii and their squares.
    radii = glm::max(radii, Vector2(1e-3f));
    Shape shape(Kind::Ellipse, centre - radii, centre + radii);
    shape.a_ = centre;
    shape.b_ = radii;
    return shape;
}

Shape Shape::RoundedRect(Vector2 min, Vector2 max, float radius) {
    // The corners may come in either order.
    const Vector2 lo = glm::min(min, max);
    const Vector2 hi = glm::max(min, max);
    Shape shape(Kind::RoundedRect, lo, hi);
    shape.a_ = (lo + hi) * 0.5f;
    shape.b_ = (hi - lo) * 0.5f;
    // No more than half the shorter side: a 10 by 4 box asked for radius 5 gets 2.
    shape.r_ = std::clamp(radius, 0.0f, std::min(shape.b_.x, shape.b_.y));
    return shape;
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    Vector2 lo(0.0f);
    Vector2 hi(0.0f);
    if (points.size() >= 3) {
        lo = hi = points.front();
        for (const Vector2& p : points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    } else {
        // Fewer than three points enclose nothing; the emptied list makes Distance report a point
        // far outside.
        points.clear();
    }
    Shape shape(Kind::Polygon, lo, hi);
    shape.points_ = std::move(points);
    return shape;
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float radius) {
    radius = std::max(radius, 0.0f);
    Shape shape(Kind::Capsule, glm::min(a, b) - radius, glm::max(a, b) + radius);
    shape.a_ = a;
    shape.b_ = b;
    shape.r_ = radius;
    return shape;
}

float Shape::Distance(Vector2 p) const {
    switch (kind_) {
        case Kind::Circle:
            return glm::length(p - a_) - r_;
        case Kind::Ellipse: {
            // Close to the true distance near the outline, which is all the edge needs.
            const Vector2 q = p - a_;
            // k0 is 1 on the outline, and k1 scales the result back to lengths. With radii (4,2)
            // and q = (6,0), k0 = 1.5 and k1 = 0.375, giving 2. At the centre k1 is 0, so the
            // shorter radius is used.
            const float k0 = glm::length(q / b_);
            const float k1 = glm::length(q / (b_ * b_));
            return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(b_.x, b_.y);
        }
        case Kind::RoundedRect: {
            // Measured from the box shrunk by the corner radius, which is taken off again at the
            // end. With half size (5,2), radius 1 and p 7 to the right of the centre, q = (3,-1)
            // and the distance is 3 - 1 = 2.
            const Vector2 q = glm::abs(p - a_) - b_ + r_;
            return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r_;
        }
        case Kind::Capsule:
            return SegmentDistance(p, a_, b_) - r_;
        case Kind::Polygon: {
            if (points_.empty()) return 1e9f;
            // Nearest edge for the magnitude, crossings of a ray to the right for the sign.
            float nearest = 1e18f;
            bool inside = false;
            // `j` trails `i` and starts at the last point, so the closing edge is included.
            for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
                const Vector2 vi = points_[i];
                const Vector2 vj = points_[j];
                nearest = std::min(nearest, SegmentDistance(p, vi, vj));
                // An edge counts only when its ends lie on different sides of p.y, which also
                // keeps level edges out of the division. A corner at exactly p.y falls on the same
                // side for both of its edges. Areas that the outline encloses twice come out as
                // outside.
                if ((vi.y > p.y) != (vj.y > p.y) &&
                    p.x < (vj.x - vi.x) * (p.y - vi.y) / (vj.y - vi.y) + vi.x) {
                    inside = !inside;
                }
            }
            return inside ? -nearest : nearest;
        }
    }
    return 1e9f;
}

}  // namespace harbour::render
