/*
 * Paints the tutorial pictures from fixed pixel coordinates, back to front, into a new Raster that
 * is returned by value. Each call blends over the earlier ones, so the order of the calls decides
 * what hides what; moving one changes the picture even when its coordinates stay the same. Lines
 * are polylines of radius 0 whose thickness comes from the width given to Stroke.
 */
#include "art/pictures/TeachPictures.h"

#include <algorithm>
#include <numbers>

#include "art/pictures/Figures.h"
#include "art/pictures/Tint.h"

namespace harbour::art {
namespace {

using tint::Hex;
using tint::Shade;
using tint::WithAlpha;
using V = Vector2;

constexpr float kPi = std::numbers::pi_v<float>;
// These colours are computed at program start, because Hex is not constexpr. Pictures must
// therefore not be drawn from another file's static initialiser, which may run earlier.
const Color kInk = Hex(0x2c2f4a);
const Color kSkin = Hex(0xf6c9a0);
const Color kHair = Hex(0x8a4b2a);
const Color kNavy = Hex(0x1f3b73);
const Color kWhite = Hex(0xffffff);
const Color kGold = Hex(0xf2c230);
const Color kBlush = Hex(0xf28b82, 0.55f);

void Eye(Raster& r, V at, bool happy) {
    if (happy) {
        // Shut with joy: an arch.
        r.Stroke(Shape::Polyline(figure::Arc(at, V(13, 10), kPi, 2.0f * kPi, 12), 0.0f), 5.0f, kInk);
        return;
    }
    r.Fill(Shape::Ellipse(at, V(10, 13)), kInk);
    r.Fill(Shape::Circle(at + V(-3, -5), 4.0f), kWhite);
}

}  // namespace

Raster TeachPictures::DrawFace(int face) {
    // Clamping makes every int valid: 7 becomes 1 and is happy, -3 becomes 0 and is not.
    const bool happy = std::clamp(face, 0, kFaceCount - 1) == 1;
    Raster r(kFaceSize, kFaceSize);
    const V centre(128, 146);
    // Hair behind the face, a coat collar below it.
    r.FillOutlined(Shape::RoundedRect(V(62, 200), V(194, 256), 30.0f), kNavy, kInk, 4.0f);
    r.Fill(Shape::Polygon({V(104, 206), V(128, 240), V(152, 206)}), kWhite);
    r.FillOutlined(Shape::Ellipse(centre + V(0, 4), V(84, 84)), kHair, kInk, 4.0f);
    // The skin covers most of the hair ellipse just drawn and leaves a rim of it: 16 pixels at the
    // top, 14 at the sides and 4 at the bottom, before outlines.
    r.FillOutlined(Shape::Ellipse(centre + V(0, 10), V(70, 74)), kSkin, kInk, 4.0f);
    // Ears and earrings.
    for (const float side : {-1.0f, 1.0f}) {
        // The offset of 70 equals the face's horizontal radius, so each ear is centred on the edge
        // of the face and overlaps it.
        r.FillOutlined(Shape::Ellipse(centre + V(side * 70, 14), V(11, 16)), kSkin, kInk, 3.0f);
        r.FillOutlined(Shape::Circle(centre + V(side * 72, 34), 5.0f), kGold, kInk, 2.0f);
    }
    // The captain's cap: a white crown, a navy band, a peak and a gold anchor badge.
    r.FillOutlined(Shape::RoundedRect(V(52, 40), V(204, 92), 26.0f), kWhite, kInk, 4.0f);
    r.FillOutlined(Shape::RoundedRect(V(58, 80), V(198, 106), 8.0f), kNavy, kInk, 4.0f);
    // Comes after the band, so that its upper edge lies over the band's lower part.
    r.FillOutlined(Shape::Polygon(figure::Arc(V(128, 104), V(72, 18), 0.0f, kPi, 16)), Shade(kNavy, -0.3f),
                   kInk, 3.0f);
    r.FillOutlined(Shape::Circle(V(128, 70), 15.0f), kGold, kInk, 3.0f);
    r.Stroke(Shape::Polyline({V(128, 60), V(128, 80)}, 0.0f), 3.0f, kInk);
    r.Stroke(Shape::Polyline(figure::Arc(V(128, 74), V(8, 6), 0.0f, kPi, 8), 0.0f), 3.0f, kInk);
    r.Fill(Shape::RoundedRect(V(70, 48), V(110, 60), 6.0f), WithAlpha(kWhite, 0.9f));

    // Eyebrows, eyes, cheeks, nose and mouth.
    const float browLift = happy ? -6.0f : 0.0f;
    for (const float side : {-1.0f, 1.0f}) {
        // Brow and eye hang on this point, (100, 154) on the left and (156, 154) on the right. The
        // brow's y offsets are negative because y grows downward, which is also why a browLift of
        // -6 raises it.
        const V eye = centre + V(side * 28, 8);
        r.Stroke(Shape::Polyline(
                     {eye + V(-12, -24 + browLift), eye + V(0, -29 + browLift), eye + V(12, -25 + browLift)},
                     0.0f),
                 5.0f, kHair);
        Eye(r, eye, happy);
        r.Fill(Shape::Ellipse(centre + V(side * 44, 34), V(14, 9)), kBlush);
    }
    r.Stroke(Shape::Polyline({centre + V(0, 16), centre + V(-5, 30), centre + V(3, 32)}, 0.0f), 3.5f,
             Shade(kSkin, -0.35f));
    if (happy) {
        r.FillOutlined(Shape::Polygon(figure::Arc(centre + V(0, 44), V(26, 22), 0.0f, kPi, 16)),
                       Hex(0xb03a48), kInk, 4.0f);
        // Has to follow the open mouth, which would otherwise paint over it.
        r.Fill(Shape::Ellipse(centre + V(0, 58), V(12, 5)), Hex(0xf07f8a));
    } else {
        r.Stroke(
            Shape::Polyline(figure::Arc(centre + V(0, 42), V(22, 12), 0.15f * kPi, 0.85f * kPi, 12), 0.0f),
            5.0f, kInk);
    }
    return r;
}

Raster TeachPictures::DrawFinger() {
    Raster r(kFingerSize, kFingerSize);
    const Color glove = kWhite;
    // A soft glow where the tip points.
    r.FillSoft(Shape::Ellipse(V(64, 122), V(22, 6)), WithAlpha(Hex(0xfff3a0), 0.9f), 6.0f);
    // The fist above, the index finger pointing down to the bottom edge.
    r.FillOutlined(Shape::RoundedRect(V(56, 44), V(74, 124), 9.0f), glove, kInk, 4.0f);
    // Hides the top of the finger: the finger starts at y = 44 and the fist reaches down to 62.
    r.FillOutlined(Shape::RoundedRect(V(36, 8), V(98, 62), 18.0f), glove, kInk, 4.0f);
    for (int knuckle = 0; knuckle < 3; ++knuckle) {
        // The strokes stand at x + 8, which is 52, 68 and 84.
        const float x = 44.0f + 16.0f * static_cast<float>(knuckle);
        r.Stroke(Shape::Polyline({V(x + 8, 40), V(x + 8, 58)}, 0.0f), 3.0f, WithAlpha(kInk, 0.7f));
    }
    r.FillOutlined(Shape::RoundedRect(V(86, 18), V(110, 50), 10.0f), glove, kInk, 4.0f);
    r.FillOutlined(Shape::RoundedRect(V(32, 0), V(102, 14), 5.0f), Hex(0x4a90d9), kInk, 3.0f);
    return r;
}

}  // namespace harbour::art
