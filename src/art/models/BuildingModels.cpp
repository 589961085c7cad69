/*
 * Builds the mesh of a town building from its name and growth stage, out of boxes, cylinders,
 * balls and roofs. BuildingModels::Build looks the name up in kBuildings, clamps the stage and
 * calls that building's function, which adds its shapes to the caller's MeshBuilder. Each building
 * function lays a plinth, draws what every stage has, and adds or enlarges parts behind tests on
 * the stage `s`. Positions are literal numbers with y up and the front towards -z, so a changed
 * height must be carried by hand to whatever stands on it. Nothing is kept between calls.
 */
#include "art/models/BuildingModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/models/Palette.h"

namespace harbour::art {

namespace {

using engine::Vector3;
using namespace palette;
using B = MeshBuilder;

constexpr float kPi = std::numbers::pi_v<float>;

// Linear blend: t = 0 gives a, t = 1 gives b. t is not clamped, so values outside 0 to 1 run past
// the two ends.
Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

// The paved plot every building stands on.
void Plinth(B& b, const Vector3& color = kStone) {
    // The top, at y = 0.12, is the ground level that the building functions repeat as a literal; a
    // thicker plinth would swallow the feet of their parts. The edges lie at 2.9 either side of
    // the centre, the limit for anything that should not overhang.
    b.Box({0, 0, 0}, {5.8f, 0.12f, 5.8f}, color);
}

// Dark window panes on the front (-z) face of a block whose front is at z = frontZ.
void Windows(B& b, float x0, float x1, float y, float frontZ, int count, const Vector3& color = kGlass) {
    for (int i = 0; i < count; ++i) {
        // Each pane sits in the middle of its own equal slot, so the row has half a slot free at
        // both ends. From -2 to 2 with two panes, t is 0.25 and 0.75 and the panes stand at x = -1
        // and 1.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The pane is 0.08 deep and shifted by 0.03, so it stands 0.07 out of the wall and 0.01
        // inside it. No face shares the wall's plane, which would flicker.
        b.Box({x0 + (x1 - x0) * t, y, frontZ - 0.03f}, {0.5f, 0.55f, 0.08f}, color);
    }
}

void Door(B& b, float x, float frontZ, const Vector3& color = kBrown) {
    // Sunk 0.01 into the wall and 0.09 proud of it, for the same reason as the panes. The foot is
    // fixed at the plinth's top, and the door ends at y = 1.22.
    b.Box({x, 0.12f, frontZ - 0.04f}, {0.7f, 1.1f, 0.1f}, color);
}

// A striped awning over the front, tilted forward by steps.
void Awning(B& b, float x, float y, float frontZ, float width, const Vector3& a, const Vector3& c) {
    // Rounded down, but at least two so that both colours appear. The stripe width is then worked
    // out again to fill the width exactly: 4.0 / 0.45 gives 8 stripes of 0.5 each.
    const int stripes = std::max(2, static_cast<int>(width / 0.45f));
    const float w = width / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float sx = x - width * 0.5f + w * (static_cast<float>(i) + 0.5f);
        // With a depth of 0.9 and its centre 0.45 before the wall, the strip's back edge touches
        // the wall.
        b.Box({sx, y, frontZ - 0.45f}, {w, 0.12f, 0.9f}, i % 2 == 0 ? a : c);
    }
}

// Every size is a share of the height, so a tree keeps its shape at any scale. The crown reaches
// from 0.35 to 0.95 of the height and so hides the top of the trunk, which ends at 0.45.
void Tree(B& b, const Vector3& at, float height, const Vector3& crown = kGreen) {
    b.Cylinder(at, 0.12f * height, height * 0.45f, 5, kBrown);
    b.Ball(at + Vector3(0, height * 0.65f, 0), height * 0.3f, 3, 6, crown);
}

// The lower cone spans 0.25 to 0.75 of the height and the upper one 0.5 to 1.0. They overlap each
// other and the trunk, so no gap shows between the tiers.
void Pine(B& b, const Vector3& at, float height) {
    b.Cylinder(at, 0.1f * height, height * 0.3f, 5, kBrown);
    b.Cone(at + Vector3(0, height * 0.25f, 0), height * 0.32f, height * 0.5f, 6, kDarkGreen);
    b.Cone(at + Vector3(0, height * 0.5f, 0), height * 0.24f, height * 0.5f, 6, kGreen);
}

// The cloth is 0.7 wide and centred 0.35 to the side, so its inner edge lies on the pole's axis
// and it flies towards +x. Its top stays 0.03 below the pole's tip.
void Flag(B& b, const Vector3& at, float height, const Vector3& color) {
    b.Cylinder(at, 0.05f, height, 4, kWhite);
    b.Box(at + Vector3(0.35f, height - 0.45f, 0), {0.7f, 0.42f, 0.05f}, color);
}

// The ball's lowest point is at 1.36, a little inside the 1.4 post, so the light does not float.
void Lamp(B& b, const Vector3& at) {
    b.Cylinder(at, 0.05f, 1.4f, 4, kDark);
    b.Ball(at + Vector3(0, 1.5f, 0), 0.14f, 2, 5, kYellow);
}

// The legs are 0.25 high, which is where the seat begins. The long side runs along x, and there is
// no way to turn it.
void Bench(B& b, const Vector3& at) {
    b.Box(at + Vector3(0, 0.25f, 0), {1.0f, 0.08f, 0.35f}, kWood);
    b.Box(at + Vector3(-0.4f, 0, 0), {0.08f, 0.25f, 0.3f}, kDark);
    b.Box(at + Vector3(0.4f, 0, 0), {0.08f, 0.25f, 0.3f}, kDark);
}

// Stacked from the ground: leg to 0.7, top to 0.76, umbrella pole from there to 1.46. The umbrella
// starts at 1.4 to cover the pole's end, and its tip is 1.75 above `at`.
void Table(B& b, const Vector3& at, const Vector3& umbrella) {
    b.Cylinder(at, 0.05f, 0.7f, 4, kDark);
    b.Cylinder(at + Vector3(0, 0.7f, 0), 0.35f, 0.06f, 6, kWhite);
    b.Cylinder(at + Vector3(0, 0.76f, 0), 0.03f, 0.7f, 4, kWhite);
    b.Cone(at + Vector3(0, 1.4f, 0), 0.6f, 0.35f, 6, umbrella);
}

// The fruit lies 0.03 deep in the 0.35 high box, at x offsets -0.17, 0 and 0.17. FruitCart relies
// on that box height when it stacks one crate on another.
void Crate(B& b, const Vector3& at, const Vector3& fruit) {
    b.Box(at, {0.6f, 0.35f, 0.45f}, kWood);
    for (int i = 0; i < 3; ++i)
        b.Ball(at + Vector3(-0.17f + 0.17f * static_cast<float>(i), 0.42f, 0), 0.1f, 2, 5, fruit);
}

// The blossom overlaps the top of the stem by 0.05. `at` is the foot, so callers pass the height
// of the soil or the pot's rim.
void Flower(B& b, const Vector3& at, const Vector3& color) {
    b.Cylinder(at, 0.03f, 0.3f, 3, kDarkGreen);
    b.Ball(at + Vector3(0, 0.35f, 0), 0.1f, 2, 5, color);
}

// Posts and rails along a square reaching `half` from the centre on each side, standing on the
// plinth. postsPerSide counts one corner of a side, not both.
void Fence(B& b, float half, float height, int postsPerSide) {
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < postsPerSide; ++i) {
            // i stops before the far corner, which is the first post of the next side. Walking the
            // four sides in turn thus gives each corner exactly one post: 6 per side with half =
            // 2.7 makes 24 posts, 0.9 apart.
            const float t = -half + 2.0f * half * static_cast<float>(i) / static_cast<float>(postsPerSide);
            const Vector3 at = side == 0   ? Vector3(t, 0.12f, -half)
                               : side == 1 ? Vector3(half, 0.12f, t)
                               : side == 2 ? Vector3(-t, 0.12f, half)
                                           : Vector3(-half, 0.12f, -t);
            b.Box(at, {0.1f, height, 0.1f}, kWood);
        }
    }
    // The rails run at 60% of the post height, measured from the plinth's top: 0.12 + 0.36 = 0.48
    // for posts of 0.6.
    b.Box({0, 0.12f + height * 0.6f, -half}, {2 * half, 0.06f, 0.06f}, kWood);
    b.Box({0, 0.12f + height * 0.6f, half}, {2 * half, 0.06f, 0.06f}, kWood);
    b.Box({-half, 0.12f + height * 0.6f, 0}, {0.06f, 0.06f, 2 * half}, kWood);
    b.Box({half, 0.12f + height * 0.6f, 0}, {0.06f, 0.06f, 2 * half}, kWood);
}

