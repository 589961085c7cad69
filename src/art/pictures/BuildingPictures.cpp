/*
 * Draws a small isometric picture of a building chosen by name, painting 2D shapes from back to
 * front. BuildingPictures::Draw lays a shadow, finds the name in kBuildings and calls its function
 * with an Iso, which projects world points to pixels and offers boxes, roofs, cylinders and balls
 * that share one raster. There is no depth test, so the order of calls within a function decides
 * what is hidden. Points from Iso::P are already pixels: offsets added to them, line widths and
 * the radii of plain shapes are pixels too, with y growing downwards.
 */
#include "art/pictures/BuildingPictures.h"

#include <array>
#include <cmath>
#include <numbers>

#include "art/pictures/Figures.h"
#include "art/pictures/Tint.h"

namespace harbour::art {
namespace {

using engine::Vector3;
using figure::Points;
using tint::Hex;
using tint::Shade;
using tint::WithAlpha;
using V = Vector2;

constexpr float kPi = std::numbers::pi_v<float>;
// Outline width in pixels, the same for near and far shapes, as the projection has no perspective.
constexpr float kLine = 1.2f;
const Color kInk = Hex(0x3a2f45);
const Color kWhite = Hex(0xf7f3ea);
const Color kGrass = Hex(0x7fcf5a);
const Color kSoil = Hex(0x9b6a3e);
const Color kWater = Hex(0x4fa8e6);
const Color kWood = Hex(0xc48a55);
const Color kGlass = Hex(0x9fdcf5);
const Color kRed = Hex(0xe4503f);
const Color kLeaf = Hex(0x4aa64a);
const Color kGold = Hex(0xf6c431);
const Color kStone = Hex(0xd9d3c7);
const Color kGrey = Hex(0x8e96a3);

// World units: x runs to the lower right of the picture, y to the lower left, z up; the lot
// spans -5.5 to 5.5 on x and y and its centre sits at (64, 84).
struct Iso {
    // The picture being painted, not owned: it must outlive this Iso. The drawing methods can be
    // const although they change the picture, because the reference itself stays the same.
    Raster& r;

    // Pixels per world unit, alike along z and along the slanting x and y axes: 0.866 and 0.5 are
    // the cosine and sine of 30 degrees.
    static constexpr float kScale = 6.0f;
    // Points nearer the viewer have a larger x + y and land lower. The right corner (5.5, -5.5, 0)
    // gives 64 + 11 * 5.196 = 121 and 84, the near corner (5.5, 5.5, 0) gives 64 and 117, and a
    // unit of z lifts a point by 6. Depth is lost: (1, 1, 1) lands on the same pixel as (0, 0, 0).
    static V P(float x, float y, float z) {
        return V(64.0f + (x - y) * kScale * 0.866f, 84.0f + (x + y) * kScale * 0.5f - z * kScale);
    }
    static V P(Vector3 p) { return P(p.x, p.y, p.z); }
    // Screen radii of a ground circle of radius `radius`.
    static V Radii(float radius) { return V(radius * kScale * 1.2247f, radius * kScale * 0.7071f); }

    // The corners must follow the edge of the face in order, or its outline crosses itself. Which
    // way the face looks is not tested, so it is up to callers to leave out or cover the ones
    // turned away.
    void Face(std::initializer_list<Vector3> corners, const Paint& paint) const {
        Points points;
        for (const Vector3& c : corners) points.push_back(P(c));
        r.FillOutlined(Shape::Polygon(std::move(points)), paint, kInk, kLine);
    }
    // No ink edge: for thin lines, highlights and details laid on something that already has its
    // outline.
    void Flat(const Shape& shape, const Paint& paint) const { r.Fill(shape, paint); }
    void Body(const Shape& shape, const Paint& paint) const { r.FillOutlined(shape, paint, kInk, kLine); }

