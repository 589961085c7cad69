/*
 * Checks the two geometry steps for leaving a hole in a backdrop behind a panel, pixel by pixel.
 * CoveredMiddle must give a whole-pixel area that the panel covers fully, judged by a coverage
 * formula repeated here, and AreasAround must split the rest of the screen into pieces with no gap
 * or overlap. Both tests sample pixel centres, which lie at half coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/BackdropCut.h"

namespace harbour::render {
namespace {

using engine::Vector2;

bool Inside(const Area& area, Vector2 point) {
    // The strict comparisons lose no pixel here: the edges tested are whole numbers and the
    // centres end in .5, so they never meet.
    return area.low.x < point.x && point.x < area.high.x && area.low.y < point.y && point.y < area.high.y;
}

// The shape programs' coverage of a rounded rectangle at a point `units` in its own units from
// its centre, for pixels `unitsPerPixel` of its units wide.
float Coverage(Vector2 units, Vector2 half, float radius, float unitsPerPixel) {
    const Vector2 q = glm::abs(units) - half + radius;
    // Signed distance to the outline, negative inside. At the centre of an 820 by 620 panel with
    // radius 16, q is (-394, -294), which gives 0 - 294 - 16 = -310.
    const float distance = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    // Coverage is one half on the outline and reaches 1 from half a pixel inside it.
    return std::clamp(0.5f - distance / unitsPerPixel, 0.0f, 1.0f);
}

TEST(BackdropCutTest, TheMiddleCutOutOfABackdropIsCoveredByThePanelAtEveryPixel) {
    struct Case {
        const char* what;
        Area area;
        Vector2 size;
        float radius;
    };
    const Case cases[] = {
        {"a dialog at 1280x720", {{230, 50}, {1050, 670}}, {820, 620}, 16},
        {"the same at 1920x1080, units of 1.5 pixels", {{345, 75}, {1575, 1005}}, {820, 620}, 16},
        {"between pixels, at half a pixel a unit", {{100.3f, 40.7f}, {500.6f, 340.2f}}, {801, 599}, 16},
        {"square corners", {{10, 10}, {300, 200}}, {290, 190}, 0},
        {"large round corners", {{10, 10}, {600, 210}}, {590, 200}, 60},
    };
    for (const Case& c : cases) {
        Area middle;
        ASSERT_TRUE(CoveredMiddle(c.area, c.size, c.radius, 64, middle)) << c.what;
        // Whole-number edges keep the cut from running through a pixel.
        EXPECT_EQ(middle.low, glm::round(middle.low)) << c.what;
        EXPECT_EQ(middle.high, glm::round(middle.high)) << c.what;
        const Vector2 unitsPerPixel = c.size / (c.area.high - c.area.low);
        const Vector2 center = (c.area.low + c.area.high) * 0.5f;
        for (float y = middle.low.y + 0.5f; y < middle.high.y; y += 1.0f)
            for (float x = middle.low.x + 0.5f; x < middle.high.x; x += 1.0f) {
                const Vector2 units = (Vector2(x, y) - center) * unitsPerPixel;
                // The larger pixel size gives the lower coverage inside the shape, so it is the
                // stricter choice. Exact comparison works because the clamp returns 1 itself.
                ASSERT_EQ(
                    Coverage(units, c.size * 0.5f, c.radius, std::max(unitsPerPixel.x, unitsPerPixel.y)),
                    1.0f)
                    << c.what << " at " << x << ", " << y;
            }
    }
    Area middle;
    EXPECT_FALSE(CoveredMiddle({{0, 0}, {90, 400}}, {90, 400}, 16, 64, middle))
        << "too narrow to be worth it";
}

TEST(BackdropCutTest, TheAreasAroundAHoleCoverEveryOtherPixelOnce) {
    const Area screen{{0, 0}, {64, 48}};
    const Area holes[] = {
        {{10, 8}, {50, 40}},   // inside
        {{-5, 8}, {50, 40}},   // reaching out to the left
        {{10, -3}, {70, 60}},  // out at three sides
        {{-1, -1}, {65, 49}},  // over it all
    };
    for (const Area& hole : holes) {
        Area pieces[4];
        // Only the first count entries are read. The third hole, for example, leaves just a strip
        // 10 pixels wide at the left, and the last leaves nothing.
        const int count = AreasAround(screen, hole, pieces);
        for (float y = 0.5f; y < screen.high.y; y += 1.0f)
            for (float x = 0.5f; x < screen.high.x; x += 1.0f) {
                const Vector2 pixel{x, y};
                const int covering = static_cast<int>(std::count_if(
                    pieces, pieces + count, [&](const Area& piece) { return Inside(piece, pixel); }));
                // For the first hole, its 40 by 32 pixels must be in no piece and the other 1792
                // in exactly one; 0 there would be a gap, 2 an overlap.
                ASSERT_EQ(covering, Inside(hole, pixel) ? 0 : 1)
                    << "hole " << hole.low.x << "," << hole.low.y << " at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace harbour::render