// `at` is the hub, not the foot: a caller has to raise it by the radius for the wheel to touch the
// ground.
void Wheel(B& b, const Vector3& at, float radius) {
    b.LyingCylinder(at, radius, 0.1f, 0, 8, kDark);
}

// A ring of small boxes standing in the x-y plane (a wheel's rim), `count` segments.
void Rim(B& b, const Vector3& center, float radius, int count, float thickness, const Vector3& color) {
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        // A box is placed by the middle of its base, so half the thickness is taken off y to
        // centre it on the circle. The boxes themselves are not turned to follow the ring.
        const Vector3 at = center + Vector3(std::cos(a) * radius, std::sin(a) * radius - thickness * 0.5f, 0);
        b.Box(at, {thickness, thickness, thickness}, color);
    }
}

// The body is 3.2 deep around z = 0.6, so its front is at z = -1.0, the value handed to the door,
// windows and awning. Its top, 0.12 + 2.2 = 2.32, is the roof's y. Moving or resizing the body
// means changing all of these.
void Restaurant(B& b, int s) {
    Plinth(b);
    b.Box({0, 0.12f, 0.6f}, {4.2f, 2.2f, 3.2f}, kCream);
    b.GableRoof({0, 2.32f, 0.6f}, {4.6f, 1.2f, 3.6f}, kRed);
    Door(b, 0, -1.0f);
    Windows(b, -2.0f, 2.0f, 1.0f, -1.0f, 2);
    if (s >= 1) Awning(b, 0, 1.9f, -1.0f, 4.0f, kRed, kWhite);
    if (s >= 2) {
        // The umbrellas peak at 0.12 + 1.75 = 1.87, just under the awning at 1.9 that stage 1 has
        // already put up.
        Table(b, {-1.6f, 0.12f, -2.2f}, kRed);
        Table(b, {1.6f, 0.12f, -2.2f}, kRed);
    }
    if (s >= 3) {
        b.Box({1.3f, 2.6f, 1.4f}, {0.5f, 1.6f, 0.5f}, kBrown);  // chimney
        Lamp(b, {-2.6f, 0.12f, -2.5f});
        Lamp(b, {2.6f, 0.12f, -2.5f});
    }
    if (s >= 4) {
        b.Box({0, 3.55f, 0.6f}, {1.6f, 0.5f, 0.2f}, kYellow);  // roof sign
        Table(b, {0, 0.12f, -2.4f}, kOrange);
        Flag(b, {-2.2f, 2.3f, 2.2f}, 2.0f, kOrange);
    }
}

void Pond(B& b, int s) {
    Plinth(b, kGrass);
    // The radius goes 1.8, 2.0, 2.2 and then stays. At 2.2 the stone rim reaches 2.5 and the reeds
    // stand at 2.7, still inside the plinth's edge at 2.9.
    const float radius = 1.8f + 0.2f * static_cast<float>(std::min(s, 2));
    b.Cylinder({0, 0.12f, 0}, radius + 0.3f, 0.12f, 10, kStone);
    // As thick as the stone disc but raised by 0.02, so the water shows above it instead of
    // sharing its top face.
    b.Cylinder({0, 0.14f, 0}, radius, 0.12f, 10, kWater);
    if (s >= 1) {
        for (int i = 0; i < 5; ++i) {
            // The angles run from 0.6 to 2.6 radians, where the sine is positive, so the reeds
            // grow only on the far (+z) side and leave the front open.
            const float a = 0.6f + 0.5f * static_cast<float>(i);
            b.Cylinder({std::cos(a) * (radius + 0.5f), 0.12f, std::sin(a) * (radius + 0.5f)}, 0.04f, 0.7f, 3,
                       kDarkGreen);
        }
    }
    // The length follows the radius and passes the stone rim by 0.1 at each end, so both ends rest
    // on the bank at any pond size.
    if (s >= 2) b.Box({0, 0.3f, 0}, {0.8f, 0.12f, 2 * radius + 0.8f}, kWood);  // footbridge
    if (s >= 3) {
        const Vector3 at{1.8f, 0.12f, 1.8f};
        for (int i = 0; i < 4; ++i) {
            // The extra quarter of pi puts the four posts on the corners of a square. They are 1.3
            // high, which is also where the roof cone starts.
            const float a = kPi * 0.5f * static_cast<float>(i) + kPi * 0.25f;
            b.Cylinder(at + Vector3(std::cos(a), 0, std::sin(a)) * 0.6f, 0.06f, 1.3f, 4, kRed);
        }
        b.Cone(at + Vector3(0, 1.3f, 0), 1.0f, 0.8f, 6, kDarkGreen);
    }
    if (s >= 4) {
        b.Cylinder({0, 0.2f, 0}, 0.45f, 0.35f, 8, kStone);
        b.Cylinder({0, 0.55f, 0}, 0.1f, 0.6f, 5, kSky);
        b.Ball({0, 1.2f, 0}, 0.22f, 2, 6, kSky);
    }
}

// yaw is in degrees. The body's long side lies along z when yaw is 0, and the head goes 0.55 from
// the middle in the direction (sin, cos), just past the body's end at 0.45. For 30 degrees that is
// x + 0.275 and z + 0.476. The head is moved but not turned.
void Cow(B& b, const Vector3& at, float yaw) {
    b.TurnedBox(at + Vector3(0, 0.35f, 0), {0.5f, 0.45f, 0.9f}, yaw, kWhite);
    b.TurnedBox(at + Vector3(0, 0.0f, 0), {0.4f, 0.35f, 0.7f}, yaw, kDark);
    const float r = glm::radians(yaw);
    b.Box(at + Vector3(std::sin(r) * 0.55f, 0.55f, std::cos(r) * 0.55f), {0.3f, 0.3f, 0.3f}, kDark);
}