    // A box from `lo` to `hi`: its top, its +y side (lit, on the left) and its +x side (shaded).
    void Box(Vector3 lo, Vector3 hi, Color c) const {
        // The three far sides are not drawn. `lo` must be the smaller corner on each axis, or the
        // sides drawn here would be the hidden ones.
        Face({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, c);
        Face({{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}},
             Shade(c, -0.2f));
        Face({{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}},
             Shade(c, 0.25f));
    }
    // A pitched roof over the box top from `lo` to `hi` (z = hi.z), its ridge `rise` higher and
    // running along x or y.
    void Gable(Vector3 lo, Vector3 hi, float rise, bool alongX, Color roof, Color wall) const {
        // `lo.z` is not used, so callers pass the corners of the walls' own box and the roof lands
        // on top of it. In both branches the far slope comes first, so that the near one covers it
        // where they overlap.
        const float top = hi.z + rise;
        if (alongX) {
            const float mid = (lo.y + hi.y) * 0.5f;
            Face({{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, mid, top}, {lo.x, mid, top}},
                 Shade(roof, 0.1f));
            Face({{lo.x, mid, top}, {hi.x, mid, top}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, roof);
            // The gable end continues the wall below it, so it takes the shade that Box gives its
            // +x side.
            Face({{hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, mid, top}}, Shade(wall, -0.2f));
        } else {
            const float mid = (lo.x + hi.x) * 0.5f;
            Face({{lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {mid, hi.y, top}, {mid, lo.y, top}},
                 Shade(roof, 0.1f));
            Face({{mid, lo.y, top}, {mid, hi.y, top}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}},
                 Shade(roof, -0.15f));
            // This end is on the +y side, which Box leaves unshaded, so the wall colour is used as
            // it is.
            Face({{lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {mid, hi.y, top}}, wall);
        }
    }
    // A pyramid over the box top from `lo` to `hi`.
    void Pyramid(Vector3 lo, Vector3 hi, float rise, Color c) const {
        // The apex stands over the middle of the box. Just the +y and +x faces are drawn, shaded
        // like the walls below them; call this after the box, whose top they cover.
        const Vector3 apex((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, hi.z + rise);
        Face({{lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, apex}, c);
        Face({{hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, apex}, Shade(c, -0.2f));
    }
    // An upright cylinder (or a cone frustum when `topRadius` differs) standing at (x, y).
    void Cylinder(float x, float y, float radius, float z0, float z1, Color c,
                  float topRadius = -1.0f) const {
        // A negative value means the same radius all the way up. Zero counts as a real radius: the
        // body then ends in a point and gets no lid.
        if (topRadius < 0.0f) topRadius = radius;
        const V bottom = P(x, y, z0);
        const V top = P(x, y, z1);
        // A ground circle becomes an ellipse: x - y and x + y both peak at radius * sqrt(2), which
        // times 0.866 and 0.5 gives the 1.2247 and 0.7071 in Radii. Radius 1 is 7.3 by 4.2 pixels.
        const V rb = Radii(radius);
        const V rt = Radii(topRadius);
        // The outline is the near half of the bottom ellipse, from its right end round the front
        // to its left, then up to the two ends of the top. The top ellipse is painted afterwards
        // and hides the straight upper edge.
        Points body = figure::Arc(bottom, rb, 0.0f, kPi, 16);
        body.push_back(top - V(rt.x, 0.0f));
        body.push_back(top + V(rt.x, 0.0f));
        Body(Shape::Polygon(std::move(body)), Paint::Linear(bottom - V(rb.x, 0.0f), Shade(c, 0.15f),
                                                            bottom + V(rb.x, 0.0f), Shade(c, -0.25f)));
        if (topRadius > 0.0f) Body(Shape::Ellipse(top, rt), Shade(c, 0.3f));
    }
    void Cone(float x, float y, float radius, float z0, float z1, Color c) const {
        const V base = P(x, y, z0);
        const V rb = Radii(radius);
        // Like the cylinder's body, but closed by a single point at z1, so there is no lid to
        // paint.
        Points body = figure::Arc(base, rb, 0.0f, kPi, 16);
        body.push_back(P(x, y, z1));
        Body(Shape::Polygon(std::move(body)),
             Paint::Linear(base - V(rb.x, 0.0f), Shade(c, 0.2f), base + V(rb.x, 0.0f), Shade(c, -0.25f)));
    }
    // `at` is the centre, so a ball resting on the ground needs z equal to its radius. It is drawn
    // radius * 6 pixels in radius, a little less than the half-width of a cylinder of the same
    // radius (6 against 7.3 for radius 1).
    void Ball(Vector3 at, float radius, Color c) const {
        const V centre = P(at);
        Body(Shape::Circle(centre, radius * kScale), Paint::Radial(centre - V(radius * 2.0f), Shade(c, 0.3f),
                                                                   radius * kScale * 1.6f, Shade(c, -0.2f)));
    }
    void Tree(float x, float y, float size, Color leaves = kLeaf) const {
        // For size 1 the trunk reaches up to 1.4 while the crown, centred at 2.3 with radius 1.1,
        // begins at 1.2: they overlap, so no gap shows at any size.
        Cylinder(x, y, 0.25f * size, 0.0f, 1.4f * size, kSoil);
        Ball({x, y, 2.3f * size}, 1.1f * size, leaves);
    }
    // The lot: a slab of ground `top` coloured, its sides soil.
    void Lot(Color top) const {
        // Half the lot's width. The slab's top is z = 0, the level buildings stand on. Call this
        // before drawing them, since it paints over what is already there.
        constexpr float e = 5.5f;
        Face({{-e, e, -0.8f}, {e, e, -0.8f}, {e, e, 0.0f}, {-e, e, 0.0f}}, kSoil);
        Face({{e, -e, -0.8f}, {e, e, -0.8f}, {e, e, 0.0f}, {e, -e, 0.0f}}, Shade(kSoil, -0.2f));
        Face({{-e, -e, 0.0f}, {e, -e, 0.0f}, {e, e, 0.0f}, {-e, e, 0.0f}},
             Paint::Linear(P(-e, -e, 0.0f), Shade(top, 0.15f), P(e, e, 0.0f), Shade(top, -0.05f)));
    }
    // A window or door on the +y side (y = `y`) from x0 to x1 and z0 to z1.
    void OnLeft(float y, float x0, float x1, float z0, float z1, Color c) const {
        // Nothing lifts the opening off its wall or sorts it: draw it after the wall's box, and
        // give `y` the value of that box's hi.y.
        Face({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, c);
    }
    // The same on the +x side (x = `x`).
    void OnRight(float x, float y0, float y1, float z0, float z1, Color c) const {
        // Callers pass the colour they would use on the left; the darkening for this side is added
        // here.
        Face({{x, y0, z0}, {x, y1, z0}, {x, y1, z1}, {x, y0, z1}}, Shade(c, -0.15f));
    }
    // A row of windows along each visible side of the box from `lo` to `hi`, at height z0 to z1.
    void Windows(Vector3 lo, Vector3 hi, float z0, float z1, int count, Color c) const {
        // Windows and gaps are equally wide with a gap at both ends, which makes 2 * count + 1
        // strips. Three windows on a wall from -4 to 2.5 are 6.5 / 7 = 0.93 wide and start at
        // -3.07, -1.21 and 0.64. A count of zero draws nothing.
        const float w = (hi.x - lo.x) / static_cast<float>(count * 2 + 1);
        for (int i = 0; i < count; ++i) {
            const float x = lo.x + w * static_cast<float>(i * 2 + 1);
            OnLeft(hi.y, x, x + w, z0, z1, c);
        }
        const float d = (hi.y - lo.y) / static_cast<float>(count * 2 + 1);
        for (int i = 0; i < count; ++i) {
            const float y = lo.y + d * static_cast<float>(i * 2 + 1);
            OnRight(hi.x, y, y + d, z0, z1, c);
        }
    }
    // A striped awning over the +y side of a box ending at y = `y`, from x0 to x1 at height z.
    void Awning(float y, float x0, float x1, float z, Color a, Color b) const {
        // An even number, so the first stripe is `a` and the last one `b`. The awning falls 1
        // while reaching 1.2 out, and within one picture column that reach is worth another 7.2
        // pixels, or 1.2 units of height. It therefore hides the wall behind it down to about z -
        // 2.2.
        const int stripes = 6;
        const float w = (x1 - x0) / static_cast<float>(stripes);
        for (int i = 0; i < stripes; ++i) {
            const float x = x0 + w * static_cast<float>(i);
            Face({{x, y, z}, {x + w, y, z}, {x + w, y + 1.2f, z - 1.0f}, {x, y + 1.2f, z - 1.0f}},
                 i % 2 == 0 ? a : b);
        }
    }
    // Both arguments are pixels: a half of V(16, 5) makes a board 32 by 10. The board faces the
    // viewer squarely and does not slant with a wall.
    void Sign(V centre, V half, Color c) const {
        Body(Shape::RoundedRect(centre - half, centre + half, 2.0f), c);
    }
};

// --- The buildings ----------------------------------------------------------------------------

void DrawTouristWharf(const Iso& iso) {
    // There is no Lot here: this slab takes its place, its surface at -0.3, below the quay (0.2)
    // and the pier (0.3).
    iso.Box({-5.5f, -5.5f, -0.8f}, {5.5f, 5.5f, -0.3f}, kWater);
    for (const float x : {-3.0f, 0.5f})
        iso.Flat(Shape::Ellipse(Iso::P(x, 3.0f, -0.3f), V(6, 1.5f)), WithAlpha(kWhite, 0.6f));
    // The quay goes down to the same -0.8 as the water it covers, so the lot's lower edge stays
    // straight.
    iso.Box({-5.5f, -5.5f, -0.8f}, {-1.5f, 5.5f, 0.2f}, kStone);
    iso.Box({-1.5f, -1.0f, -0.6f}, {5.0f, 1.0f, 0.3f}, kWood);
    // Seams between the planks, at x = -1.0, 0.1 and so on to 4.5, within the pier's -1.5 to 5.0.
    for (int i = 0; i < 6; ++i) {
        const float x = -1.0f + static_cast<float>(i) * 1.1f;
        iso.Flat(Shape::Polyline({Iso::P(x, -1.0f, 0.3f), Iso::P(x, 1.0f, 0.3f)}, 0.5f), Shade(kWood, -0.3f));
    }
    // A boat moored along the pier.
    iso.Face({{0.0f, 1.6f, -0.3f},
              {4.4f, 1.6f, -0.3f},
              {5.2f, 2.6f, 0.4f},
              {4.4f, 3.6f, 0.4f},
              {0.0f, 3.6f, 0.4f}},
             kWhite);
    iso.Face({{0.0f, 3.6f, 0.4f}, {4.4f, 3.6f, 0.4f}, {4.4f, 3.6f, -0.3f}, {0.0f, 3.6f, -0.3f}},
             Hex(0x3d7fd0));
    // The cabin stands on the deck at 0.4 and so follows the hull.
    iso.Box({1.0f, 2.0f, 0.4f}, {3.0f, 3.2f, 1.6f}, kWhite);
    iso.Windows({1.0f, 2.0f, 0.4f}, {3.0f, 3.2f, 1.6f}, 0.8f, 1.3f, 2, kGlass);
    // The ticket booth with its flag.
    iso.Box({-4.8f, -3.5f, 0.2f}, {-2.4f, -1.0f, 2.8f}, Hex(0xf2e3c2));
    iso.Gable({-4.8f, -3.5f, 0.2f}, {-2.4f, -1.0f, 2.8f}, 1.2f, true, Hex(0x3d7fd0), Hex(0xf2e3c2));
    iso.OnLeft(-1.0f, -4.2f, -3.0f, 1.2f, 2.2f, kGlass);
    iso.Flat(Shape::Polyline({Iso::P(-4.4f, 3.5f, 0.2f), Iso::P(-4.4f, 3.5f, 6.0f)}, 0.8f), kInk);
    // Two corners are world points on the pole, one unit (6 pixels) apart; the free end is placed
    // 14 pixels to the right in the picture's own plane.
    iso.Body(Shape::Polygon({Iso::P(-4.4f, 3.5f, 6.0f), Iso::P(-4.4f, 3.5f, 6.0f) + V(14, 3),
                             Iso::P(-4.4f, 3.5f, 5.0f)}),
             kRed);
}

void DrawRestaurant(const Iso& iso) {
    iso.Lot(kGrass);
    // Paving 0.1 high. The walls can still start at 0, as they are painted over it.
    iso.Box({-4.5f, -4.5f, 0.0f}, {5.0f, 5.0f, 0.1f}, kStone);
    const Color wall = Hex(0xf4e6c8);
    iso.Box({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 5.0f}, wall);
    iso.Windows({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 5.0f}, 3.2f, 4.4f, 3, kGlass);
    iso.Gable({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 5.0f}, 2.5f, true, kRed, wall);
    iso.Awning(2.0f, -4.0f, 2.5f, 2.6f, kRed, kWhite);
    // The door must follow the awning. It is 1.6 high, and the awning, hung at 2.6, covers the
    // wall down to about 0.4, so in the other order most of the door would be lost.
    iso.OnLeft(2.0f, -1.4f, 0.0f, 0.0f, 1.6f, Hex(0x8a5a3a));
    for (const V table : {V(4.0f, -2.0f), V(4.0f, 1.5f)}) {
        // Pole, table top, then parasol: the parasol spans 2.6 to 3.6 and has to cover the pole's
        // upper end at 2.8.
        iso.Cylinder(table.x, table.y, 0.15f, 0.0f, 2.8f, kWhite);
        iso.Cylinder(table.x, table.y, 0.7f, 0.9f, 1.1f, kWhite);
        iso.Cone(table.x, table.y, 1.6f, 2.6f, 3.6f, Hex(0x3aa0d8));
    }
}

void DrawPond(const Iso& iso) {
    iso.Lot(kGrass);
    // A full turn with the ground's radii gives a circle lying flat. Centred at y = 0.5 with
    // radius 4.2, it reaches 4.7 and stays inside the lot's 5.5.
    Points pond = figure::Arc(Iso::P(0.0f, 0.5f, 0.0f), Iso::Radii(4.2f), 0.0f, 2.0f * kPi, 32);
    iso.Body(Shape::Polygon(pond), Paint::Linear(Iso::P(0, -4, 0), Hex(0x7cc8f0), Iso::P(0, 4, 0), kWater));
    iso.Flat(Shape::Ellipse(Iso::P(-1.0f, 0.0f, 0.0f), V(8, 2)), WithAlpha(kWhite, 0.5f));
    iso.Box({2.0f, -0.6f, 0.0f}, {5.3f, 0.6f, 0.4f}, kWood);
    // The boat is a single face: its corners at z = 0.1 are the bottom edge near the water, those
    // at 0.5 the rim.
    iso.Face({{-1.5f, 1.5f, 0.1f},
              {0.8f, 1.5f, 0.1f},
              {1.2f, 2.1f, 0.5f},
              {0.8f, 2.7f, 0.5f},
              {-1.5f, 2.7f, 0.5f}},
             kRed);
    // Here a V holds ground x and y, not pixels, until Iso::P projects it; the size of the reed's
    // head, V(1.2, 2.5), is in pixels.
    for (const V reed : {V(-3.2f, -2.5f), V(-3.6f, -1.8f), V(-2.8f, -3.0f), V(3.0f, 3.2f), V(3.5f, 2.6f)}) {
        iso.Flat(Shape::Polyline({Iso::P(reed.x, reed.y, 0.0f), Iso::P(reed.x, reed.y, 2.2f)}, 0.7f), kLeaf);
        iso.Body(Shape::Ellipse(Iso::P(reed.x, reed.y, 2.2f), V(1.2f, 2.5f)), kSoil);
    }
    // A fisher's hut and rod.
    iso.Box({-5.0f, 2.8f, 0.0f}, {-3.2f, 4.8f, 2.0f}, kWood);
    iso.Gable({-5.0f, 2.8f, 0.0f}, {-3.2f, 4.8f, 2.0f}, 1.0f, false, Hex(0x5b8c3a), kWood);
    // The rod leans from above the jetty to its tip at (2, 2, 4.5). The line below starts at that
    // same point and keeps its x and y, so it hangs straight down to the water.
    iso.Flat(Shape::Polyline({Iso::P(4.5f, 0.0f, 0.8f), Iso::P(2.0f, 2.0f, 4.5f)}, 0.6f), kInk);
    iso.Flat(Shape::Polyline({Iso::P(2.0f, 2.0f, 4.5f), Iso::P(2.0f, 2.0f, 0.1f)}, 0.3f), kInk);
}

void DrawPasture(const Iso& iso) {
    iso.Lot(Hex(0x9bdc6a));
    // Fence along the back sides, shed, sheep, then the front fence.
    for (int i = 0; i <= 5; ++i) {
        // Posts at -5, -3 and so on to 5 along both far edges; the corner they share gets one from
        // either row.
        const float t = -5.0f + static_cast<float>(i) * 2.0f;
        iso.Box({t - 0.15f, -5.0f, 0.0f}, {t + 0.15f, -4.7f, 1.4f}, kWood);
        iso.Box({-5.0f, t - 0.15f, 0.0f}, {-4.7f, t + 0.15f, 1.4f}, kWood);
    }
    // The rails run through the middle of the 0.3 thick posts, from 1.0 to 1.2 high, below the
    // posts' tops at 1.4. They are painted over the posts.
    iso.Face({{-5.0f, -4.85f, 1.0f}, {5.0f, -4.85f, 1.0f}, {5.0f, -4.85f, 1.2f}, {-5.0f, -4.85f, 1.2f}},
             kWood);
    iso.Face({{-4.85f, -5.0f, 1.0f}, {-4.85f, 5.0f, 1.0f}, {-4.85f, 5.0f, 1.2f}, {-4.85f, -5.0f, 1.2f}},
             kWood);
    iso.Box({-4.0f, -4.0f, 0.0f}, {-0.5f, -1.0f, 2.6f}, kRed);
    iso.Gable({-4.0f, -4.0f, 0.0f}, {-0.5f, -1.0f, 2.6f}, 1.4f, false, kWhite, kRed);
    iso.OnLeft(-1.0f, -3.0f, -1.6f, 0.0f, 1.8f, kWhite);
    for (const Vector3 sheep :
         {Vector3(1.5f, -2.0f, 0.9f), Vector3(2.5f, 1.5f, 0.9f), Vector3(-1.5f, 2.5f, 0.9f)}) {
        // The centre's height and the radius are both 0.9, so the body rests on the ground.
        iso.Ball(sheep, 0.9f, kWhite);
        // The head is moved towards the viewer (x + y grows by 1.5), so it has to come after the
        // body.
        iso.Ball(sheep + Vector3(0.9f, 0.6f, 0.1f), 0.45f, Hex(0x4a3f4f));
    }
    iso.Box({4.2f, 3.2f, 0.0f}, {5.2f, 4.2f, 0.9f}, kGold);
}

void DrawOrchard(const Iso& iso) {
    iso.Lot(kGrass);
    // Rows run from far to near, and trees within a row from left to right, so a nearer crown
    // covers what stands behind it.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float x = -3.5f + static_cast<float>(col) * 3.5f;
            const float y = -3.5f + static_cast<float>(row) * 3.5f;
            iso.Tree(x, y, 0.95f, Hex(0x5dbb4c));
            // Offsets from the foot of this tree. The apples are painted before the next tree,
            // which may hide them as it hides the crown; their radius of 1.6 is in pixels and does
            // not follow the tree's size.
            for (const Vector3 apple :
                 {Vector3(-0.4f, 0.5f, 2.0f), Vector3(0.5f, 0.2f, 2.6f), Vector3(0.1f, 0.7f, 1.5f)}) {
                iso.Body(Shape::Circle(Iso::P(Vector3(x, y, 0.0f) + apple), 1.6f), kRed);
            }
        }
    }
    iso.Box({3.6f, 4.0f, 0.0f}, {5.0f, 5.2f, 0.9f}, kWood);
}

void DrawMiscShop(const Iso& iso) {
    iso.Lot(kGrass);
    const Color wall = Hex(0x7fb6e8);
    iso.Box({-4.0f, -4.0f, 0.0f}, {3.0f, 2.5f, 4.2f}, wall);
    // A flat roof: a slab that starts where the walls end, at 4.2, and juts out 0.3 beyond them.
    iso.Box({-4.3f, -4.3f, 4.2f}, {3.3f, 2.8f, 4.7f}, kWhite);
    iso.OnLeft(2.5f, -3.2f, -0.6f, 0.6f, 2.8f, kGlass);
    iso.OnLeft(2.5f, 0.2f, 1.8f, 0.0f, 2.8f, Hex(0x6b4a2e));
    iso.OnRight(3.0f, -3.0f, 1.5f, 0.8f, 2.8f, kGlass);
    // Centred on the front wall, as -0.5 is halfway from -4 to 3. The board's lower edge clears
    // the roof slab.
    iso.Sign(Iso::P(-0.5f, 2.8f, 5.8f), V(16, 5), kGold);
    for (const Vector3 crate : {Vector3(3.8f, 3.2f, 0.0f), Vector3(2.4f, 4.2f, 0.0f)}) {
        iso.Box(crate, crate + Vector3(1.2f, 1.2f, 1.1f), kWood);
    }
    // This crate stands on the first of the two above, from 1.1 to 2.2, and must be painted after
    // it.
    iso.Box({3.8f, 3.2f, 1.1f}, {5.0f, 4.4f, 2.2f}, Shade(kWood, 0.1f));
}

void DrawMailBank(const Iso& iso) {
    iso.Lot(kGrass);
    // A base 0.6 high; the walls and the columns start at its top.
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.0f, 3.5f, 0.6f}, kStone);
    iso.Box({-4.0f, -4.0f, 0.6f}, {2.0f, 1.5f, 5.2f}, Hex(0xeee4d3));
    iso.Gable({-4.0f, -4.0f, 0.6f}, {2.0f, 1.5f, 5.2f}, 1.6f, true, Hex(0x9aa7b8), Hex(0xeee4d3));
    // Columns at x = -3.4, -1.8, -0.2 and 1.4, standing 1.1 in front of the wall at y = 1.5.
    for (int i = 0; i < 4; ++i) {
        iso.Cylinder(-3.4f + static_cast<float>(i) * 1.6f, 2.6f, 0.35f, 0.6f, 4.6f, kWhite);
    }
    // The beam lies on the columns at 4.6 and follows them, so that it hides their lids.
    iso.Box({-4.0f, 1.5f, 4.6f}, {2.0f, 3.0f, 5.2f}, kWhite);
    iso.OnRight(2.0f, -3.0f, 0.5f, 1.6f, 3.8f, kGlass);
    // The post box.
    iso.Cylinder(3.5f, 4.2f, 0.6f, 0.0f, 2.2f, kRed);
    // Centred on the cylinder's top, so the upper half shows as a dome.
    iso.Ball({3.5f, 4.2f, 2.2f}, 0.55f, kRed);
}

void DrawMagicShop(const Iso& iso) {
    iso.Lot(Hex(0x8fd16b));
    const Color wall = Hex(0x8a6fd1);
    iso.Box({-4.0f, -3.5f, 0.0f}, {2.5f, 3.0f, 3.8f}, wall);
    iso.Windows({-4.0f, -3.5f, 0.0f}, {2.5f, 3.0f, 3.8f}, 1.6f, 3.0f, 2, Hex(0xfbe27a));
    iso.Pyramid({-4.0f, -3.5f, 0.0f}, {2.5f, 3.0f, 3.8f}, 2.0f, Hex(0x4b3a8c));
    // The tower's left side, at 3.2 - 1.6 = 1.6, reaches into the house, which ends at 2.5.
    // Painted later, the tower hides the overlap.
    iso.Cylinder(3.2f, -2.0f, 1.6f, 0.0f, 6.0f, Shade(wall, 0.1f));
    iso.Cone(3.2f, -2.0f, 2.2f, 6.0f, 11.0f, Hex(0x4b3a8c));
    // Fixed pixel positions in the sky, tied to no world point.
    for (const V star : {V(30, 22), V(100, 16), V(20, 48)}) {
        iso.Flat(Shape::Polygon(figure::Star(star, 5.0f, 2.0f, 5)), kGold);
    }
    iso.Flat(Shape::Polygon(figure::Star(Iso::P(3.2f, -2.0f, 11.6f), 4.5f, 1.8f, 5)), kGold);
}

void DrawLighthouse(const Iso& iso) {
    iso.Lot(Hex(0xe7d7a6));
    iso.Box({-5.0f, 1.0f, 0.0f}, {-1.5f, 5.0f, 2.6f}, kWhite);
    iso.Gable({-5.0f, 1.0f, 0.0f}, {-1.5f, 5.0f, 2.6f}, 1.4f, false, kRed, kWhite);
    iso.OnLeft(5.0f, -4.0f, -2.5f, 0.8f, 2.0f, kGlass);
    // Five heights bound four bands; the loop reads bands[i + 1], so it must stop one short of the
    // end.
    const float bands[] = {0.0f, 2.4f, 4.8f, 7.2f, 9.6f};
    for (int i = 0; i < 4; ++i) {
        const float z0 = bands[i];
        const float z1 = bands[i + 1];
        // The radius shrinks by 0.06 per unit of height. One formula serves both ends, so a band's
        // top (1.856 at 2.4) matches the bottom of the next. Going upwards, a band hides the lid
        // of the one below.
        iso.Cylinder(1.5f, -1.0f, 2.0f - z0 * 0.06f, z0, z1, i % 2 == 0 ? kRed : kWhite, 2.0f - z1 * 0.06f);
    }
    // The gallery, at 1.7, juts out over the tower's top, which has narrowed to 2.0 - 9.6 * 0.06 =
    // 1.42.
    iso.Cylinder(1.5f, -1.0f, 1.7f, 9.6f, 10.0f, kInk);
    iso.Cylinder(1.5f, -1.0f, 1.1f, 10.0f, 11.6f, Hex(0xfff0a0));
    iso.Cone(1.5f, -1.0f, 1.5f, 11.6f, 13.0f, kRed);
    // The beam starts halfway up the lamp room (10.0 to 11.6) and is 20 pixels wide where it ends,
    // 60 pixels to the left. It is translucent, so what was painted before it shows through.
    const V lamp = Iso::P(1.5f, -1.0f, 10.8f);
    iso.Flat(Shape::Polygon({lamp, lamp + V(-60, -12), lamp + V(-60, 8)}), WithAlpha(Hex(0xfff0a0), 0.45f));
}

void DrawIceCreamCart(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.5f, 4.5f, 0.1f}, Hex(0xf3d7e2));
    iso.Cylinder(-2.4f, 1.6f, 0.9f, 0.0f, 0.4f, kInk);
    iso.Box({-3.0f, -2.5f, 0.6f}, {2.5f, 1.2f, 3.0f}, Hex(0xf7b6cf));
    iso.OnLeft(1.2f, -2.4f, 1.8f, 1.6f, 2.4f, kWhite);
    iso.Cylinder(1.6f, 1.6f, 0.9f, 0.0f, 0.4f, kInk);
    iso.Cylinder(-0.2f, -0.6f, 0.12f, 3.0f, 6.4f, kWhite);
    // The near half of a flat circle raised to z = 6.0: the canopy's front rim.
    Points canopy = figure::Arc(Iso::P(-0.2f, -0.6f, 6.0f), Iso::Radii(4.0f), 0.0f, kPi, 12);
    canopy.push_back(Iso::P(-0.2f, -0.6f, 8.2f));
    const V top = Iso::P(-0.2f, -0.6f, 8.2f);
    // Two neighbouring rim points and the top make one coloured segment. The top is also the last
    // element of `canopy`, so the bound keeps it out of the pairs: with 13 rim points the array
    // has 14 entries and i runs from 0 to 11.
    for (std::size_t i = 0; i + 1 < canopy.size() - 1; ++i) {
        iso.Body(Shape::Polygon({canopy[i], canopy[i + 1], top}), i % 2 == 0 ? Hex(0x67c3e8) : kWhite);
    }
    // The cone on the sign.
    const V cone = Iso::P(3.6f, 3.6f, 2.6f);
    iso.Flat(Shape::Polyline({Iso::P(3.6f, 3.6f, 0.0f), cone}, 0.8f), kInk);
    // Pixel offsets: y grows downwards, so the cone's point is the corner at +12. The scoop comes
    // next and overlaps the straight upper edge.
    iso.Body(Shape::Polygon({cone + V(-5, 0), cone + V(5, 0), cone + V(0, 12)}), Hex(0xdc9a4e));
    iso.Body(Shape::Circle(cone + V(0, -2), 5.0f), Hex(0xf59ab8));
}

void DrawHypermarket(const Iso& iso) {
    iso.Lot(Hex(0xb8bec8));
    // White lines on the ground at x = -4.0, -1.8, 0.4 and 2.6, in front of the shop's wall at y =
    // 2.
    for (int i = 0; i < 4; ++i) {
        const float x = -4.0f + static_cast<float>(i) * 2.2f;
        iso.Flat(Shape::Polyline({Iso::P(x, 3.2f, 0.0f), Iso::P(x, 5.2f, 0.0f)}, 0.6f), kWhite);
    }
    const Color wall = Hex(0xeaeef3);
    iso.Box({-5.0f, -5.0f, 0.0f}, {5.0f, 2.0f, 3.6f}, wall);
    // A coloured band 0.6 high on top of the walls; its upper face serves as the flat roof.
    iso.Box({-5.0f, -5.0f, 3.6f}, {5.0f, 2.0f, 4.2f}, Hex(0x2f8f5b));
    iso.OnLeft(2.0f, -4.4f, 4.4f, 0.0f, 2.6f, kGlass);
    iso.OnRight(5.0f, -4.4f, 1.4f, 1.0f, 2.6f, kGlass);
    iso.Sign(Iso::P(-0.5f, 2.0f, 5.6f), V(20, 5), kRed);
    iso.Box({2.8f, 3.8f, 0.0f}, {4.4f, 4.8f, 1.0f}, Hex(0x9aa7b8));
}

void DrawHospital(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {2.5f, 2.5f, 7.0f}, kWhite);
    // Two storeys with three windows to a side. The walls are 7 long, so windows and gaps come out
    // exactly 1 wide.
    iso.Windows({-4.5f, -4.5f, 0.0f}, {2.5f, 2.5f, 7.0f}, 4.6f, 5.8f, 3, kGlass);
    iso.Windows({-4.5f, -4.5f, 0.0f}, {2.5f, 2.5f, 7.0f}, 2.4f, 3.6f, 3, kGlass);
    iso.OnLeft(2.5f, -1.8f, -0.2f, 0.0f, 1.6f, kGlass);
    // Red crosses on both sides and the helipad.
    iso.OnLeft(2.5f, -0.6f, 0.6f, 5.8f, 6.9f, kRed);
    // The pad lies in the roof's own plane at z = 7, so nothing but the order of the calls puts it
    // above the box.
    iso.Face({{-4.0f, -4.0f, 7.0f}, {2.0f, -4.0f, 7.0f}, {2.0f, 2.0f, 7.0f}, {-4.0f, 2.0f, 7.0f}},
             Hex(0xc9d0d8));
    // The white disc of radius 1.5 over this one of 2.0 leaves a red ring half a unit wide.
    iso.Flat(Shape::Ellipse(Iso::P(-1.0f, -1.0f, 7.0f), Iso::Radii(2.0f)), Hex(0xe4503f));
    iso.Flat(Shape::Ellipse(Iso::P(-1.0f, -1.0f, 7.0f), Iso::Radii(1.5f)), kWhite);
    const V h = Iso::P(-1.0f, -1.0f, 7.0f);
    // The cross is measured in pixels: one bar is 12 by 2, the other 2 by 7. The ratio 7 / 12 is
    // close to the 0.58 by which a circle lying on the ground is flattened.
    iso.Flat(Shape::Rectangle(h + V(-6, -1), h + V(6, 1)), kRed);
    iso.Flat(Shape::Rectangle(h + V(-1, -3.5f), h + V(1, 3.5f)), kRed);
    iso.Box({3.2f, -2.0f, 0.0f}, {5.0f, 1.0f, 2.8f}, kWhite);
    // The middle of the small block's +y wall, as 4.1 is halfway from 3.2 to 5.0. The cross is
    // built in pixels round it and so does not slant with the wall.
    const V sign = Iso::P(4.1f, 1.0f, 1.6f);
    iso.Flat(Shape::Rectangle(sign + V(-4, -1.2f), sign + V(4, 1.2f)), kRed);
    iso.Flat(Shape::Rectangle(sign + V(-1.2f, -4), sign + V(1.2f, 4)), kRed);
}

void DrawGardening(const Iso& iso) {
    iso.Lot(kGrass);
    const Color frame = kWhite;
    iso.Box({-4.5f, -4.0f, 0.0f}, {2.5f, 1.5f, 0.6f}, kStone);
    // The glass is three quarters opaque, so the lot and the stone base painted before it show
    // through. The far walls are not drawn.
    iso.Face({{-4.5f, 1.5f, 0.6f}, {2.5f, 1.5f, 0.6f}, {2.5f, 1.5f, 3.6f}, {-4.5f, 1.5f, 3.6f}},
             WithAlpha(kGlass, 0.75f));
    iso.Face({{2.5f, -4.0f, 0.6f}, {2.5f, 1.5f, 0.6f}, {2.5f, 1.5f, 3.6f}, {2.5f, -4.0f, 3.6f}},
             WithAlpha(Shade(kGlass, -0.1f), 0.75f));
    // 2.33 is a third of the 7-unit front, so four bars divide it into three panes, with a bar at
    // either end.
    for (int i = 0; i < 4; ++i) {
        const float x = -4.5f + static_cast<float>(i) * 2.33f;
        iso.Flat(Shape::Polyline({Iso::P(x, 1.5f, 0.6f), Iso::P(x, 1.5f, 3.6f)}, 0.6f), frame);
        iso.Ball({x + 1.1f, 1.2f, 1.3f}, 0.6f, kLeaf);
    }
    // The roof is translucent too: the far slope, which Gable paints first, shows through the near
    // one where they overlap.
    iso.Gable({-4.5f, -4.0f, 0.6f}, {2.5f, 1.5f, 3.6f}, 2.2f, true, WithAlpha(Hex(0xc6ecfa), 0.85f),
              WithAlpha(kGlass, 0.75f));
    for (const V pot : {V(3.8f, -2.5f), V(3.8f, 0.0f), V(3.8f, 2.5f), V(1.5f, 3.8f), V(-1.2f, 3.8f)}) {
        // A top radius of 0.75 over a bottom one of 0.6 makes the pot flare.
        iso.Cylinder(pot.x, pot.y, 0.6f, 0.0f, 0.9f, Hex(0xd77a45), 0.75f);
        // The test on y picks out the two pots at y = 3.8 for pink; the three at x = 3.8 go no
        // further than 2.5 and stay green.
        iso.Ball({pot.x, pot.y, 1.6f}, 0.7f, pot.y > 3.0f ? Hex(0xf28bb0) : kLeaf);
    }
}

void DrawFruitCart(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.5f, 4.5f, 0.1f}, Hex(0xe9d8b4));
    iso.Cylinder(-2.0f, 1.8f, 1.0f, 0.0f, 0.4f, kInk);
    iso.Box({-3.5f, -2.5f, 0.8f}, {2.5f, 1.5f, 2.4f}, Hex(0x6fbf5a));
    const Color fruit[] = {kRed, Hex(0xf7d948), Hex(0xf08a2e), Hex(0x8bd14e)};
    // Crate i takes fruit[i], so the bound must not exceed the array's four colours. Crates are
    // 1.2 wide and 1.4 apart, which leaves gaps of 0.2.
    for (int i = 0; i < 4; ++i) {
        const float x = -3.0f + static_cast<float>(i) * 1.4f;
        iso.Box({x, -2.0f, 2.4f}, {x + 1.2f, 1.0f, 2.8f}, kWood);
        // The farther fruit comes first. The centres are 0.3 above the crate's top and the radius
        // is 0.5, so the fruit seems sunk into the crate.
        for (const float y : {-1.2f, 0.2f}) iso.Ball({x + 0.6f, y, 3.1f}, 0.5f, fruit[i]);
    }
    iso.Cylinder(2.0f, 1.8f, 1.0f, 0.0f, 0.4f, kInk);
    for (const float x : {-3.4f, 2.4f}) iso.Cylinder(x, -2.4f, 0.12f, 2.4f, 5.6f, kWood);
    iso.Awning(1.5f, -3.8f, 2.8f, 6.2f, Hex(0xf08a2e), kWhite);
    // The flat roof shares the awning's upper edge at y = 1.5 and z = 6.2, so the two join into
    // one canopy.
    iso.Face({{-3.8f, -2.6f, 6.2f}, {2.8f, -2.6f, 6.2f}, {2.8f, 1.5f, 6.2f}, {-3.8f, 1.5f, 6.2f}},
             Hex(0xf6b36a));
    iso.Box({3.2f, 2.6f, 0.0f}, {4.6f, 4.0f, 1.2f}, kWood);
    // Over the middle of the crate, and low enough at 1.6 to look bedded in its top at 1.2.
    iso.Ball({3.9f, 3.3f, 1.6f}, 0.6f, Hex(0x3a9c3e));
}

