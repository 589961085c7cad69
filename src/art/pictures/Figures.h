#pragma once

#include <vector>

#include "engine/Math.h"

// Point lists of common outlines, for Shape::Polygon and Shape::Polyline. Angles are
// in radians, measured from +x toward +y (clockwise on screen, where y grows downward).
namespace harbour::art::figure {

using engine::Vector2;
using Points = std::vector<Vector2>;

// `count` + 1 points on the ellipse from angle `from` to angle `to`.
Points Arc(Vector2 centre, Vector2 radii, float from, float to, int count);
// A star of `tips` tips; the first tip points straight up.
Points Star(Vector2 centre, float outer, float inner, int tips);
// A heart `size` pixels wide, its point down.
Points Heart(Vector2 centre, float size);
// A pointed leaf (a lens) from `base` to `tip`, `width` pixels across at its middle.
Points Leaf(Vector2 base, Vector2 tip, float width);
// A rectangle of half size `half` turned by `angle` around `centre`.
Points Turned(Vector2 centre, Vector2 half, float angle);
// A drop: round at the bottom, pointed at the top.
Points Drop(Vector2 centre, float radius);
// `a` followed by `b`.
Points Join(Points a, const Points& b);

}  // namespace harbour::art::figure