void Pasture(B& b, int s) {
    Plinth(b, kGrass);
    // Posts at 2.7 stay inside the plinth's edge; everything else in the pasture has to fit within
    // them.
    Fence(b, 2.7f, 0.6f, 6);
    b.Box({-1.6f, 0.12f, 1.6f}, {1.6f, 1.2f, 1.4f}, kRed);
    b.GableRoof({-1.6f, 1.32f, 1.6f}, {1.8f, 0.7f, 1.6f}, kWhite);
    Cow(b, {0.8f, 0.12f, -0.6f}, 30.0f);
    if (s >= 1) Cow(b, {-0.6f, 0.12f, -1.4f}, -60.0f);
    if (s >= 2) {
        // A lying cylinder is placed by its axis, so the bale's y is the plinth's top plus its
        // radius, 0.12 + 0.3.
        b.LyingCylinder({1.6f, 0.42f, 1.6f}, 0.3f, 0.6f, 0, 8, kYellow);
        b.LyingCylinder({1.0f, 0.42f, 2.0f}, 0.3f, 0.6f, 0, 8, kYellow);
    }
    if (s >= 3) {
        b.Cylinder({2.1f, 0.12f, -2.0f}, 0.5f, 2.4f, 8, kGrey);
        b.Cone({2.1f, 2.52f, -2.0f}, 0.55f, 0.5f, 8, kRed);
    }
    if (s >= 4) {
        Cow(b, {1.2f, 0.12f, 0.5f}, 120.0f);
        b.Box({0, 0.12f, 0.3f}, {1.0f, 0.3f, 0.35f}, kWood);  // trough
    }
}

// The fruit offsets are absolute and belong to the height of 1.8, which puts the crown's centre at
// 1.17 with a radius of 0.54. Another height needs new offsets, or the fruit would hang in the air
// or vanish in the leaves. Both pieces are on the front side.
void FruitTree(B& b, const Vector3& at, const Vector3& fruit) {
    Tree(b, at, 1.8f);
    b.Ball(at + Vector3(0.3f, 1.15f, -0.35f), 0.09f, 2, 4, fruit);
    b.Ball(at + Vector3(-0.35f, 1.3f, -0.2f), 0.09f, 2, 4, fruit);
}

void Orchard(B& b, int s) {
    Plinth(b, kGrass);
    // Stage 1 adds a row and stage 2 a tree to each row: 4, 6, then 9 trees. The outer trees stay
    // at x = ±1.8 and z = ±1.6, so the new ones fill the middle. rows is at least 2, which keeps
    // the division by rows - 1 below valid.
    const int rows = 2 + std::min(s, 1);
    const int perRow = 2 + (s >= 2 ? 1 : 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < perRow; ++c)
            FruitTree(b,
                      {-1.8f + 3.6f * static_cast<float>(c) / static_cast<float>(std::max(perRow - 1, 1)),
                       0.12f, -1.6f + 3.2f * static_cast<float>(r) / static_cast<float>(rows - 1)},
                      r % 2 == 0 ? kRed : kOrange);
    if (s >= 3) {
        Crate(b, {2.4f, 0.12f, -2.4f}, kRed);
        Crate(b, {1.7f, 0.12f, -2.4f}, kOrange);
    }
    if (s >= 4) {
        b.Box({-2.3f, 0.12f, 2.3f}, {1.0f, 0.9f, 1.0f}, kWood);
        b.GableRoof({-2.3f, 1.02f, 2.3f}, {1.2f, 0.5f, 1.2f}, kRed);
    }
}

// The body ends at 1.92 and the slab on it at 2.07, the floor level for the upper storey of stage
// 2 and the sign post of stage 4.
void Misc(B& b, int s) {
    Plinth(b);
    b.Box({0, 0.12f, 0.5f}, {3.6f, 1.8f, 3.0f}, kSky);
    b.Box({0, 1.92f, 0.5f}, {3.8f, 0.15f, 3.2f}, kWhite);
    b.Box({0, 1.5f, -1.05f}, {2.4f, 0.35f, 0.1f}, kOrange);  // sign
    Door(b, 0.8f, -1.0f);
    Windows(b, -1.6f, 0.2f, 0.7f, -1.0f, 2);
    // Lies in the strip between the window tops at 0.7 + 0.55 = 1.25 and the sign's lower edge at
    // 1.5.
    if (s >= 1) Awning(b, 0, 1.25f, -1.0f, 3.4f, kBlue, kWhite);
    if (s >= 2) {
        b.Box({0.4f, 2.07f, 1.0f}, {2.4f, 1.4f, 2.0f}, kCream);
        b.HipRoof({0.4f, 3.47f, 1.0f}, {2.6f, 0.8f, 2.2f}, kBlue);
    }
    if (s >= 3) {
        Crate(b, {-1.9f, 0.12f, -1.9f}, kYellow);
        Crate(b, {-1.2f, 0.12f, -2.1f}, kGreen);
    }
    if (s >= 4) {
        b.Box({-1.2f, 2.07f, 0.0f}, {0.1f, 0.9f, 0.1f}, kDark);
        b.Box({-1.2f, 2.97f, 0.0f}, {1.4f, 0.6f, 0.12f}, kYellow);
        Lamp(b, {2.4f, 0.12f, -2.4f});
    }
}

// Columns and walls carry the same slab: the columns rise from the steps, 0.32 + 2.2, and the body
// from the plinth, 0.12 + 2.4, both to 2.52. Changing one height alone opens a gap under the slab.
void MailBank(B& b, int s) {
    Plinth(b);
    b.Box({0, 0.12f, -1.6f}, {4.4f, 0.2f, 1.2f}, kStone);  // steps
    b.Box({0, 0.12f, 0.8f}, {4.4f, 2.4f, 3.0f}, kWhite);
    // Both counts are spread over the same span, -1.9 to 1.9, so the spacing shrinks from about
    // 1.27 to 0.76. The count must stay above 1 because the spacing divides by columns - 1.
    const int columns = s >= 1 ? 6 : 4;
    for (int i = 0; i < columns; ++i) {
        const float x = -1.9f + 3.8f * static_cast<float>(i) / static_cast<float>(columns - 1);
        b.Cylinder({x, 0.32f, -1.3f}, 0.16f, 2.2f, 6, kStone);
    }
    b.Box({0, 2.52f, -0.1f}, {4.6f, 0.3f, 4.0f}, kStone);
    b.GableRoof({0, 2.82f, -0.1f}, {4.6f, 0.9f, 4.0f}, kBlue);
    if (s >= 2) {
        b.Box({-2.5f, 0.12f, -2.3f}, {0.45f, 0.8f, 0.4f}, kRed);  // post box
        b.Box({-2.5f, 0.92f, -2.3f}, {0.5f, 0.12f, 0.45f}, kRed);
    }
    if (s >= 3) {
        b.Box({0, 2.55f, -2.12f}, {1.6f, 0.25f, 0.1f}, kYellow);
        Flag(b, {2.0f, 0.12f, -2.4f}, 2.4f, kBlue);
    }
    if (s >= 4) {
        b.Cylinder({0, 3.5f, 0.5f}, 0.8f, 0.4f, 10, kStone);
        // Centred on the drum's top at 3.5 + 0.4 = 3.9, so the upper half of the ball stands over
        // the drum as a dome.
        b.Ball({0, 3.9f, 0.5f}, 0.75f, 4, 10, kYellow);
    }
}