void DrawFlowerbed(const Iso& iso) {
    iso.Lot(kGrass);
    const Color blooms[] = {Hex(0xf25c8a), Hex(0xf7d13a), Hex(0xa072e0),
                            Hex(0xf08a2e), kWhite,        Hex(0x5aa8f0)};
    // Shifts the colours by two from bed to bed. The fourth bed starts at 6, which wraps round to
    // the first bed's colours.
    int k = 0;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // Beds 4 wide and 5 apart leave paths one unit wide that cross in the middle of the
            // lot.
            const float x = -4.5f + static_cast<float>(col) * 5.0f;
            const float y = -4.5f + static_cast<float>(row) * 5.0f;
            iso.Box({x, y, 0.0f}, {x + 4.0f, y + 4.0f, 0.7f}, kSoil);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    // Flowers stand 1.3 apart and 0.7 in from the bed's edges: 0.7 + 2 * 1.3 + 0.7
                    // = 4.0.
                    const Vector3 at(x + 0.7f + static_cast<float>(i) * 1.3f,
                                     y + 0.7f + static_cast<float>(j) * 1.3f, 1.0f);
                    // i + j is constant along a diagonal, so the colours run in diagonal lines;
                    // the remainder keeps the index within `blooms`.
                    iso.Body(Shape::Circle(Iso::P(at), 3.2f), blooms[(k + i + j) % 6]);
                    iso.Flat(Shape::Circle(Iso::P(at), 1.1f), kGold);
                }
            }
            k += 2;
        }
    }
    // The basin stands where the paths cross. Its radius of 0.9 reaches over the beds' inner
    // corners, 0.71 from the centre, so it must follow them.
    iso.Cylinder(0.0f, 0.0f, 0.9f, 0.0f, 1.2f, kStone);
    iso.Cylinder(0.0f, 0.0f, 0.2f, 1.2f, 2.8f, kStone);
    iso.Flat(Shape::Polygon(figure::Drop(Iso::P(0.0f, 0.0f, 3.2f), 3.0f)), WithAlpha(kWater, 0.8f));
}

