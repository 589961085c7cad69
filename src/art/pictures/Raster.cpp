/*
 * Draws shapes by their signed distance, negative inside, into a buffer of premultiplied colours.
 * The public drawing calls differ only in two small functions handed to Cover: one turns a
 * distance into coverage, the other says whether a whole range of distances shares one coverage.
 * Cover walks the tiles under the shape and blends what they yield over the pixels already there,
 * so results depend on call order. Reading back divides the alpha out again.
 */
#include "art/pictures/Raster.h"

#include <algorithm>
#include <cmath>

namespace harbour::art {

// Negative sizes become an empty raster. The buffer is sized from width_ and height_, so the class
// must declare those two before it.
Raster::Raster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                     engine::Vector4(0.0f)) {}

namespace {

// Pixels are visited in square tiles, split in four while they hold part of the outline; a tile
// whose centre lies far enough from the outline is wholly inside or wholly outside and is filled
// or skipped without testing each pixel. The slack allows for distances that are close to but
// not exactly the true ones (the ellipse's few iterations, a clipped shape's outside).
constexpr int kTile = 16;
constexpr int kSmallest = 2;
constexpr float kSlack = 1.5f;

}  // namespace

// The coverage function returns the paint's share in x and the outline's in y. The uniform
// function must return 0 to skip a tile, a positive coverage to fill it with paint alone, or a
// negative value to split it, and must agree with the coverage function.
template <typename Coverage, typename Uniform>
void Raster::Cover(const Shape& shape, float margin, const Paint& paint, Color outline, Coverage coverage,
                   Uniform uniform) {
    const Vector2 lo = shape.boundsMin() - margin;
    const Vector2 hi = shape.boundsMax() + margin;
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(hi.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(hi.y)));
    const bool solid = paint.kind == Paint::Kind::Solid;

    // Source-over on premultiplied values: opaque white at half cover on an empty pixel stores 0.5
    // in all four channels.
    const auto over = [](engine::Vector4& dst, Color c, float cover) {
        const float a = c.a * cover;
        dst = engine::Vector4(engine::Vector3(c) * a, a) + dst * (1.0f - a);
    };
    const auto pixel = [&](int x, int y) -> engine::Vector4& {
        return premultiplied_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(x)];
    };
    const auto colour = [&](int x, int y) {
        return solid ? paint.from
                     : paint.At(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    };
    const auto tile = [&](auto& self, int tx0, int ty0, int tx1, int ty1) -> void {
        if (tx1 - tx0 <= kSmallest && ty1 - ty0 <= kSmallest) {
            for (int y = ty0; y < ty1; ++y) {
                for (int x = tx0; x < tx1; ++x) {
                    const Vector2 cover = coverage(
                        shape.Distance(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
                    // The paint goes first so that the outline lies on top where both cover a
                    // pixel.
                    if (cover.x > 0.0f) over(pixel(x, y), colour(x, y), cover.x);
                    if (cover.y > 0.0f) over(pixel(x, y), outline, cover.y);
                }
            }
            return;
        }
        const Vector2 size(static_cast<float>(tx1 - tx0), static_cast<float>(ty1 - ty0));
        const Vector2 centre = Vector2(static_cast<float>(tx0), static_cast<float>(ty0)) + size * 0.5f;
        // A distance changes by no more than the way moved, so half the diagonal bounds the tile.
        // For a full tile that is 11.3, or 17 with slack: a centre at -18 gives a range up to -1,
        // which a plain fill treats as wholly inside.
        const float reach = glm::length(size) * 0.5f * kSlack;
        const float d = shape.Distance(centre);
        const float fixed = uniform(d - reach, d + reach);
        if (fixed == 0.0f) return;
        if (fixed > 0.0f) {
            for (int y = ty0; y < ty1; ++y) {
                for (int x = tx0; x < tx1; ++x) over(pixel(x, y), colour(x, y), fixed);
            }
            return;
        }
        // Rounding up keeps the first part non-empty, so splitting ends. A side from 5 to 6 gives
        // 6, and the empty second part is skipped below.
        const int mx = (tx0 + tx1 + 1) / 2;
        const int my = (ty0 + ty1 + 1) / 2;
        self(self, tx0, ty0, mx, my);
        if (mx < tx1) self(self, mx, ty0, tx1, my);
        if (my < ty1) self(self, tx0, my, mx, ty1);
        if (mx < tx1 && my < ty1) self(self, mx, my, tx1, ty1);
    };
    // Tiles do not overlap, so a pixel is blended in one tile only; twice would make translucent
    // paint too strong.
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile)
            tile(tile, tx, ty, std::min(tx + kTile, x1), std::min(ty + kTile, y1));
    }
}