void Magic(B& b, int s) {
    Plinth(b, kPurple * 0.5f + kStone * 0.5f);
    // Grows 2.8, 3.3, 3.8 and then stops. The roof, the star, the small turret and the row of
    // lights are all placed from this value and rise with it.
    const float tower = 2.8f + 0.5f * static_cast<float>(std::min(s, 2));
    b.Cylinder({0, 0.12f, 0.5f}, 1.3f, tower, 8, kPurple);
    b.Cone({0, 0.12f + tower, 0.5f}, 1.6f, 2.2f, 8, Mix(kPurple, kDark, 0.4f));
    Door(b, 0, -0.75f, kDark);
    b.Box({0, 1.8f, -0.78f}, {0.4f, 0.4f, 0.08f}, kYellow);
    // The roof's tip is at 0.12 + 2.2 = 2.32 above the tower's height, so it ends inside the ball
    // and holds it.
    if (s >= 1) b.Ball({0, 2.45f + tower, 0.5f}, 0.25f, 2, 6, kYellow);  // star
    if (s >= 3) {
        b.Cylinder({1.7f, 0.12f, 1.5f}, 0.6f, tower * 0.6f, 6, kPurple);
        b.Cone({1.7f, 0.12f + tower * 0.6f, 1.5f}, 0.8f, 1.3f, 6, kBlue);
    }
    if (s >= 4) {
        b.Cylinder({-1.8f, 0.12f, -1.8f}, 0.3f, 0.8f, 6, kDark);
        b.Ball({-1.8f, 1.15f, -1.8f}, 0.4f, 3, 8, kTeal);  // crystal ball
    }
    // Comes after the later stages, but the order makes no difference: each block only adds
    // shapes.
    if (s >= 2) {
        for (int i = 0; i < 3; ++i)
            b.Ball({-0.6f + 0.6f * static_cast<float>(i), tower + 0.05f, -0.75f}, 0.1f, 2, 4, kYellow);
    }
}

void Lighthouse(B& b, int s) {
    Plinth(b, kStone);
    b.Cylinder({0, 0.12f, 0}, 2.2f, 0.4f, 10, kGrey);  // rock base
    // 3, 4 or 5 bands, each 1.1 high, so the tower grows up to stage 2 and keeps its height
    // afterwards.
    const int bands = 3 + std::min(s, 2);
    const float band = 1.1f;
    float r = 1.2f;
    for (int i = 0; i < bands; ++i) {
        // Each band's upper radius is the next one's lower radius, so the tower tapers without a
        // step. The bands start at 0.52, the top of the rock base (0.12 + 0.4).
        b.Frustum({0, 0.52f + band * static_cast<float>(i), 0}, r, r - 0.12f, band, 10,
                  i % 2 == 0 ? kRed : kWhite);
        r -= 0.12f;
    }
    // From here r is the radius at the tower's top, 0.84 with three bands and 0.6 with five, and
    // the gallery, lantern and roof are sized from it. With three bands, top is 0.52 + 3.3 = 3.82.
    const float top = 0.52f + band * static_cast<float>(bands);
    b.Cylinder({0, top, 0}, r + 0.25f, 0.15f, 10, kDark);
    b.Cylinder({0, top + 0.15f, 0}, r * 0.8f, 0.8f, 8, kYellow);
    b.Cone({0, top + 0.95f, 0}, r + 0.1f, 0.7f, 8, kRed);
    if (s >= 3) {
        b.Box({1.9f, 0.12f, 1.6f}, {1.6f, 1.2f, 1.6f}, kWhite);
        b.GableRoof({1.9f, 1.32f, 1.6f}, {1.8f, 0.6f, 1.8f}, kRed);
    }
    // 1.65 is the lantern roof's start plus its height, 0.95 + 0.7, so the pole stands on the tip.
    if (s >= 4) Flag(b, {0, top + 1.65f, 0}, 0.9f, kBlue);
}

void IceCream(B& b, int s) {
    Plinth(b, kSand);
    // The first cart is the stand's centre piece, large enough to fill the plinth's middle.
    auto cart = [&](const Vector3& at, const Vector3& body, float k) {
        // Offsets and sizes are both multiplied by k while `at` is not, so a cart of any scale
        // keeps its proportions and its wheels still touch the ground at `at`.
        b.Box(at + Vector3(0, 0.45f, 0) * k, Vector3(1.8f, 0.9f, 1.0f) * k, body);
        Wheel(b, at + Vector3(-0.6f, 0.3f, -0.55f) * k, 0.3f * k);
        Wheel(b, at + Vector3(0.6f, 0.3f, -0.55f) * k, 0.3f * k);
        b.Cylinder(at + Vector3(0, 1.35f, 0) * k, 0.04f * k, 1.2f * k, 4, kWhite);
        b.Cone(at + Vector3(0, 2.4f, 0) * k, 1.2f * k, 0.5f * k, 8, kPink);
    };
    constexpr float kMain = 1.4f;
    cart({0, 0.12f, 0}, kWhite, kMain);
    // The cone on the counter repeats the cart's scaling by hand: everything is multiplied by
    // kMain except the plinth's 0.12. A change to the main cart's position has to be made here
    // too.
    b.Frustum({0.6f * kMain, 0.12f + 1.23f * kMain, 0}, 0.05f * kMain, 0.18f * kMain, 0.4f * kMain, 6, kWood);
    b.Ball({0.6f * kMain, 0.12f + 1.73f * kMain, 0}, 0.2f * kMain, 2, 6, kPink);
    if (s >= 1) Bench(b, {-1.9f, 0.12f, -1.8f});
    if (s >= 2) cart({1.0f, 0.12f, 1.6f}, kSky, 1.0f);
    if (s >= 3) {
        // Narrow end down, 0.1 widening to 0.6 at y = 1.72. The scoop has the same 0.6 radius and
        // sinks into the opening; stage 4 sets a smaller one on top.
        b.Frustum({-1.9f, 0.12f, 1.6f}, 0.1f, 0.6f, 1.6f, 8, kWood);  // giant cone
        b.Ball({-1.9f, 1.9f, 1.6f}, 0.6f, 3, 8, kPink);
    }
    if (s >= 4) {
        Table(b, {2.0f, 0.12f, -1.8f}, kPink);
        b.Ball({-1.9f, 2.5f, 1.6f}, 0.35f, 3, 8, kCream);
    }
}

void Hypermarket(B& b, int s) {
    Plinth(b, kAsphalt);
    // Widens from 4.4 to 5.4 at stage 2. The roof is 0.2 wider still, so 5.6 just fits the 5.8
    // plinth; the glass front follows at 80% of the width.
    const float width = 4.4f + (s >= 2 ? 1.0f : 0.0f);
    b.Box({0, 0.12f, 1.0f}, {width, 2.0f, 3.2f}, kWhite);
    b.Box({0, 0.12f, -0.62f}, {width * 0.8f, 1.6f, 0.05f}, kGlass);
    b.Box({0, 2.12f, 1.0f}, {width + 0.2f, 0.2f, 3.4f}, kOrange);
    b.Box({0, 2.32f, -0.55f}, {2.6f, 0.6f, 0.15f}, kRed);  // sign
    for (int i = 0; i < 3; ++i)
        b.Box({-1.5f + 1.5f * static_cast<float>(i), 0.13f, -2.0f}, {0.08f, 0.01f, 1.6f}, kWhite);
    if (s >= 1) {
        b.Box({2.4f, 0.12f, -2.2f}, {0.9f, 0.5f, 0.5f}, kGrey);  // trolleys
        Awning(b, 0, 1.85f, -0.6f, 3.0f, kOrange, kWhite);
    }
    // Reaches x = 2.5 and therefore needs the wide roof of this same stage, which ends at 2.8; the
    // narrow one ends at 2.3.
    if (s >= 2) b.Box({2.2f, 2.32f, 2.0f}, {0.6f, 0.6f, 0.6f}, kWhite);  // roof water tank
    if (s >= 3) {
        b.Box({-1.2f, 2.32f, 1.8f}, {0.8f, 0.5f, 0.8f}, kGrey);
        b.Box({0.2f, 2.32f, 1.8f}, {0.8f, 0.5f, 0.8f}, kGrey);
    }
    if (s >= 4) {
        // Stands on the red sign, whose top is 2.32 + 0.6 = 2.92, and carries the yellow board at
        // 3.52.
        b.Box({0, 2.92f, -0.55f}, {0.1f, 0.6f, 0.1f}, kDark);
        b.Box({0, 3.52f, -0.55f}, {3.2f, 0.7f, 0.15f}, kYellow);
        Flag(b, {-2.6f, 0.12f, -2.6f}, 2.6f, kRed);
    }
}

