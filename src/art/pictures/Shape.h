#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace harbour::art {

using engine::Vector2;

// A filled 2D outline described by its signed distance in pixels: negative inside, positive
// outside. Coordinates are pixels with y growing downward.
class Shape {
public:
    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    // The rectangle from `min` to `max` with corners rounded by `radius` (clamped to fit).
    static Shape RoundedRect(Vector2 min, Vector2 max, float radius);
    static Shape Rectangle(Vector2 min, Vector2 max) { return RoundedRect(min, max, 0.0f); }
    // A simple polygon, convex or not, in either winding; fewer than 3 points cover nothing.
    static Shape Polygon(std::vector<Vector2> points);
    static Shape Polygon(std::initializer_list<Vector2> points) {
        return Polygon(std::vector<Vector2>(points));
    }
    // The points within `radius` of an open path through `points` (a round-ended stroke).
    static Shape Polyline(std::vector<Vector2> points, float radius);

    // The part of `shape` inside `clip` (stripes on a tower, a pattern on a fruit).
    static Shape Intersection(Shape shape, Shape clip);

    float Distance(Vector2 p) const;

    // The outline as SVG path data (an intersection's: its first part's), and the outlines that
    // clip it (an intersection's other parts). A polyline's path is open: its centre line.
    std::string SvgPath() const;
    std::vector<std::string> SvgClips() const;
    bool isPolyline() const { return kind_ == Kind::Polyline; }
    float polylineRadius() const { return r_; }
    // Corners of a box that holds every point at distance <= 0.
    Vector2 boundsMin() const { return min_; }
    Vector2 boundsMax() const { return max_; }

private:
    enum class Kind { Circle, Ellipse, RoundedRect, Polygon, Polyline, Intersection };
    Shape(Kind kind, Vector2 min, Vector2 max) : kind_(kind), min_(min), max_(max) {}

    Kind kind_;
    Vector2 min_;
    Vector2 max_;
    // One side of a polygon or polyline, from `from` along `along`, with 1 / |along|^2.
    struct Edge {
        Vector2 from;
        Vector2 along;
        float inverseLengthSquared;
    };
    static std::vector<Edge> EdgesOf(const std::vector<Vector2>& points, bool closed);

    // Circle: a = centre, r = radius. Ellipse: a = centre, b = radii. RoundedRect: a = centre,
    // b = half size, r = corner. Polygon: edges. Polyline:
    // edges, r = radius. Intersection: parts.
    Vector2 a_{0.0f};
    Vector2 b_{0.0f};
    float r_ = 0.0f;
    std::vector<Edge> edges_;
    std::vector<Shape> parts_;
};

}  // namespace harbour::art