void DrawFerrisWheel(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-2.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 0.5f}, kStone);
    // This point is pixel (64, 39.6). The wheel is built round it in pixels and faces the viewer,
    // with no isometric slant.
    const V hub = Iso::P(0.0f, 0.0f, 7.4f);
    // One turn of the loop draws the two legs with feet at y = -1, the next the two at y = 1, so
    // the far pair comes first. The four meet at the hub.
    for (const float side : {-1.0f, 1.0f}) {
        iso.Flat(Shape::Polyline({Iso::P(-1.5f * side, 1.0f * side, 0.5f), hub}, 1.4f), kGrey);
        iso.Flat(Shape::Polyline({Iso::P(1.5f * side, 1.0f * side, 0.5f), hub}, 1.4f), kGrey);
    }
    // In pixels: the rim spans y = 5.6 to 73.6, and the lowest a cabin could hang is 81.6, just
    // above the lot's centre at 84.
    const float radius = 34.0f;
    // The white stroke, 2 pixels wide, is laid over this 4 pixel one and leaves an ink edge of 1
    // pixel on either side.
    iso.r.Stroke(Shape::Circle(hub, radius), 4.0f, kInk);
    iso.r.Stroke(Shape::Circle(hub, radius), 2.0f, kWhite);
    iso.r.Stroke(Shape::Circle(hub, radius * 0.55f), 1.5f, kWhite);
    const Color cabins[] = {kRed, kGold, Hex(0x5aa8f0), Hex(0x8bd14e)};
    for (int i = 0; i < 10; ++i) {
        // The angle of cabin i in radians, 36 degrees from one to the next.
        const float a = static_cast<float>(i) / 10.0f * 2.0f * kPi;
        const V rim = hub + V(std::cos(a), std::sin(a)) * radius;
        iso.Flat(Shape::Polyline({hub, rim}, 0.6f), kWhite);
        // The box starts at the rim point and goes 8 pixels straight down whatever the angle, so
        // the cabins hang upright. With ten cabins on four colours the last one (9 % 4 = 1) still
        // differs from the first.
        iso.Body(Shape::RoundedRect(rim + V(-4.5f, 0.0f), rim + V(4.5f, 8.0f), 2.5f), cabins[i % 4]);
    }
    // Covers the inner ends of the spokes and legs.
    iso.Body(Shape::Circle(hub, 4.0f), kGold);
    iso.Box({3.0f, 2.5f, 0.0f}, {5.0f, 4.5f, 2.0f}, Hex(0xf2e3c2));
    iso.Pyramid({3.0f, 2.5f, 0.0f}, {5.0f, 4.5f, 2.0f}, 1.2f, kRed);
}