void Hospital(B& b, int s) {
    Plinth(b);
    b.Box({0, 0.12f, 0.8f}, {3.2f, 3.2f, 2.8f}, kWhite);
    b.Box({0, 3.32f, 0.8f}, {3.4f, 0.15f, 3.0f}, kSky);
    // Boxes are placed by their base, so the two bars need different y values to share a centre:
    // 2.2 + 0.15 and 1.9 + 0.45 are both 2.35.
    b.Box({0, 2.2f, -0.64f}, {0.9f, 0.3f, 0.1f}, kRed);  // red cross
    b.Box({0, 1.9f, -0.64f}, {0.3f, 0.9f, 0.1f}, kRed);
    Door(b, 0, -0.6f, kGlass);
    Windows(b, -1.4f, 1.4f, 1.0f, -0.6f, 4);
    if (s >= 1) {
        // The wing spans x from -2.9 to -1.5. It overlaps the main block, which ends at -1.6, so
        // no slit shows, and its outer wall is flush with the plinth's edge. Stage 2 mirrors it on
        // the other side.
        b.Box({-2.2f, 0.12f, 1.2f}, {1.4f, 2.0f, 2.0f}, kWhite);
        b.Box({-2.2f, 2.12f, 1.2f}, {1.5f, 0.12f, 2.1f}, kSky);
    }
    if (s >= 2) {
        b.Box({2.2f, 0.12f, 1.2f}, {1.4f, 2.0f, 2.0f}, kWhite);
        b.Box({2.2f, 2.12f, 1.2f}, {1.5f, 0.12f, 2.1f}, kSky);
    }
    if (s >= 3) {
        // Lies on the roof slab, 3.32 + 0.15 = 3.47; the white mark starts at its top, 3.53.
        b.Cylinder({0, 3.47f, 0.8f}, 1.1f, 0.06f, 10, kDark);  // helipad
        b.Box({0, 3.53f, 0.8f}, {0.15f, 0.02f, 0.9f}, kWhite);
    }
    if (s >= 4) {
        b.Box({1.9f, 0.12f, -2.1f}, {1.0f, 0.8f, 1.8f}, kWhite);  // ambulance
        b.Box({1.9f, 0.92f, -2.1f}, {0.5f, 0.12f, 0.2f}, kRed);
    }
}

void Gardening(B& b, int s) {
    Plinth(b, kGrass);
    b.Box({0, 0.12f, 1.0f}, {3.6f, 1.6f, 2.4f}, kGlass);
    b.GableRoof({0, 1.72f, 1.0f}, {3.6f, 0.9f, 2.4f}, kSky);
    // 0.1 larger than the greenhouse in width and depth, so it shows as a low wall around the
    // glass instead of being hidden inside.
    b.Box({0, 0.12f, 1.0f}, {3.7f, 0.3f, 2.5f}, kWhite);
    for (int i = 0; i < 3; ++i) {
        const Vector3 at{-1.6f + 1.6f * static_cast<float>(i), 0.12f, -1.6f};
        b.Frustum(at, 0.2f, 0.28f, 0.35f, 6, kOrange);
        // The pots stand empty at stage 0. The plant sinks 0.05 into the pot, which is 0.35 high.
        if (s >= 1) b.Ball(at + Vector3(0, 0.55f, 0), 0.25f, 2, 6, kGreen);
    }
    if (s >= 2) {
        Tree(b, {-2.3f, 0.12f, -2.4f}, 1.4f);
        Tree(b, {2.3f, 0.12f, -2.4f}, 1.4f, kDarkGreen);
    }
    if (s >= 3) {
        b.Box({2.3f, 0.12f, 0.0f}, {0.8f, 0.45f, 1.6f}, kBrown);  // planting bed
        // 0.57 is the top of the planting bed, 0.12 + 0.45.
        for (int i = 0; i < 3; ++i) Flower(b, {2.3f, 0.57f, -0.5f + 0.5f * static_cast<float>(i)}, kPink);
    }
    if (s >= 4) {
        b.Box({-2.3f, 0.12f, 1.6f}, {0.9f, 1.0f, 1.4f}, kGlass);
        b.GableRoof({-2.3f, 1.12f, 1.6f}, {0.9f, 0.5f, 1.4f}, kSky);
    }
}

void FruitCart(B& b, int s) {
    Plinth(b, kSand);
    // The cart fills the plinth's middle; the crates and seats of later stages stand round it.
    constexpr float k = 1.3f;
    // Unlike the carts in IceCream, this one is scaled from y = 0 and not from the plinth's top.
    // The wheels' lowest point is (0.45 - 0.38) * 1.3 = 0.091, so they sink slightly into the
    // plinth.
    b.Box(Vector3(0, 0.5f, 0) * k, Vector3(2.4f, 0.7f, 1.4f) * k, kWood);
    Wheel(b, Vector3(-0.9f, 0.45f, -0.75f) * k, 0.38f * k);
    Wheel(b, Vector3(0.9f, 0.45f, -0.75f) * k, 0.38f * k);
    for (int i = 0; i < 4; ++i) {
        const float x = -0.9f + 0.6f * static_cast<float>(i);
        const Vector3 fruit = i % 3 == 0 ? kRed : (i % 3 == 1 ? kYellow : kGreen);
        for (int j = 0; j < 2; ++j)
            b.Ball(Vector3(x, 1.3f, -0.3f + 0.6f * static_cast<float>(j)) * k, 0.16f * k, 2, 5, fruit);
    }
    // Runs for -1 and 1 only, one post on each side. Unscaled, the posts end at 1.2 + 1.2 = 2.4,
    // where the roof begins.
    for (int i = -1; i <= 1; i += 2)
        b.Box(Vector3(1.1f * static_cast<float>(i), 1.2f, 0.6f) * k, Vector3(0.08f, 1.2f, 0.08f) * k, kWood);
    b.GableRoof(Vector3(0, 2.4f, 0.2f) * k, Vector3(2.8f, 0.5f, 1.8f) * k, kGreen);
    if (s >= 1) Crate(b, {-1.9f, 0.12f, -1.6f}, kOrange);
    // Sits on the crate of stage 1: 0.12 + 0.35 = 0.47. The lower crate's fruit disappears inside
    // this one.
    if (s >= 2) Crate(b, {-1.9f, 0.47f, -1.6f}, kRed);
    if (s >= 3) Crate(b, {1.9f, 0.12f, -1.6f}, kGreen);
    if (s >= 4) {
        Table(b, {2.0f, 0.12f, 1.9f}, kYellow);
        Bench(b, {-1.8f, 0.12f, 2.0f});
    }
}

