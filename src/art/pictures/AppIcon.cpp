/*
 * Paints the application's icon, a sailing boat before a lighthouse, as pixels or as SVG text.
 * Both public methods limit the size, create a square surface and pass it to the same DrawOn, so
 * the two forms share one picture. DrawOn paints from back to front, so the order of its calls
 * decides what covers what.
 */
#include "art/pictures/AppIcon.h"

#include <algorithm>

#include "art/pictures/Figures.h"
#include "art/pictures/SvgDrawing.h"
#include "art/pictures/Tint.h"

namespace harbour::art {

using tint::Hex;
using V = Vector2;

Raster AppIcon::Draw(int size) {
    // Sizes outside 8 to 1024 are brought to the nearer limit, so the raster may differ in size
    // from what was asked; Svg does the same.
    const int n = std::clamp(size, 8, 1024);
    Raster raster(n, n);
    DrawOn(raster, n);
    return raster;
}

std::string AppIcon::Svg(int size) {
    const int n = std::clamp(size, 8, 1024);
    SvgDrawing svg(n, n);
    DrawOn(svg, n);
    return svg.Text();
}

void AppIcon::DrawOn(Drawing& r, int n) {
    // Drawn on a 100-unit tile; `s` turns units into pixels.
    const float s = static_cast<float>(n) / 100.0f;
    // At 256 pixels s is 2.56, so at(50, 50) is the pixel position (128, 128).
    auto at = [s](float x, float y) { return V(x * s, y * s); };
    const Color ink = Hex(0x1d3557);
    // The floor takes over below 50 pixels: at 32 the scaled width would be 0.384, and 0.6 is
    // used.
    const float line = std::max(1.2f * s, 0.6f);

    r.Fill(Shape::RoundedRect(at(2, 2), at(98, 98), 20.0f * s),
           Paint::Linear(at(0, 4), Hex(0x8fd3ff), at(0, 60), Hex(0xe8f7ff)));
    r.Fill(Shape::Circle(at(74, 24), 10.0f * s), Hex(0xffd166));
    // The lighthouse on its rock, behind the boat.
    r.FillOutlined(Shape::Ellipse(at(74, 66), V(20.0f * s, 8.0f * s)), Hex(0x8d99ae), ink, line);
    r.FillOutlined(Shape::Polygon({at(68, 64), at(70, 36), at(78, 36), at(80, 64)}), Hex(0xffffff), ink,
                   line);
    // The band narrows with the tower and stays just inside its edges: at y = 50 the tower spans x
    // = 69 to 79, the band 69.2 to 78.8.
    r.Fill(Shape::Polygon({at(69.2f, 50), at(69.6f, 44), at(78.4f, 44), at(78.8f, 50)}), Hex(0xe63946));
    r.FillOutlined(Shape::Rectangle(at(69, 30), at(79, 36)), Hex(0xffd166), ink, line);
    r.FillOutlined(Shape::Polygon({at(67, 30), at(74, 23), at(81, 30)}), Hex(0xe63946), ink, line);
    // The sea, with a lighter crest, clipped to the tile.
    const Shape tile = Shape::RoundedRect(at(2, 2), at(98, 98), 20.0f * s);
    // The rectangle runs to the edges of the image, past the tile's margin and rounded corners,
    // hence the intersection. Painted after the lighthouse, it covers the part of the rock below y
    // = 64.
    r.Fill(Shape::Intersection(Shape::Rectangle(at(0, 64), at(100, 100)), tile),
           Paint::Linear(at(0, 64), Hex(0x2a9df4), at(0, 98), Hex(0x1565c0)));
    r.Stroke(Shape::Polyline(figure::Arc(at(30, 60), V(26.0f * s, 6.0f * s), 0.4f, 2.7f, 12), 0.0f),
             line * 1.5f, Hex(0xbde0fe));
    // The boat: hull, mast and two sails.
    r.FillOutlined(Shape::Polygon({at(14, 62), at(56, 62), at(50, 74), at(20, 74)}), Hex(0xb5651d), ink,
                   line);
    r.FillOutlined(Shape::Rectangle(at(34, 22), at(37, 62)), Hex(0x6d4c41), ink, line * 0.8f);
    // The sails start at x = 38 and x = 33, one unit clear of the mast on either side.
    r.FillOutlined(Shape::Polygon({at(38, 24), at(56, 58), at(38, 58)}), Hex(0xfffcf2), ink, line);
    r.FillOutlined(Shape::Polygon({at(33, 30), at(33, 58), at(18, 58)}), Hex(0xf1faee), ink, line);
    // Comes last so that the frame lies over the edges of sky and sea.
    r.Stroke(tile, line * 1.5f, ink);
}

}  // namespace harbour::art