void DrawFashion(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.5f, 4.5f, 0.1f}, kStone);
    const Color wall = Hex(0xf6b8cf);
    iso.Box({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 5.5f}, wall);
    iso.Box({-4.2f, -4.2f, 5.5f}, {2.7f, 2.2f, 6.0f}, Hex(0xd9557f));
    iso.OnLeft(2.0f, -3.5f, -0.8f, 0.5f, 3.0f, kGlass);
    iso.OnLeft(2.0f, -0.4f, 1.9f, 0.0f, 3.0f, Hex(0xd9557f));
    iso.OnRight(2.5f, -3.4f, 1.4f, 0.5f, 3.0f, kGlass);
    iso.Windows({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 5.5f}, 3.8f, 4.9f, 3, kWhite);
    // Hung at 3.6, just under the upper windows at 3.8, it overlaps the upper part of the shop
    // window and door painted before it.
    iso.Awning(2.0f, -4.0f, 2.5f, 3.6f, Hex(0xd9557f), kWhite);
    // A mannequin in a dress by the door.
    const V m = Iso::P(3.8f, 3.5f, 0.0f);
    // Pixels from the foot: a dress 10 wide that narrows to 3 at a height of 14. The head, centred
    // at 17 with radius 3, just touches it.
    iso.Body(Shape::Polygon({m + V(-5, 0), m + V(5, 0), m + V(1.5f, -14), m + V(-1.5f, -14)}), Hex(0x7e57c2));
    iso.Body(Shape::Circle(m + V(0, -17), 3.0f), Hex(0xf2d3b8));
}