void Flowerbed(B& b, int s) {
    Plinth(b, kGrass);
    const int rings = 1 + std::min(s, 2);
    const std::array<Vector3, 4> colors{kRed, kYellow, kPink, kPurple};
    for (int r = 0; r < rings; ++r) {
        const float radius = 1.5f + 0.5f * static_cast<float>(r);
        // Inner discs are higher than outer ones, which makes terraces. With three rings the radii
        // are 1.85, 2.35 and 2.85 and the heights 0.35, 0.30 and 0.25; the largest stays just
        // inside the plinth's edge.
        b.Cylinder({0, 0.12f, 0}, radius + 0.35f, 0.2f + 0.05f * static_cast<float>(rings - r), 12,
                   r == 0 ? kBrown : kStone);
        const int count = 6 + 4 * r;
        for (int i = 0; i < count; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
            // The stems start at 0.32 in every ring, below the bed tops (0.37 to 0.47), so none
            // float. Adding r shifts the colours by one from ring to ring.
            Flower(b, {std::cos(a) * radius, 0.32f, std::sin(a) * radius},
                   colors[static_cast<std::size_t>(i + r) % 4]);
        }
    }
    if (s >= 3) {
        b.Cylinder({0, 0.3f, 0}, 0.3f, 0.9f, 6, kWhite);  // statue on a pedestal
        b.Ball({0, 1.45f, 0}, 0.3f, 3, 6, kWhite);
    }
    if (s >= 4) {
        b.Box({-0.9f, 0.12f, -2.6f}, {0.12f, 1.8f, 0.12f}, kWhite);  // arch
        b.Box({0.9f, 0.12f, -2.6f}, {0.12f, 1.8f, 0.12f}, kWhite);
        b.Box({0, 1.92f, -2.6f}, {2.0f, 0.15f, 0.15f}, kPink);
    }
}

void FerrisWheel(B& b, int s) {
    Plinth(b);
    const float radius = 1.9f + 0.2f * static_cast<float>(std::min(s, 2));
    // The hub rises with the radius, so the rim's lowest point stays 0.9 above the ground plane
    // whatever the size. A cabin there has its base at 0.3, clear of the plinth.
    const Vector3 hub{0, radius + 0.9f, 0.5f};
    b.TurnedBox({-0.9f, 0.12f, 0.5f}, {0.15f, radius + 1.0f, 0.15f}, 0, kGrey);
    b.TurnedBox({0.9f, 0.12f, 0.5f}, {0.15f, radius + 1.0f, 0.15f}, 0, kGrey);
    b.LyingCylinder(hub, 0.25f, 0.5f, 2, 8, kDark);
    Rim(b, hub, radius, 20 + 4 * std::min(s, 2), 0.18f, kRed);
    // 4, 6 or 8 cabins. An even count keeps yellow and blue alternating where the circle closes.
    const int cabins = 4 + 2 * std::min(s, 2);
    for (int i = 0; i < cabins; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(cabins);
        // The 0.6 is taken off after the rotation, so every cabin hangs straight down from its
        // point on the rim; -0.25 brings it in front of the rim.
        const Vector3 at = hub + Vector3(std::cos(a) * radius, std::sin(a) * radius - 0.6f, -0.25f);
        b.Box(at, {0.45f, 0.45f, 0.4f}, i % 2 == 0 ? kYellow : kBlue);
    }
    if (s >= 3) {
        b.Box({-2.2f, 0.12f, -2.0f}, {1.2f, 1.0f, 0.9f}, kCream);  // ticket booth
        b.HipRoof({-2.2f, 1.12f, -2.0f}, {1.4f, 0.5f, 1.1f}, kRed);
    }
    if (s >= 4) {
        Flag(b, {2.0f, 0.12f, -2.4f}, 2.2f, kYellow);
        Rim(b, hub, radius * 0.5f, 10, 0.12f, kYellow);
    }
}

void Fashion(B& b, int s) {
    Plinth(b);
    // Stage 2 adds a storey of 1.4. Whatever stands on the roof uses height + 0.32, the plinth
    // plus the body plus the 0.2 slab, and so moves up with it.
    const float height = 2.2f + (s >= 2 ? 1.4f : 0.0f);
    b.Box({0, 0.12f, 0.8f}, {3.4f, height, 2.6f}, kPink);
    b.Box({0, 0.3f, -0.52f}, {2.6f, 1.5f, 0.05f}, kGlass);  // display window
    b.Box({0, height + 0.12f, 0.8f}, {3.6f, 0.2f, 2.8f}, kWhite);
    b.Box({-0.6f, 0.3f, -0.3f}, {0.25f, 1.1f, 0.25f}, kPurple);  // mannequins
    b.Ball({-0.6f, 1.5f, -0.3f}, 0.14f, 2, 5, kWhite);
    if (s >= 1) {
        b.Box({0.6f, 0.3f, -0.3f}, {0.25f, 1.1f, 0.25f}, kTeal);
        b.Ball({0.6f, 1.5f, -0.3f}, 0.14f, 2, 5, kWhite);
        Awning(b, 0, 1.95f, -0.5f, 3.2f, kPink, kWhite);
    }
    // These panes sit at y = 2.6, on the storey added by the same stage; the lower building ends
    // at 2.32.
    if (s >= 2) Windows(b, -1.3f, 1.3f, 2.6f, -0.5f, 3, kWhite);
    if (s >= 3) {
        Tree(b, {-1.2f, height + 0.32f, 1.4f}, 1.0f);
        Tree(b, {1.2f, height + 0.32f, 1.4f}, 1.0f, kDarkGreen);
    }
    if (s >= 4) {
        b.Box({0, height + 0.32f, -0.3f}, {2.2f, 0.5f, 0.12f}, kPurple);
        Lamp(b, {-2.4f, 0.12f, -2.4f});
        Lamp(b, {2.4f, 0.12f, -2.4f});
    }
}

// The barn stands at the back right and leaves the front left for the field, whose three beds lie
// at z = -2.2, -1.3 and -0.4.
void Farm(B& b, int s) {
    Plinth(b, kGrass);
    b.Box({1.4f, 0.12f, 1.4f}, {2.4f, 1.8f, 2.2f}, kRed);
    b.GableRoof({1.4f, 1.92f, 1.4f}, {2.6f, 1.1f, 2.4f}, kDark);
    b.Box({1.4f, 0.12f, 0.27f}, {1.0f, 1.3f, 0.06f}, kWhite);
    for (int i = 0; i < 3; ++i)
        b.Box({-1.6f, 0.12f, -2.2f + 0.9f * static_cast<float>(i)}, {2.2f, 0.25f, 0.5f}, kBrown);
    if (s >= 1)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                b.Cone({-2.3f + 0.7f * static_cast<float>(j), 0.37f, -2.2f + 0.9f * static_cast<float>(i)},
                       0.18f, 0.4f, 4, kGreen);
    if (s >= 2) {
        b.Cylinder({-1.9f, 0.12f, 1.8f}, 0.6f, 2.6f, 8, kWhite);
        b.Ball({-1.9f, 2.72f, 1.8f}, 0.6f, 3, 8, kGrey);
    }
    if (s >= 3) {  // tractor
        b.Box({1.3f, 0.42f, -1.6f}, {0.9f, 0.5f, 1.2f}, kGreen);
        b.Box({1.3f, 0.92f, -1.3f}, {0.7f, 0.6f, 0.6f}, kGlass);
        Wheel(b, {0.8f, 0.42f, -1.2f}, 0.4f);
        Wheel(b, {1.8f, 0.42f, -1.2f}, 0.4f);
    }
    if (s >= 4) {
        Fence(b, 2.8f, 0.5f, 8);
    }
}

