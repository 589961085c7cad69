/*
 * Geometry for leaving out pixels that lie under an opaque rectangle: one function finds its fully
 * covered middle, the other splits an area into the strips around such a hole.
 */
#include "render/BackdropCut.h"

#include <algorithm>

namespace harbour::render {

namespace {
// Width, in the rectangle's own units, that its smooth edge may take inside its outline.
constexpr float kSmoothEdge = 2.0f;
}  // namespace

bool CoveredMiddle(const Area& area, engine::Vector2 size, float radius, float least, Area& middle) {
    const engine::Vector2 scale = (area.high - area.low) / size;
    // The larger scale serves both axes. A 100 by 100 rectangle of radius 16 drawn at 200 by 200
    // gives (16 + 2) * 2 + 1 = 37.
    const float margin = (std::max(radius, 0.0f) + kSmoothEdge) * std::max(scale.x, scale.y) + 1.0f;
    middle = {glm::ceil(area.low + margin), glm::floor(area.high - margin)};
    return middle.high.x - middle.low.x >= least && middle.high.y - middle.low.y >= least;
}

int AreasAround(const Area& outer, const Area& hole, Area (&pieces)[4]) {
    // Clamping lets the hole stick out or miss: strips that become empty are dropped below, and
    // the rest still fill `outer`.
    const engine::Vector2 low = glm::clamp(hole.low, outer.low, outer.high);
    const engine::Vector2 high = glm::clamp(hole.high, outer.low, outer.high);
    const Area around[4] = {
        {outer.low, {outer.high.x, low.y}},
        {{outer.low.x, high.y}, outer.high},
        {{outer.low.x, low.y}, {low.x, high.y}},
        {{high.x, low.y}, {outer.high.x, high.y}},
    };
    int count = 0;
    for (const Area& piece : around)
        if (piece.low.x < piece.high.x && piece.low.y < piece.high.y) pieces[count++] = piece;
    return count;
}

}  // namespace harbour::render