void DrawFarm(const Iso& iso) {
    iso.Lot(Hex(0x9bdc6a));
    const Color barn = Hex(0xd0453a);
    iso.Cylinder(3.0f, -3.0f, 1.6f, 0.0f, 7.0f, Hex(0xc9d0d8));
    // Centred on the silo's top at 7.0, so it rises above it as a dome.
    iso.Ball({3.0f, -3.0f, 7.0f}, 1.55f, Hex(0x9aa7b8));
    iso.Box({-4.5f, -3.5f, 0.0f}, {1.0f, 2.0f, 3.6f}, barn);
    iso.Gable({-4.5f, -3.5f, 0.0f}, {1.0f, 2.0f, 3.6f}, 2.4f, false, Hex(0x6b4a3e), barn);
    iso.OnLeft(2.0f, -3.0f, -0.5f, 0.0f, 2.6f, kWhite);
    // This line and the next join opposite corners of the door (x from -3.0 to -0.5, z from 0 to
    // 2.6). As their ends are world points, the cross slants with the wall.
    iso.Flat(Shape::Polyline({Iso::P(-3.0f, 2.0f, 0.0f), Iso::P(-0.5f, 2.0f, 2.6f)}, 0.8f), barn);
    iso.Flat(Shape::Polyline({Iso::P(-0.5f, 2.0f, 0.0f), Iso::P(-3.0f, 2.0f, 2.6f)}, 0.8f), barn);
    for (const V bale : {V(3.0f, 1.5f), V(3.0f, 3.6f), V(1.0f, 4.0f)}) {
        iso.Cylinder(bale.x, bale.y, 0.8f, 0.0f, 1.2f, kGold);
    }
    iso.Box({-5.0f, 3.4f, 0.0f}, {-2.0f, 5.0f, 0.5f}, kSoil);
    for (const float x : {-4.5f, -3.5f, -2.5f}) iso.Ball({x, 4.2f, 0.8f}, 0.45f, Hex(0xf08a2e));
}

