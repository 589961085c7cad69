/*
 * Paints the interface's icons and the logo by stacking shapes on a raster, where each call covers
 * what earlier calls left, so the order of calls is the order of depth. Positions and radii are
 * mostly fractions of the side length, but outline widths and many of the logo's parts are plain
 * pixel counts. Changing kIconSize or kLogoSize therefore shifts the proportions. The methods
 * share only the colour constants and do not depend on one another.
 */
#include "art/pictures/IconPictures.h"

#include <cmath>

#include "art/pictures/DiamondPictures.h"
#include "art/pictures/Figures.h"
#include "art/pictures/Tint.h"

namespace harbour::art {
namespace {

using tint::Hex;
using tint::Shade;
using tint::WithAlpha;
using V = Vector2;

// The goods icons' ink and white, and the coin's gold.
const Color kGold = Hex(0xf7c43f);
const Color kGoldRim = Hex(0x9a5f0e);
const Color kInk = Hex(0x3a2f45);
const Color kWhite = Hex(0xfbf8f2);

}  // namespace

Raster IconPictures::Coin() {
    constexpr float s = static_cast<float>(kIconSize);
    Raster r(kIconSize, kIconSize);
    const V centre(s * 0.5f, s * 0.5f);
    // 28.16 pixels. The lowered edge disc ends at 32 + 1.92 + 28.16, plus 1 for half its outline,
    // which is 63.08 and just fits the 64 rows.
    const float radius = s * 0.44f;
    // The coin's edge shows below its face, as if it lay a little tilted.
    r.FillOutlined(Shape::Circle(centre + V(0.0f, s * 0.03f), radius), Shade(kGold, -0.3f), kGoldRim, 2.0f);
    // The light's centre sits 0.4 radii left of and above the middle, so the farthest point of the
    // face is about 1.57 radii away. A gradient of 1.6 radii thus keeps darkening right up to the
    // lower right rim.
    r.FillOutlined(
        Shape::Circle(centre, radius),
        Paint::Radial(centre - V(radius * 0.4f), Shade(kGold, 0.35f), radius * 1.6f, Shade(kGold, -0.12f)),
        kGoldRim, 2.0f);
    r.Stroke(Shape::Circle(centre, radius * 0.74f), 1.6f, WithAlpha(kGoldRim, 0.7f));
    const figure::Points star = figure::Star(centre + V(0.0f, s * 0.01f), radius * 0.5f, radius * 0.22f, 5);
    // The dark star goes first, 0.8 pixels right of and about 1 pixel below the bright one, so
    // that a thin shadow stays visible along the lower right sides.
    r.Fill(Shape::Polygon(figure::Star(centre + V(0.8f, s * 0.025f), radius * 0.5f, radius * 0.22f, 5)),
           WithAlpha(kGoldRim, 0.8f));
    r.Fill(Shape::Polygon(star), Shade(kGold, 0.2f));
    // A glint on the upper left of the rim.
    r.Stroke(Shape::Polyline(figure::Arc(centre, V(radius * 0.86f), 3.5f, 4.4f, 8), 0.0f), 2.2f,
             WithAlpha(kWhite, 0.85f));
    return r;
}

Raster IconPictures::Diamond() {
    constexpr float s = static_cast<float>(kIconSize);
    Raster r(kIconSize, kIconSize);
    // The gem is about 55 pixels wide, which leaves some 4.5 pixels free on either side.
    DiamondPictures::Gem(r, V(s * 0.5f, s * 0.54f), s * 0.86f, tint::Hsv(0.54f, 0.6f, 1.0f));
    return r;
}

Raster IconPictures::Upgrade() {
    constexpr float s = static_cast<float>(kIconSize);
    Raster r(kIconSize, kIconSize);
    const V centre(s * 0.5f, s * 0.5f);
    const float radius = s * 0.45f;
    // The disc's gradient, its rim and the arrow's outline are all shades of this colour, so
    // changing it recolours everything but the white arrow.
    const Color green = Hex(0x3fae55);
    r.FillOutlined(
        Shape::Circle(centre, radius),
        Paint::Radial(centre - V(radius * 0.4f), Shade(green, 0.3f), radius * 1.6f, Shade(green, -0.15f)),
        Shade(green, -0.5f), 2.5f);
    // Rows run from the top: the tip is at the smaller y.
    r.FillOutlined(Shape::Polygon({centre + V(0.0f, -s * 0.30f), centre + V(s * 0.24f, -s * 0.02f),
                                   centre + V(s * 0.10f, -s * 0.02f), centre + V(s * 0.10f, s * 0.28f),
                                   centre + V(-s * 0.10f, s * 0.28f), centre + V(-s * 0.10f, -s * 0.02f),
                                   centre + V(-s * 0.24f, -s * 0.02f)}),
                   kWhite, Shade(green, -0.5f), 1.5f);
    return r;
}

Raster IconPictures::Logo() {
    constexpr float s = static_cast<float>(kLogoSize);
    Raster r(kLogoSize, kLogoSize);
    const V centre(s * 0.5f, s * 0.5f);
    const float radius = s * 0.46f;
    // Serves as the clip for the sun, sea, waves and quay. The boat and the lighthouse are not
    // clipped, so their own positions must keep them within the disc.
    const Shape badge = Shape::Circle(centre, radius);
    r.FillSoft(Shape::Circle(centre + V(0.0f, 6.0f), radius), WithAlpha(kInk, 0.35f), 8.0f);
    // The gradient ends at the middle of the badge; from there down to the sea the sky keeps the
    // end colour.
    r.Fill(badge, Paint::Linear(V(0.0f, centre.y - radius), Hex(0xfff1c7), V(0.0f, centre.y), Hex(0x8fd3f4)));
    // The sun, low over the sea.
    r.Fill(Shape::Intersection(Shape::Circle(V(s * 0.64f, s * 0.46f), s * 0.13f), badge), Hex(0xffc94d));
    // The sea, with a band of waves.
    const float seaTop = s * 0.58f;
    // Has to follow the sun, whose disc reaches down to about y 151: the sea starts at about 148.5
    // and hides that last strip.
    r.Fill(Shape::Intersection(Shape::Rectangle(V(0.0f, seaTop), V(s, s)), badge),
           Paint::Linear(V(0.0f, seaTop), Hex(0x3aa0e0), V(0.0f, s), Hex(0x1c5f9e)));
    // The bands lie at about y 166, 189 and 212. Adding the band number to the sine's angle keeps
    // their crests from lining up.
    for (int band = 0; band < 3; ++band) {
        const float y = seaTop + s * (0.07f + 0.09f * static_cast<float>(band));
        figure::Points wave;
        for (int i = 0; i <= 24; ++i) {
            const float x = s * 0.06f + s * 0.88f * static_cast<float>(i) / 24.0f;
            wave.emplace_back(x,
                              y + std::sin(static_cast<float>(i) * 1.1f + static_cast<float>(band)) * 3.0f);
        }
        r.Fill(Shape::Intersection(Shape::Polyline(wave, 2.0f), badge), WithAlpha(kWhite, 0.55f));
    }
    // A sail on the sea.
    const V hull(s * 0.70f, seaTop + s * 0.05f);
    // Drawn after the waves, since the first band would otherwise run across the hull.
    r.FillOutlined(Shape::Polygon({hull + V(-22, -4), hull + V(22, -4), hull + V(14, 8), hull + V(-14, 8)}),
                   Hex(0xb5542f), kInk, 2.0f);
    r.FillOutlined(Shape::Polygon({hull + V(-2, -8), hull + V(-2, -50), hull + V(20, -10)}), kWhite, kInk,
                   2.0f);
    // The quay and the lighthouse, red and white, with its lamp lit.
    r.FillOutlined(Shape::Intersection(
                       Shape::Rectangle(V(s * 0.14f, seaTop - 4.0f), V(s * 0.5f, seaTop + 16.0f)), badge),
                   Hex(0xc9b79a), kInk, 2.0f);
    // Two pixels below the quay's top edge, so the tower stands on it without a gap.
    const float base = seaTop - 2.0f;
    const float x = s * 0.32f;
    const Shape tower =
        Shape::Polygon({V(x - 20, base), V(x + 20, base), V(x + 12, base - 96), V(x - 12, base - 96)});
    r.FillOutlined(tower, kWhite, kInk, 2.5f);
    for (int stripe = 0; stripe < 3; ++stripe) {
        // The stripe's lower edge, as it spans the 14 pixels above this value. The three cover 20
        // to 34, 50 to 64 and 80 to 94 above the base, the last ending just under the tower's top
        // at 96.
        const float top = base - 20.0f - 30.0f * static_cast<float>(stripe);
        r.Fill(Shape::Intersection(tower, Shape::Rectangle(V(x - 30, top - 14), V(x + 30, top))),
               Hex(0xe0483e));
    }
    // The stripes run to the tower's sides and paint over the inner half of its outline, so the
    // outline is drawn again.
    r.Stroke(tower, 2.5f, kInk);
    // The glow reaches zero alpha exactly at the circle's radius, so no edge shows. The lamp and
    // roof come later and stay crisp on top of it.
    r.Fill(Shape::Circle(V(x, base - 104), 22.0f),
           Paint::Radial(V(x, base - 104), WithAlpha(Hex(0xfff3a0), 0.9f), 22.0f,
                         WithAlpha(Hex(0xfff3a0), 0.0f)));
    r.FillOutlined(Shape::Rectangle(V(x - 10, base - 112), V(x + 10, base - 96)), Hex(0xffe27a), kInk, 2.0f);
    r.FillOutlined(Shape::Polygon({V(x - 14, base - 112), V(x + 14, base - 112), V(x, base - 128)}),
                   Hex(0xe0483e), kInk, 2.0f);
    // Comes after the scene to cover the cut edges of the clipped pieces and the tip of the roof,
    // which ends about 119 pixels from the centre, within the rim's 115 to 121.
    r.Stroke(badge, 6.0f, kInk);
    r.Stroke(Shape::Circle(centre, radius - 6.0f), 2.0f, WithAlpha(kWhite, 0.8f));
    return r;
}

}  // namespace harbour::art
