/*
 * Builds outlines, measures signed distances to them and writes them as SVG path data. Each
 * factory stores its kind, a bounding box and just the values that kind needs; Distance and
 * SvgPath switch on the kind to read them back, so a new kind needs a case in both. Polygons and
 * polylines share one edge list with precomputed inverse lengths, which keeps divisions out of the
 * nearest-point search. An intersection owns its two parts and passes each question on to them
 * recursively.
 */
#include "art/pictures/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace harbour::art {
namespace {

float EdgeDistanceSquared(Vector2 p, Vector2 from, Vector2 along, float inverseLengthSquared) {
    const Vector2 w = p - from;
    const Vector2 off = w - along * std::clamp(glm::dot(w, along) * inverseLengthSquared, 0.0f, 1.0f);
    return glm::dot(off, off);
}

// Distance to the ellipse of radii `radii` centred on the origin: the nearest point is found by
// three steps of Chatfield's iteration, which converges from any start without trigonometry.
float EllipseDistance(Vector2 p, Vector2 radii) {
    // The ellipse is symmetric about both axes, so the search can stay in one quadrant.
    const Vector2 q = glm::abs(p);
    const float a = radii.x;
    const float b = radii.y;
    float tx = 0.70710678f;
    float ty = 0.70710678f;
    for (int i = 0; i < 3; ++i) {
        const Vector2 onEllipse(a * tx, b * ty);
        // The centre of curvature at the current guess. Near the guess the ellipse is almost a
        // circle around this point, so projecting `q` onto that circle gives a better guess.
        const Vector2 evolute((a * a - b * b) * tx * tx * tx / a, (b * b - a * a) * ty * ty * ty / b);
        const Vector2 toCurve = onEllipse - evolute;
        const Vector2 toPoint = q - evolute;
        const float reach = glm::length(toPoint);
        // A point lying exactly on the centre of curvature has no direction to project along; a
        // scale of 0 avoids the division by zero.
        const float scale = reach > 0.0f ? glm::length(toCurve) / reach : 0.0f;
        tx = std::clamp((toPoint.x * scale + evolute.x) / a, 0.0f, 1.0f);
        ty = std::clamp((toPoint.y * scale + evolute.y) / b, 0.0f, 1.0f);
        const float norm = std::sqrt(tx * tx + ty * ty);
        // Both parts were clamped to zero and cannot be normalised, so the search goes on from the
        // end of the y axis.
        if (norm <= 0.0f) {
            tx = 0.0f;
            ty = 1.0f;
        } else {
            tx /= norm;
            ty /= norm;
        }
    }
    const float d = glm::length(q - Vector2(a * tx, b * ty));
    // The length above carries no sign; scaled to a unit circle, the point is inside when its
    // squared length is below 1.
    const Vector2 unit = q / radii;
    return glm::dot(unit, unit) < 1.0f ? -d : d;
}

}  // namespace

// A closed outline has as many edges as points, an open one has one fewer. An open list must not
// be empty, as the unsigned subtraction would wrap around; Polyline calls this only with two
// points or more.
std::vector<Shape::Edge> Shape::EdgesOf(const std::vector<Vector2>& points, bool closed) {
    std::vector<Edge> edges;
    const std::size_t count = closed ? points.size() : points.size() - 1;
    edges.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 from = points[i];
        const Vector2 along = points[(i + 1) % points.size()] - from;
        const float lengthSquared = glm::dot(along, along);
        // A repeated point gives an edge of no length. With an inverse of 0, EdgeDistanceSquared
        // then measures to its start point instead of dividing by zero.
        edges.push_back({from, along, lengthSquared > 0.0f ? 1.0f / lengthSquared : 0.0f});
    }
    return edges;
}

Shape Shape::Circle(Vector2 centre, float radius) {
    radius = std::max(radius, 0.0f);
    Shape shape(Kind::Circle, centre - radius, centre + radius);
    shape.a_ = centre;
    shape.r_ = radius;
    return shape;
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    // EllipseDistance divides by both radii, so neither may be zero.
    radii = glm::max(radii, Vector2(1e-3f));
    Shape shape(Kind::Ellipse, centre - radii, centre + radii);
    shape.a_ = centre;
    shape.b_ = radii;
    return shape;
}

Shape Shape::RoundedRect(Vector2 min, Vector2 max, float radius) {
    // The two corners may come in any order.
    const Vector2 lo = glm::min(min, max);
    const Vector2 hi = glm::max(min, max);
    Shape shape(Kind::RoundedRect, lo, hi);
    shape.a_ = (lo + hi) * 0.5f;
    shape.b_ = (hi - lo) * 0.5f;
    // At most half the shorter side: a 10 x 4 rectangle asked for a radius of 5 gets 2.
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
        // Without edges, Distance reports a very large value everywhere and SvgPath is empty.
        points.clear();
    }
    Shape shape(Kind::Polygon, lo, hi);
    if (!points.empty()) shape.edges_ = EdgesOf(points, true);
    return shape;
}