void DrawCoffee(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.5f, 4.5f, 0.1f}, kStone);
    const Color wall = Hex(0xa9744f);
    iso.Box({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 4.0f}, wall);
    iso.Box({-4.2f, -4.2f, 4.0f}, {2.7f, 2.2f, 4.5f}, Hex(0x5a3826));
    iso.OnLeft(2.0f, -3.4f, -0.6f, 0.6f, 2.6f, kGlass);
    iso.OnLeft(2.0f, 0.2f, 1.6f, 0.0f, 2.6f, Hex(0x5a3826));
    iso.OnRight(2.5f, -3.2f, 1.2f, 0.6f, 2.6f, kGlass);
    iso.Awning(2.0f, -4.0f, 2.5f, 3.4f, Hex(0x2f8f5b), kWhite);
    // The cup on the roof.
    const V cup = Iso::P(-0.8f, -1.0f, 4.5f);
    // The handle is the right half of an ellipse drawn as a band 1.8 wide. The cup's body follows
    // and overlaps it.
    iso.r.FillOutlined(Shape::Polyline(figure::Arc(cup + V(11, -10), V(4, 5), -kPi / 2, kPi / 2, 8), 1.8f),
                       kWhite, kInk, kLine);
    // The rim goes from left to right, and the arc carries on from the right round the bottom to
    // the left, so the outline closes without crossing itself. Its lowest point is -16 + 14, or 2
    // pixels above `cup`.
    iso.Body(Shape::Polygon(figure::Join({cup + V(-12, -20), cup + V(12, -20)},
                                         figure::Arc(cup + V(0, -16), V(12, 14), 0, kPi, 12))),
             kWhite);
    iso.Flat(Shape::Ellipse(cup + V(0, -20), V(11, 3)), Hex(0x6b3b22));
    // Two bent wisps of steam that start 6 pixels above the rim.
    for (const float x : {-4.0f, 4.0f}) {
        iso.Flat(Shape::Polyline({cup + V(x, -26), cup + V(x + 2, -31), cup + V(x, -36)}, 1.0f),
                 WithAlpha(kWhite, 0.9f));
    }
    iso.Cylinder(4.0f, 0.0f, 0.7f, 1.0f, 1.2f, kWhite);
    iso.Cylinder(4.0f, 0.0f, 0.12f, 0.0f, 1.0f, kInk);
}

void DrawCandy(const Iso& iso) {
    iso.Lot(kGrass);
    const Color pink = Hex(0xf7a8c8);
    iso.Box({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 4.0f}, kWhite);
    // A stripe starts at every quarter of a wall: 6.5 / 4 = 1.625 along x and 6 / 4 = 1.5 along y,
    // and is about half that wide. The stripes run the full height of the walls, so the door has
    // to come after them.
    for (int i = 0; i < 4; ++i) {
        const float x = -4.0f + static_cast<float>(i) * 1.625f;
        iso.OnLeft(2.0f, x, x + 0.8f, 0.0f, 4.0f, pink);
        const float y = -4.0f + static_cast<float>(i) * 1.5f;
        iso.OnRight(2.5f, y, y + 0.75f, 0.0f, 4.0f, pink);
    }
    iso.OnLeft(2.0f, -1.0f, 0.6f, 0.0f, 2.2f, Hex(0x9c5a3c));
    iso.Gable({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 4.0f}, 1.6f, true, Hex(0x8fd3f4), kWhite);
    // The giant lollipop.
    const V stick = Iso::P(-0.8f, -1.0f, 5.6f);
    // The stick starts on the roof's ridge (4.0 + 1.6 = 5.6). The candy is centred 30 pixels up
    // with a radius of 11, so it covers the stick's end at 22.
    iso.Flat(Shape::Polyline({stick, stick + V(0, -22)}, 1.5f), kWhite);
    const V candy = stick + V(0, -30);
    iso.Body(Shape::Circle(candy, 11.0f), Hex(0xf25c8a));
    Points spiral;
    // Two full turns while the radius grows from 1.5 to 9.5, inside the candy's 11. Both ends are
    // included, which makes 31 points.
    for (int i = 0; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30.0f;
        spiral.push_back(candy + V(std::cos(t * 4 * kPi), std::sin(t * 4 * kPi)) * (1.5f + t * 8.0f));
    }
    iso.Flat(Shape::Polyline(spiral, 1.2f), kWhite);
    for (const V sweet : {V(3.8f, -1.5f), V(3.8f, 1.5f), V(1.0f, 3.8f)})
        iso.Ball({sweet.x, sweet.y, 0.6f}, 0.6f, Hex(0x8bd14e));
}

void DrawBeauty(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.5f, 4.5f, 0.1f}, kStone);
    const Color wall = Hex(0xc9b3ec);
    iso.Box({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 4.6f}, wall);
    iso.Box({-4.2f, -4.2f, 4.6f}, {2.7f, 2.2f, 5.1f}, kWhite);
    iso.OnLeft(2.0f, -3.4f, -0.8f, 0.8f, 3.0f, kGlass);
    iso.OnRight(2.5f, -3.2f, 1.2f, 0.8f, 3.0f, kGlass);
    // An arched door and the round mirror sign.
    const V door = Iso::P(0.8f, 2.0f, 0.0f);
    iso.Body(Shape::Polygon(figure::Join({door + V(-6, 3), door + V(6, -3)},
                                         figure::Arc(door + V(0, -14), V(6, 6), 0.5f, -kPi - 0.5f, 10))),
             Hex(0x7e57c2));
    const V mirror = Iso::P(-0.8f, -1.0f, 5.1f) + V(0, -14);
    // The stand runs from the mirror's centre down to the roof; the frame is painted next and
    // leaves just its lowest 3 pixels in view.
    iso.Flat(Shape::Polyline({mirror, mirror + V(0, 14)}, 1.2f), kInk);
    iso.Body(Shape::Ellipse(mirror, V(9, 11)), Hex(0xf2c7e0));
    // 3 pixels smaller than the ellipse before it, which is left showing as a frame.
    iso.Body(Shape::Ellipse(mirror, V(6, 8)),
             Paint::Linear(mirror - V(6, 8), Hex(0xeaf7fd), mirror + V(6, 8), Hex(0x9fd3ee)));
    for (const V pot : {V(4.0f, -1.0f), V(4.0f, 2.5f)}) {
        iso.Cylinder(pot.x, pot.y, 0.5f, 0.0f, 0.9f, kWhite, 0.6f);
        iso.Ball({pot.x, pot.y, 1.7f}, 0.8f, kLeaf);
    }
}

void DrawBurger(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.5f, 4.5f, 0.1f}, kStone);
    const Color wall = Hex(0xf5a340);
    iso.Box({-4.0f, -4.0f, 0.0f}, {3.0f, 2.0f, 3.8f}, wall);
    iso.Box({-4.2f, -4.2f, 3.8f}, {3.2f, 2.2f, 4.3f}, kRed);
    iso.OnLeft(2.0f, -3.4f, 0.0f, 0.8f, 2.6f, kGlass);
    iso.OnLeft(2.0f, 0.8f, 2.2f, 0.0f, 2.6f, kRed);
    iso.OnRight(3.0f, -3.2f, 1.2f, 0.8f, 2.6f, kGlass);
    // The burger on the roof.
    const V b = Iso::P(-0.5f, -1.0f, 4.3f);
    // The burger is stacked from the bottom up, in pixels above `b`: lower bun from 2 to 8, patty
    // from 8 to 14, then the green line and the upper bun.
    iso.Body(Shape::RoundedRect(b + V(-14, -8), b + V(14, -2), 3.0f), Hex(0xe9a24c));
    iso.Body(Shape::RoundedRect(b + V(-15, -14), b + V(15, -8), 3.0f), Hex(0x7a4327));
    // The lower half of a very flat ellipse: a line that sags by 1 pixel along the patty's upper
    // edge.
    iso.Flat(Shape::Polyline(figure::Arc(b + V(0, -14), V(15, 1), 0, kPi, 8), 1.5f), Hex(0x5cbf4a));
    // As y points down, angles from pi to 2 * pi are the upper half: a dome from 15 to 27 pixels
    // above `b`.
    iso.Body(Shape::Polygon(figure::Arc(b + V(0, -15), V(14, 12), kPi, 2 * kPi, 14)), Hex(0xf0b35a));
    for (const V seed : {V(-6, -21), V(0, -24), V(6, -20)})
        iso.Flat(Shape::Ellipse(b + seed, V(1.5f, 1)), kWhite);
    iso.Cylinder(4.0f, 3.5f, 0.7f, 1.0f, 1.2f, kRed);
    iso.Cylinder(4.0f, 3.5f, 0.12f, 0.0f, 1.0f, kInk);
}

