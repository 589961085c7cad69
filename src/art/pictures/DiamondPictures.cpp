/*
 * Paints a triangular heap of faceted gems on a square raster, sized and filled according to a
 * number. Draw lays down glow and shadow first, then calls Gem once per stone, and scatters
 * sparkles last. Later fills cover earlier ones, so the call order is the depth order. Nothing is
 * random, so a given number yields the same picture each time.
 */
#include "art/pictures/DiamondPictures.h"

#include <algorithm>

#include "art/pictures/Figures.h"
#include "art/pictures/Tint.h"

namespace harbour::art {
namespace {

using tint::Hex;
using tint::Shade;
using tint::WithAlpha;
using V = Vector2;

const Color kInk = Hex(0x2c3f6b);
const Color kWhite = Hex(0xffffff);

}  // namespace

// The point `at` lies between the top edge and the tip: the gem reaches 0.38 of its height above
// it and 0.5 below.
void DiamondPictures::Gem(Raster& r, V at, float width, Color c) {
    const float h = width * 0.8f;
    const float w = width * 0.5f;
    const float top = at.y - h * 0.38f;
    const float girdle = at.y - h * 0.08f;
    const float tip = at.y + h * 0.5f;
    const float table = w * 0.5f;
    const V tl(at.x - table, top), tr(at.x + table, top), gl(at.x - w, girdle), gr(at.x + w, girdle);
    const V gml(at.x - w * 0.35f, girdle), gmr(at.x + w * 0.35f, girdle), apex(at.x, tip);
    // The floor keeps outlines visible on small gems: width 54 gives about 1.9, while width 22
    // would give 0.79 and is raised to 0.8.
    const float line = std::max(width / 28.0f, 0.8f);
    r.FillOutlined(Shape::Polygon({tl, tr, gr, apex, gl}), c, kInk, line * 1.6f);
    // These six facets tile the whole silhouette using shared corner points, so moving a corner in
    // one polygon only would open a gap. In each band the shade amount falls from left to right.
    r.Fill(Shape::Polygon({tl, gml, gl}), Shade(c, 0.45f));
    r.Fill(Shape::Polygon({tl, tr, gmr, gml}), Shade(c, 0.25f));
    r.Fill(Shape::Polygon({tr, gr, gmr}), Shade(c, -0.05f));
    r.Fill(Shape::Polygon({gl, gml, apex}), Shade(c, 0.1f));
    r.Fill(Shape::Polygon({gml, gmr, apex}), Shade(c, -0.12f));
    r.Fill(Shape::Polygon({gmr, gr, apex}), Shade(c, -0.3f));
    r.Stroke(Shape::Polyline({gl, gr}, 0.0f), line, WithAlpha(kInk, 0.6f));
    r.Fill(Shape::Polygon(figure::Star(V(at.x - w * 0.3f, top + h * 0.08f), width * 0.14f, width * 0.04f, 4)),
           WithAlpha(kWhite, 0.9f));
}

Raster DiamondPictures::Draw(int number) {
    // Out-of-range numbers are clamped, which also keeps the divisions by n below away from zero.
    const int n = std::clamp(number, 1, kCount);
    Raster raster(kSize, kSize);
    // The heap widens more slowly than its gem count, so gems shrink: n = 1 gives one of width 54,
    // n = 3 gives a span of 82 and width of about 27.
    const float span = 40.0f + 14.0f * static_cast<float>(n);
    const float width = span / static_cast<float>(n);
    const float rowStep = width * 0.5f;
    // The heap's middle row sits a little below the middle of the picture.
    const float base = 70.0f + rowStep * static_cast<float>(n - 1) * 0.5f;
    const V middle(64.0f, 70.0f);
    const float glow = 28.0f + 8.0f * static_cast<float>(n);

    raster.Fill(Shape::Circle(middle, glow),
                Paint::Radial(middle, WithAlpha(Hex(0xbdf3ff), 0.85f), glow, WithAlpha(Hex(0xbdf3ff), 0.0f)));
    // Bottom-row tips end at base + 0.4 * width, so the shadow's centre falls just beneath them.
    raster.FillSoft(Shape::Ellipse(V(64, base + width * 0.45f), V(span * 0.55f, 6.0f)),
                    WithAlpha(kInk, 0.25f), 4.0f);

    // Rows from the top of the heap down, so that lower gems lie in front.
    int gem = 0;
    for (int row = n - 1; row >= 0; --row) {
        // The top row holds one gem and row 0 holds n, so n = 3 draws 1 + 2 + 3 = 6.
        const int count = n - row;
        const float y = base - rowStep * static_cast<float>(row);
        for (int i = 0; i < count; ++i) {
            const float x =
                64.0f + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * width * 0.95f;
            // The remainder cycles through 0, 2, 4, 1, 3, so neighbouring gems differ in hue,
            // between 0.49 and 0.57.
            const float hue = 0.53f + 0.04f * static_cast<float>((gem * 7) % 5 - 2) / 2.0f;
            Gem(raster, V(x, y), width, tint::Hsv(hue, 0.55f, 0.98f));
            ++gem;
        }
    }
    for (int i = 0; i < n; ++i) {
        // The multipliers spread the sparkles without randomness: the first two land at (18, 14)
        // and (55, 37).
        const V at(18.0f + static_cast<float>((i * 37) % 92), 14.0f + static_cast<float>((i * 23) % 40));
        raster.Fill(Shape::Polygon(figure::Star(at, 5.0f + static_cast<float>(i % 3), 1.4f, 4)),
                    WithAlpha(kWhite, 0.95f));
    }
    return raster;
}

}  // namespace harbour::art