Shape Shape::Polyline(std::vector<Vector2> points, float radius) {
    radius = std::max(radius, 0.0f);
    Vector2 lo(0.0f);
    Vector2 hi(0.0f);
    if (!points.empty()) {
        lo = hi = points.front();
        for (const Vector2& p : points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // The box grows by the radius because the round ends and sides reach that far beyond the
    // points.
    Shape shape(Kind::Polyline, lo - radius, hi + radius);
    // A one-point path is a single edge of no length: a dot.
    if (points.size() == 1) shape.edges_ = {Edge{points.front(), Vector2(0.0f), 0.0f}};
    if (points.size() >= 2) shape.edges_ = EdgesOf(points, false);
    shape.r_ = radius;
    return shape;
}

Shape Shape::Intersection(Shape shape, Shape clip) {
    // The box is the overlap of both boxes. Where they are apart, the outer max keeps it from
    // turning inside out: 0 to 10 and 20 to 30 give a box from 20 to 20.
    const Vector2 lo = glm::max(shape.min_, clip.min_);
    Shape both(Kind::Intersection, lo, glm::max(lo, glm::min(shape.max_, clip.max_)));
    // The order matters for SVG: the first part supplies the path, the second becomes a clip.
    both.parts_.push_back(std::move(shape));
    both.parts_.push_back(std::move(clip));
    return both;
}

float Shape::Distance(Vector2 p) const {
    switch (kind_) {
        case Kind::Circle:
            return glm::length(p - a_) - r_;
        case Kind::Ellipse:
            return EllipseDistance(p - a_, b_);
        case Kind::RoundedRect: {
            // Measures from the centre of the nearest corner's arc. With half size (10, 5) and
            // corner 2, an offset of (13, 0) gives q = (5, -3) and a distance of 5 + 0 - 2 = 3;
            // the middle gives q = (-8, -3) and 0 - 3 - 2 = -5.
            const Vector2 q = glm::abs(p - a_) - b_ + r_;
            return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r_;
        }
        case Kind::Intersection:
            // Exact inside; outside never more than the true distance.
            return std::max(parts_[0].Distance(p), parts_[1].Distance(p));
        case Kind::Polyline: {
            if (edges_.empty()) return 1e9f;
            float nearest = 1e18f;
            for (const Edge& edge : edges_) {
                nearest = std::min(nearest,
                                   EdgeDistanceSquared(p, edge.from, edge.along, edge.inverseLengthSquared));
            }
            return std::sqrt(nearest) - r_;
        }
        case Kind::Polygon: {
            if (edges_.empty()) return 1e9f;
            // Nearest edge for the magnitude, crossings of a ray to the right for the sign.
            float nearest = 1e18f;
            bool inside = false;
            for (const Edge& edge : edges_) {
                nearest = std::min(nearest,
                                   EdgeDistanceSquared(p, edge.from, edge.along, edge.inverseLengthSquared));
                const Vector2 to = edge.from + edge.along;
                // Counting an end level with `p` on one side only makes a corner shared by two
                // edges count once when the ray passes through it. It also rules out horizontal
                // edges, so the division by along.y is never by zero.
                if ((edge.from.y > p.y) != (to.y > p.y) &&
                    p.x < edge.along.x * (p.y - edge.from.y) / edge.along.y + edge.from.x) {
                    inside = !inside;
                }
            }
            return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
        }
    }
    return 1e9f;
}

std::string Shape::SvgPath() const {
    const auto point = [](Vector2 p) { return fmt::format("{:.2f} {:.2f}", p.x, p.y); };
    switch (kind_) {
        case Kind::Circle:
        case Kind::Ellipse: {
            // An SVG arc whose ends coincide draws nothing, so the full outline is made of two
            // halves, from the leftmost point to the rightmost and back.
            const Vector2 radii = kind_ == Kind::Circle ? Vector2(r_) : b_;
            return fmt::format("M{0} A{1:.2f} {2:.2f} 0 1 0 {3} A{1:.2f} {2:.2f} 0 1 0 {0} Z",
                               point(a_ - Vector2(radii.x, 0.0f)), radii.x, radii.y,
                               point(a_ + Vector2(radii.x, 0.0f)));
        }
        case Kind::RoundedRect: {
            const Vector2 lo = a_ - b_;
            const Vector2 hi = a_ + b_;
            // Square corners need no arc, as the straight lines already meet there. The path runs
            // clockwise on screen from the top left.
            const auto corner = [&](Vector2 to) {
                return r_ > 0.0f ? fmt::format(" A{0:.2f} {0:.2f} 0 0 1 {1}", r_, point(to)) : std::string();
            };
            return "M" + point({lo.x + r_, lo.y}) + " L" + point({hi.x - r_, lo.y}) +
                   corner({hi.x, lo.y + r_}) + " L" + point({hi.x, hi.y - r_}) + corner({hi.x - r_, hi.y}) +
                   " L" + point({lo.x + r_, hi.y}) + corner({lo.x, hi.y - r_}) + " L" +
                   point({lo.x, lo.y + r_}) + corner({lo.x + r_, lo.y}) + " Z";
        }
        case Kind::Polygon:
        case Kind::Polyline: {
            std::string path;
            // Each edge writes only its start. A polygon's Z leads back to the first point, while
            // a polyline still needs the end of its last edge: points A, B, C make two edges,
            // written as A, B and then C.
            for (const Edge& edge : edges_) path += (path.empty() ? "M" : " L") + point(edge.from);
            if (kind_ == Kind::Polygon) return path.empty() ? path : path + " Z";
            if (!edges_.empty()) path += " L" + point(edges_.back().from + edges_.back().along);
            return path;
        }
        case Kind::Intersection:
            return parts_[0].SvgPath();
    }
    return "";
}

// Flattens nested intersections into one list, all of which must apply together. For A clipped by
// B and then by C, SvgPath gives A and this gives B, C; a clip that is itself an intersection adds
// its own path first, then its clips.
std::vector<std::string> Shape::SvgClips() const {
    if (kind_ != Kind::Intersection) return {};
    std::vector<std::string> clips = parts_[0].SvgClips();
    clips.push_back(parts_[1].SvgPath());
    for (std::string& clip : parts_[1].SvgClips()) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace harbour::art