void DrawBakery(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-4.5f, -4.5f, 0.0f}, {4.5f, 4.5f, 0.1f}, kStone);
    const Color wall = Hex(0xf3dcb2);
    // The chimney comes before the house. Its foot is at the height of the eaves, 4.0, and the
    // roof painted later hides it.
    iso.Box({-3.0f, -3.6f, 4.0f}, {-2.0f, -2.6f, 8.0f}, Hex(0xb5654a));
    iso.Box({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 4.0f}, wall);
    iso.Gable({-4.0f, -4.0f, 0.0f}, {2.5f, 2.0f, 4.0f}, 2.2f, true, Hex(0xb5654a), wall);
    iso.OnLeft(2.0f, -3.4f, -0.6f, 0.6f, 2.6f, kGlass);
    iso.OnLeft(2.0f, 0.2f, 1.6f, 0.0f, 2.6f, Hex(0x8a5a3a));
    iso.Awning(2.0f, -4.0f, 2.5f, 3.4f, Hex(0xf08a2e), kWhite);
    // Smoke over the chimney's middle; the second puff is higher, smaller and fainter.
    iso.Flat(Shape::Circle(Iso::P(-2.5f, -3.1f, 8.8f), 4.0f), WithAlpha(kWhite, 0.7f));
    iso.Flat(Shape::Circle(Iso::P(-2.0f, -3.6f, 10.0f), 3.0f), WithAlpha(kWhite, 0.5f));
    // A loaf on the sign by the door.
    const V sign = Iso::P(3.8f, 3.8f, 2.4f);
    iso.Flat(Shape::Polyline({Iso::P(3.8f, 3.8f, 0.0f), sign}, 0.8f), kInk);
    // The loaf is 9 pixels high and its corner radius is half of that, so the ends are fully
    // round.
    iso.Body(Shape::RoundedRect(sign + V(-9, -6), sign + V(9, 3), 4.5f), Hex(0xd99450));
    for (const float x : {-4.0f, 1.0f})
        iso.Flat(Shape::Polyline({sign + V(x, -2), sign + V(x + 3, -5)}, 0.8f), Hex(0xf3cf93));
}

void DrawWindmill(const Iso& iso) {
    iso.Lot(Hex(0x9bdc6a));
    // Gold strips 0.8 deep and 1.3 apart, painted from far to near.
    for (int i = 0; i < 3; ++i) {
        const float y = 1.5f + static_cast<float>(i) * 1.3f;
        iso.Box({2.5f, y, 0.0f}, {5.2f, y + 0.8f, 0.5f}, kGold);
    }
    iso.Cylinder(-1.0f, -1.0f, 2.8f, 0.0f, 7.5f, Hex(0xf0e2c8), 1.8f);
    iso.OnLeft(0.9f, -1.6f, -0.4f, 0.0f, 1.8f, Hex(0x8a5a3a));
    iso.Cone(-1.0f, -1.0f, 2.2f, 7.5f, 10.0f, Hex(0x6b4a3e));
    // x and y are equal here as they are for the tower, so the hub lies in the same picture column
    // as the tower's middle, but 1.2 nearer the viewer along both axes.
    const V hub = Iso::P(0.2f, 0.2f, 8.0f);
    for (int i = 0; i < 4; ++i) {
        // The sails are a quarter turn apart; the extra 0.35 radians, about 20 degrees, tilts the
        // cross off the upright.
        const float a = static_cast<float>(i) * kPi / 2.0f + 0.35f;
        const V dir(std::cos(a), std::sin(a));
        iso.Flat(Shape::Polyline({hub, hub + dir * 36.0f}, 1.2f), kWood);
        // (-dir.y, dir.x) is at right angles to the arm, so the cloth is centred 22 pixels out and
        // 4 to one side of it, turned by the arm's own angle.
        iso.Body(Shape::Polygon(figure::Turned(hub + dir * 22.0f + V(-dir.y, dir.x) * 4.0f, V(13, 4), a)),
                 kWhite);
    }
    // Last, to cover the inner ends of the arms.
    iso.Body(Shape::Circle(hub, 3.0f), kInk);
}

// Stands in for a name that is not in the table.
void DrawPlainHouse(const Iso& iso) {
    iso.Lot(kGrass);
    iso.Box({-3.5f, -3.5f, 0.0f}, {2.5f, 2.5f, 3.6f}, kWhite);
    iso.Gable({-3.5f, -3.5f, 0.0f}, {2.5f, 2.5f, 3.6f}, 2.0f, true, kRed, kWhite);
    iso.OnLeft(2.5f, -1.2f, 0.2f, 0.0f, 2.0f, kWood);
}

// Ties a name to the function that draws it. A plain function pointer lets the table be constexpr.
struct Building {
    std::string_view name;
    void (*draw)(const Iso&);
};

// The size must equal the number of entries. Too many do not compile, but too few would leave
// entries with an empty name and a null function, which Draw would then call for an empty name.
// The order here is also the order names() reports.
constexpr std::array<Building, 24> kBuildings = {{
    {"TouristWharf", DrawTouristWharf},
    {"RestaurantShop", DrawRestaurant},
    {"PondLevel", DrawPond},
    {"Pasture", DrawPasture},
    {"Orchard", DrawOrchard},
    {"MiscShop", DrawMiscShop},
    {"MailBankShop", DrawMailBank},
    {"MagicShop", DrawMagicShop},
    {"Lighthouse", DrawLighthouse},
    {"IceCreamCart", DrawIceCreamCart},
    {"HypermarketShop", DrawHypermarket},
    {"Hospital", DrawHospital},
    {"GardeningShop", DrawGardening},
    {"FruitCartShop", DrawFruitCart},
    {"Flowerbed", DrawFlowerbed},
    {"FerrisWheel", DrawFerrisWheel},
    {"FashionShop", DrawFashion},
    {"Farm", DrawFarm},
    {"CoffeeShop", DrawCoffee},
    {"CandyShop", DrawCandy},
    {"BeautyShop", DrawBeauty},
    {"BurgerShop", DrawBurger},
    {"BakeryShop", DrawBakery},
    {"Windmill", DrawWindmill},
}};

// Copied from the table at compile time, so the names cannot drift from the drawings. If the table
// grows and this size does not, the write past the end stops the build.
constexpr std::array<std::string_view, 24> kNames = [] {
    std::array<std::string_view, 24> names{};
    for (std::size_t i = 0; i < kBuildings.size(); ++i) names[i] = kBuildings[i].name;
    return names;
}();

}  // namespace

// The span views a constant that lives as long as the program, so callers may keep it.
std::span<const std::string_view> BuildingPictures::names() {
    return kNames;
}

Raster BuildingPictures::Draw(std::string_view buildingName) {
    Raster raster(kSize, kSize);
    // Holds a reference to `raster`, so what the functions paint through it is in the picture
    // returned below.
    const Iso iso{raster};
    // A soft shadow under the lot.
    raster.FillSoft(Shape::Ellipse(V(64, 104), V(60, 18)), WithAlpha(kInk, 0.25f), 6.0f);
    // Names are matched exactly, including case, and the search ends at the first hit.
    for (const Building& building : kBuildings) {
        if (building.name == buildingName) {
            building.draw(iso);
            return raster;
        }
    }
    // An unknown name is no error: it gets the plain house on the same shadow.
    DrawPlainHouse(iso);
    return raster;
}

}  // namespace harbour::art
