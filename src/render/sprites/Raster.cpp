/*
 * Paints shapes with smooth edges into a float buffer whose colours are already multiplied by
 * their alpha. Fills, strokes and soft fills all go through Cover and differ only in how they turn
 * a distance from the outline into coverage. Each call blends over what earlier calls left, so the
 * order of calls is the order of layers. Reading back divides the alpha out again.
 */
#include "render/sprites/Raster.h"

#include <algorithm>
#include <cmath>

namespace harbour::render {

// A negative size becomes 0, which gives an empty raster that drawing passes over.
Raster::Raster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), engine::Vector4(0.0f)) {}

// `margin` must reach as far outside the shape as `coverage` stays above zero, or the edge is cut
// off at the box.
template <typename Coverage>
void Raster::Cover(const Shape& shape, float margin, const Paint& paint, Coverage coverage) {
    const Vector2 lo = shape.boundsMin() - margin;
    const Vector2 hi = shape.boundsMax() + margin;
    // Clipped to the raster, so a shape wholly outside it leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(hi.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(hi.y)));
    const bool solid = paint.kind == Paint::Kind::Solid;
    const Color fixed = paint.from;
    for (int y = y0; y < y1; ++y) {
        engine::Vector4* row = premultiplied_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = x0; x < x1; ++x) {
            // Distance and paint are sampled at the pixel's centre.
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float cover = coverage(shape.Distance(p));
            if (cover <= 0.0f) continue;
            const Color c = solid ? fixed : paint.At(p);
            const float a = c.a * cover;
            engine::Vector4& dst = row[x];
            // Source-over on premultiplied colours: opaque red at half cover over opaque white
            // gives 0.5 * red + 0.5 * white = (1, 0.5, 0.5, 1).
            dst = engine::Vector4(engine::Vector3(c) * a, a) + dst * (1.0f - a);
        }
    }
}

void Raster::Fill(const Shape& shape, const Paint& paint) {
    // Full from half a pixel inside, 0.5 on the outline, nothing from half a pixel outside.
    Cover(shape, 1.0f, paint, [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); });
}

void Raster::Stroke(const Shape& shape, float width, const Paint& paint) {
    const float half = std::max(width, 0.0f) * 0.5f;
    // The line straddles the outline: at width 2 cover is full up to 0.5 away, half at 1 and gone
    // at 1.5.
    Cover(shape, half + 1.0f, paint, [half](float d) { return std::clamp(half + 0.5f - std::fabs(d), 0.0f, 1.0f); });
}

void Raster::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
    // The fill comes first, so that the inner half of the outline lies over it.
    Fill(shape, paint);
    Stroke(shape, width, outline);
}

void Raster::FillSoft(const Shape& shape, const Paint& paint, float softness) {
    // At least one pixel, which also keeps the division below from meeting zero. With softness 4,
    // a point 1 outside gets 0.75.
    const float soft = std::max(softness, 1.0f);
    Cover(shape, soft, paint, [soft](float d) { return std::clamp(1.0f - d / soft, 0.0f, 1.0f); });
}

Color Raster::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0.0f);
    const engine::Vector4& p =
        premultiplied_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // A pixel with no alpha has no colour to recover, and dividing would give NaN.
    return p.a > 0.0f ? Color(engine::Vector3(p) / p.a, p.a) : Color(0.0f);
}

std::vector<std::uint8_t> Raster::ToRgba8() const {
    std::vector<std::uint8_t> bytes(premultiplied_.size() * 4);
    // Rounds to the nearest step: 0.5 becomes 127.5, then 128.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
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

}  // namespace harbour::render