// The body's front is at z = 0.8 - 1.3 = -0.5, the value given to the door, windows and awning,
// and the roof starts on its top at 2.12.
void Coffee(B& b, int s) {
    Plinth(b);
    b.Box({0, 0.12f, 0.8f}, {3.4f, 2.0f, 2.6f}, kBrown);
    b.HipRoof({0, 2.12f, 0.8f}, {3.8f, 1.0f, 3.0f}, kDark);
    Door(b, 0.8f, -0.5f, kCream);
    Windows(b, -1.4f, 0.2f, 0.8f, -0.5f, 2, kYellow);
    b.Cylinder({-1.0f, 2.4f, -0.4f}, 0.35f, 0.5f, 8, kWhite);  // cup sign
    // The cup's handle: its y of 2.65 is the middle of the cup, which runs from 2.4 to 2.9.
    b.LyingCylinder({-0.58f, 2.65f, -0.4f}, 0.1f, 0.18f, 0, 6, kWhite);
    if (s >= 1) Awning(b, 0, 1.7f, -0.5f, 3.2f, kCream, kBrown);
    if (s >= 2) {
        Table(b, {-1.6f, 0.12f, -1.9f}, kCream);
        Table(b, {1.6f, 0.12f, -1.9f}, kCream);
    }
    if (s >= 3) {
        b.Box({1.2f, 2.6f, 1.4f}, {0.45f, 1.2f, 0.45f}, kStone);
        // The ball's lowest point, 4.1 - 0.3, meets the chimney's top at 2.6 + 1.2 = 3.8.
        b.Ball({1.2f, 4.1f, 1.4f}, 0.3f, 2, 6, kWhite);  // steam
    }
    if (s >= 4) {
        Bench(b, {0, 0.12f, -2.6f});
        Tree(b, {-2.5f, 0.12f, 1.8f}, 1.6f);
        Tree(b, {2.5f, 0.12f, 1.8f}, 1.6f);
    }
}

// height is the stick's length. The sweet's centre lies 0.25 above it with a radius of 0.3, so it
// covers the last 0.05 of the stick.
void Lollipop(B& b, const Vector3& at, float height, const Vector3& color) {
    b.Cylinder(at, 0.05f, height, 4, kWhite);
    b.LyingCylinder(at + Vector3(0, height + 0.25f, 0), 0.3f, 0.1f, 2, 8, color);
}

void Candy(B& b, int s) {
    Plinth(b, kPink * 0.4f + kWhite * 0.6f);
    b.Box({0, 0.12f, 0.8f}, {3.2f, 2.0f, 2.6f}, kCream);
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        const float x = -1.6f + 3.2f * (static_cast<float>(i) + 0.5f) / stripes;
        // The roof is six narrow roofs side by side, to get the stripes. Each is 3.4 / 6 wide but
        // they are 3.2 / 6 apart, so neighbours overlap by about 0.03 and no gap opens.
        b.GableRoof({x, 2.12f, 0.8f}, {3.4f / stripes, 1.1f, 3.0f}, i % 2 == 0 ? kPink : kWhite);
    }
    Door(b, 0, -0.5f, kPink);
    Lollipop(b, {-2.2f, 0.12f, -2.0f}, 1.2f, kRed);
    if (s >= 1) Lollipop(b, {2.2f, 0.12f, -2.0f}, 1.4f, kTeal);
    if (s >= 2) Awning(b, 0, 1.6f, -0.5f, 3.0f, kPink, kWhite);
    if (s >= 3) {
        b.LyingCylinder({0, 3.6f, 0.8f}, 0.45f, 1.2f, 0, 8, kRed);  // wrapped sweet on the roof
        b.LyingCylinder({-0.8f, 3.6f, 0.8f}, 0.25f, 0.3f, 0, 6, kYellow);
        b.LyingCylinder({0.8f, 3.6f, 0.8f}, 0.25f, 0.3f, 0, 6, kYellow);
    }
    if (s >= 4) {
        Lollipop(b, {-2.4f, 0.12f, 2.2f}, 2.0f, kPurple);
        Lollipop(b, {2.4f, 0.12f, 2.2f}, 2.0f, kYellow);
    }
}

void Beauty(B& b, int s) {
    Plinth(b);
    b.Cylinder({0, 0.12f, 0.6f}, 1.7f, 2.2f, 12, kWhite);
    b.Cylinder({0, 2.32f, 0.6f}, 1.85f, 0.2f, 12, kPink);
    // The centre is at the top of the pink disc, 2.32 + 0.2, so only the upper half shows, as a
    // dome. Its peak at 3.82 is where stage 3 puts the yellow ball.
    b.Ball({0, 2.52f, 0.6f}, 1.3f, 4, 12, kPink * 0.6f + kWhite * 0.4f);
    b.Box({0, 0.3f, -1.12f}, {1.2f, 1.4f, 0.08f}, kGlass);
    b.Cylinder({0, 2.6f, -1.3f}, 0.45f, 0.08f, 10, kTeal);  // mirror sign
    if (s >= 1) {
        b.Cylinder({-1.9f, 0.12f, -1.6f}, 0.25f, 0.5f, 8, kPink);
        // 0.62 is the pot's rim, 0.12 + 0.5.
        Flower(b, {-1.9f, 0.62f, -1.6f}, kRed);
    }
    if (s >= 2) {
        b.Cylinder({1.9f, 0.12f, -1.6f}, 0.25f, 0.5f, 8, kPink);
        Flower(b, {1.9f, 0.62f, -1.6f}, kPurple);
    }
    if (s >= 3) b.Ball({0, 3.8f, 0.6f}, 0.3f, 2, 8, kYellow);
    if (s >= 4) {
        Bench(b, {0, 0.12f, -2.4f});
        Lamp(b, {-2.5f, 0.12f, 1.5f});
        Lamp(b, {2.5f, 0.12f, 1.5f});
    }
}

void Burger(B& b, int s) {
    Plinth(b);
    b.Box({0, 0.12f, 0.8f}, {3.6f, 2.0f, 2.6f}, kYellow);
    b.Box({0, 2.12f, 0.8f}, {3.8f, 0.2f, 2.8f}, kRed);
    Door(b, -0.9f, -0.5f, kGlass);
    Windows(b, 0.0f, 1.8f, 0.9f, -0.5f, 2);
    // A giant burger on the roof.
    const Vector3 top{0, 2.32f, 0.8f};
    b.Cylinder(top, 0.9f, 0.3f, 10, kOrange);
    // The layers are offsets from `top`: bun to 0.3, patty to 0.52, cheese to 0.58, lettuce to
    // 0.64. The upper bun starts at 0.64 at every stage, so the places of the cheese and lettuce
    // are reserved from the start.
    b.Cylinder(top + Vector3(0, 0.3f, 0), 0.95f, 0.22f, 10, kBrown);
    if (s >= 1) b.Box(top + Vector3(0, 0.52f, 0), {1.6f, 0.06f, 1.6f}, kYellow);  // cheese
    if (s >= 2) b.Cylinder(top + Vector3(0, 0.58f, 0), 0.98f, 0.06f, 10, kGreen);
    b.Frustum(top + Vector3(0, 0.64f, 0), 0.92f, 0.5f, 0.5f, 10, kOrange);
    if (s >= 3) {
        Table(b, {-1.8f, 0.12f, -1.9f}, kRed);
        Table(b, {1.8f, 0.12f, -1.9f}, kYellow);
    }
    if (s >= 4) {
        b.Box({2.5f, 0.12f, 1.8f}, {0.15f, 3.2f, 0.15f}, kDark);
        b.Box({2.5f, 3.32f, 1.8f}, {0.9f, 0.9f, 0.15f}, kRed);
    }
}

