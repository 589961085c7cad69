/*
 * Builds gradients and evaluates them at a point, reducing either kind to a fraction along start
 * to end.
 */
#include "art/pictures/Paint.h"

#include <algorithm>
#include <cmath>

namespace harbour::art {

Paint Paint::Linear(Vector2 start, Color from, Vector2 end, Color to) {
    Paint paint(from);
    paint.kind = Kind::Linear;
    paint.to = to;
    paint.start = start;
    paint.end = end;
    return paint;
}

Paint Paint::Radial(Vector2 centre, Color inner, float radius, Color outer) {
    Paint paint(inner);
    paint.kind = Kind::Radial;
    paint.to = outer;
    paint.start = centre;
    // Only the distance from start matters to At, so the direction is arbitrary.
    paint.end = centre + Vector2(radius, 0.0f);
    return paint;
}

Color Paint::At(Vector2 p) const {
    float t = 0.0f;
    const Vector2 axis = end - start;
    const float lengthSquared = glm::dot(axis, axis);
    // Avoids dividing by zero when a gradient has no length; default solid paints also leave here.
    if (lengthSquared <= 0.0f) return from;
    switch (kind) {
        case Kind::Solid:
            return from;
        case Kind::Linear:
            // Projection onto the axis: from (0,0) to (10,0), the point (5,7) gives 50/100 = 0.5.
            t = glm::dot(p - start, axis) / lengthSquared;
            break;
        case Kind::Radial:
            t = glm::length(p - start) / std::sqrt(lengthSquared);
            break;
    }
    return glm::mix(from, to, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace harbour::art