// Each kind of coverage gives the coverage of the paint and of the outline at a distance, and
// the test of a distance range [lo, hi]: the paint's coverage shared by every distance in it
// (with no outline), or -1 when it varies.
namespace {

// A one-pixel ramp centred on the outline: 1 at -0.5, 0.5 on the outline, 0 at 0.5.
float FillCoverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}
// With half = 1, coverage is full up to 0.5 from the outline, 0.5 at 1 and gone at 1.5.
float BandCoverage(float d, float half) {
    return std::clamp(half + 0.5f - std::fabs(d), 0.0f, 1.0f);
}

}  // namespace

void Raster::Fill(const Shape& shape, const Paint& paint) {
    Cover(
        shape, 1.0f, paint, Color(0.0f), [](float d) { return Vector2(FillCoverage(d), 0.0f); },
        [](float lo, float hi) { return lo >= 0.5f    ? 0.0f
                                        : hi <= -0.5f ? 1.0f
                                                      : -1.0f; });
}

void Raster::Stroke(const Shape& shape, float width, const Paint& paint) {
    const float half = std::max(width, 0.0f) * 0.5f;
    Cover(
        shape, half + 1.0f, paint, Color(0.0f),
        [half](float d) { return Vector2(BandCoverage(d, half), 0.0f); },
        [half](float lo, float hi) {
            // The deep inside is as empty as the outside, so both are skipped.
            if (lo >= half + 0.5f || hi <= -half - 0.5f) return 0.0f;
            // Full cover needs the whole range within the band; for a width of 6 that is -2.5 to
            // 2.5. Widths below 1 never qualify and go pixel by pixel.
            return lo >= 0.5f - half && hi <= half - 0.5f ? 1.0f : -1.0f;
        });
}

// Equals a Fill followed by a Stroke of the same shape, in one pass. The outline straddles the
// edge, half its width on either side.
void Raster::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
    const float half = std::max(width, 0.0f) * 0.5f;
    Cover(
        shape, half + 1.0f, paint, outline,
        [half](float d) { return Vector2(FillCoverage(d), BandCoverage(d, half)); },
        [half](float lo, float hi) { return lo >= half + 0.5f    ? 0.0f
                                            : hi <= -half - 0.5f ? 1.0f
                                                                 : -1.0f; });
}

// Fades outwards only: full up to the edge, then falling to 0 at the softness, so with 8 a point 2
// px outside gets 0.75. The minimum of 1 keeps the division valid.
void Raster::FillSoft(const Shape& shape, const Paint& paint, float softness) {
    const float soft = std::max(softness, 1.0f);
    Cover(
        shape, soft, paint, Color(0.0f),
        [soft](float d) { return Vector2(std::clamp(1.0f - d / soft, 0.0f, 1.0f), 0.0f); },
        [soft](float lo, float hi) { return lo >= soft   ? 0.0f
                                            : hi <= 0.0f ? 1.0f
                                                         : -1.0f; });
}

Color Raster::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0.0f);
    const engine::Vector4& p = premultiplied_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                              static_cast<std::size_t>(x)];
    // Returns straight colour; an empty pixel has no colour to recover and must not be divided by
    // zero.
    return p.a > 0.0f ? Color(engine::Vector3(p) / p.a, p.a) : Color(0.0f);
}

std::vector<std::uint8_t> Raster::ToRgba8() const {
    std::vector<std::uint8_t> bytes(premultiplied_.size() * 4);
    const auto byte = [](float v) {
        // Adding 0.5 rounds to the nearest value, as the cast alone would cut down: 0.5 becomes
        // 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (std::size_t i = 0; i < premultiplied_.size(); ++i) {
        const engine::Vector4& p = premultiplied_[i];
        const engine::Vector3 rgb = p.a > 0.0f ? engine::Vector3(p) / p.a : engine::Vector3(0.0f);
        bytes[i * 4 + 0] = byte(rgb.r);
        bytes[i * 4 + 1] = byte(rgb.g);
        bytes[i * 4 + 2] = byte(rgb.b);
        bytes[i * 4 + 3] = byte(p.a);
    }
    return bytes;
}

}  // namespace harbour::art
