#pragma once

#include "engine/Math.h"

namespace harbour::render {

// A rectangle along the axes, from its lower left to its upper right corner.
struct Area {
    engine::Vector2 low;
    engine::Vector2 high;
};

// The middle of an opaque rounded rectangle lying on `area` (`size` in its own units, corners of
// `radius`) where its every pixel is fully covered: inside the corners and the smooth edge (and
// a unit more, to stay clear of rounding), on whole units. False when that middle is narrower or
// lower than `least` units.
bool CoveredMiddle(const Area& area, engine::Vector2 size, float radius, float least, Area& middle);

// `outer` without `hole` as at most four areas that meet without overlapping (below and above the
// hole across the whole width, then left and right of it); returns how many.
int AreasAround(const Area& outer, const Area& hole, Area (&pieces)[4]);

}  // namespace harbour::render