// The chimney starts at 1.9, inside the body, so it passes through the roof without a gap. It ends
// at 3.5, where the puff of stage 3 touches it.
void Bakery(B& b, int s) {
    Plinth(b);
    b.Box({0, 0.12f, 0.8f}, {3.4f, 2.0f, 2.6f}, kCream);
    b.GableRoof({0, 2.12f, 0.8f}, {3.8f, 1.2f, 3.0f}, kOrange);
    Door(b, 0.9f, -0.5f);
    Windows(b, -1.5f, 0.3f, 0.8f, -0.5f, 2, kYellow);
    b.Box({0.9f, 1.9f, 1.4f}, {0.5f, 1.6f, 0.5f}, kStone);              // oven chimney
    b.LyingCylinder({-0.8f, 1.65f, -0.75f}, 0.25f, 1.0f, 0, 8, kWood);  // loaf sign
    if (s >= 1) Awning(b, 0, 1.55f, -0.5f, 3.2f, kOrange, kCream);
    if (s >= 2) {
        b.Box({-2.0f, 0.12f, -1.9f}, {1.0f, 0.7f, 0.6f}, kWood);
        b.LyingCylinder({-2.0f, 0.95f, -1.9f}, 0.18f, 0.7f, 0, 6, kOrange);
    }
    if (s >= 3) b.Ball({0.9f, 3.8f, 1.4f}, 0.3f, 2, 6, kWhite);
    if (s >= 4) {
        Bench(b, {1.6f, 0.12f, -2.3f});
        Flag(b, {-2.5f, 0.12f, 2.2f}, 2.4f, kYellow);
        b.Ball({-1.6f, 1.1f, -1.9f}, 0.2f, 2, 6, kBrown);
    }
}

// The tower grows 3.2, 3.6, 4.0 and the sails 2.0, 2.2, 2.4. The hub hangs 0.2 below the tower's
// top, so at stage 0 the lowest sail corner is near y = 1.37, above the door's top at 1.22.
void Windmill(B& b, int s) {
    Plinth(b, kGrass);
    const float height = 3.2f + 0.4f * static_cast<float>(std::min(s, 2));
    b.Frustum({0, 0.12f, 0.6f}, 1.3f, 0.8f, height, 8, kWhite);
    b.Cone({0, 0.12f + height, 0.6f}, 1.0f, 1.0f, 8, kRed);
    Door(b, 0, -0.6f, kBrown);
    const Vector3 hub{0, height - 0.2f, -0.4f};
    b.LyingCylinder(hub, 0.18f, 0.4f, 2, 6, kDark);
    const float blade = 2.0f + 0.2f * static_cast<float>(std::min(s, 2));
    const int blades = 4;
    for (int i = 0; i < blades; ++i) {
        const float a = kPi * 0.5f * static_cast<float>(i) + kPi * 0.25f;
        const Vector3 tip = hub + Vector3(std::cos(a), std::sin(a), 0) * blade;
        // The sail's direction turned by a quarter circle, so all four sails widen towards the
        // same side of rotation.
        const Vector3 side = Vector3(-std::sin(a), std::cos(a), 0) * 0.3f;
        const Vector3 inside = hub + Vector3(0, 0, 0.5f);
        // Each sail is a flat piece 0.25 before the hub's centre, 0.3 wide at the tip and 0.4 *
        // 0.3 = 0.12 at the hub.
        b.Quad(hub + Vector3(0, 0, -0.25f), tip + Vector3(0, 0, -0.25f), tip + side + Vector3(0, 0, -0.25f),
               hub + side * 0.4f + Vector3(0, 0, -0.25f), inside, kWood);
    }
    if (s >= 1) b.Box({0, 1.8f, -0.66f}, {0.5f, 0.5f, 0.08f}, kGlass);
    if (s >= 3) {
        b.Box({2.0f, 0.12f, 1.8f}, {1.5f, 1.0f, 1.4f}, kWood);  // granary
        b.GableRoof({2.0f, 1.12f, 1.8f}, {1.7f, 0.6f, 1.6f}, kRed);
    }
    if (s >= 4) {
        b.LyingCylinder({-2.0f, 0.42f, -1.8f}, 0.3f, 0.6f, 0, 8, kYellow);
        b.Box({-2.0f, 0.12f, 1.8f}, {0.6f, 0.5f, 0.6f}, kWood);
        Pine(b, {2.4f, 0.12f, -2.2f}, 1.8f);
    }
    if (s >= 2) {
        for (int i = 0; i < 3; ++i) Flower(b, {-1.8f + 0.4f * static_cast<float>(i), 0.12f, -2.4f}, kYellow);
    }
}

// The hut stands towards the back with its front at z = 0.1, which leaves the front half of the
// planks for the bollards. The sign at 1.3 clears the door's top at 1.22.
void Wharf(B& b, int s) {
    Plinth(b, kWood);
    b.Box({0, 0.12f, 1.2f}, {3.0f, 1.8f, 2.2f}, kWhite);
    b.HipRoof({0, 1.92f, 1.2f}, {3.4f, 0.9f, 2.6f}, kBlue);
    Door(b, 0, 0.1f, kBlue);
    b.Box({0, 1.3f, 0.08f}, {1.6f, 0.3f, 0.08f}, kYellow);
    if (s >= 1) {
        b.Cylinder({-2.2f, 0.12f, -2.2f}, 0.2f, 0.5f, 6, kDark);  // bollards
        b.Cylinder({2.2f, 0.12f, -2.2f}, 0.2f, 0.5f, 6, kDark);
    }
    if (s >= 2) Flag(b, {2.2f, 0.12f, 2.2f}, 3.0f, kRed);
    if (s >= 3) b.LyingCylinder({-2.3f, 0.5f, 0.6f}, 0.35f, 0.4f, 0, 8, kRed);  // life ring
    if (s >= 4) {
        b.Cylinder({-1.8f, 0.12f, 2.2f}, 0.08f, 3.5f, 4, kWhite);  // mast
        b.Box({-1.8f, 3.0f, 2.2f}, {1.2f, 0.08f, 0.08f}, kWhite);
    }
}

// One row of the building table: the exact name callers ask for and the function that draws it.
struct Entry {
    std::string_view name;
    void (*build)(B&, int);
};

// The names are lookup keys, and their order is the one names() reports. Keep the array size equal
// to the number of rows: a size too large would compile and leave rows with an empty name and a
// null function.
constexpr std::array<Entry, 24> kBuildings{{
    {"TouristWharf", Wharf},
    {"RestaurantShop", Restaurant},
    {"PondLevel", Pond},
    {"Pasture", Pasture},
    {"Orchard", Orchard},
    {"MiscShop", Misc},
    {"MailBankShop", MailBank},
    {"MagicShop", Magic},
    {"Lighthouse", Lighthouse},
    {"IceCreamCart", IceCream},
    {"HypermarketShop", Hypermarket},
    {"Hospital", Hospital},
    {"GardeningShop", Gardening},
    {"FruitCartShop", FruitCart},
    {"Flowerbed", Flowerbed},
    {"FerrisWheel", FerrisWheel},
    {"FashionShop", Fashion},
    {"Farm", Farm},
    {"CoffeeShop", Coffee},
    {"CandyShop", Candy},
    {"BeautyShop", Beauty},
    {"BurgerShop", Burger},
    {"BakeryShop", Bakery},
    {"Windmill", Windmill},
}};

// Derived from kBuildings at compile time, so the listed names are exactly those Build can find.
constexpr std::array<std::string_view, kBuildings.size()> kNames = [] {
    std::array<std::string_view, kBuildings.size()> names{};
    for (std::size_t i = 0; i < kBuildings.size(); ++i) names[i] = kBuildings[i].name;
    return names;
}();

}  // namespace

// The span views a constant static array, so it stays valid for the whole run.
std::span<const std::string_view> BuildingModels::names() {
    return kNames;
}

// The name must match exactly, including case. The stage is clamped, so -1 builds stage 0 and a
// number too high builds the last one. For an unknown name the result is false and the builder is
// not touched.
bool BuildingModels::Build(std::string_view name, int stage, MeshBuilder& builder) {
    for (const Entry& entry : kBuildings) {
        if (entry.name == name) {
            entry.build(builder, std::clamp(stage, 0, kStageCount - 1));
            return true;
        }
    }
    return false;
}

}  // namespace harbour::art
