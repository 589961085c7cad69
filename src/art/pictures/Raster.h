#pragma once

#include <cstdint>
#include <vector>

#include "art/pictures/Drawing.h"
#include "engine/Math.h"

namespace harbour::art {

// An RGBA picture drawn on the CPU: shapes are filled or outlined with anti-aliased edges
// (one pixel wide) and blended over what is there. Pixel (x, y) covers [x, x + 1) × [y, y + 1).
class Raster final : public Drawing {
public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(const Shape& shape, const Paint& paint) override;
    void Stroke(const Shape& shape, float width, const Paint& paint) override;
    // Fills and outlines in one pass.
    void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) override;
    // Fills with an edge that fades over `softness` pixels outside the outline (shadows, glows).
    void FillSoft(const Shape& shape, const Paint& paint, float softness);

    // Straight (not premultiplied) colour of a pixel; transparent outside the picture.
    Color At(int x, int y) const;
    // Rows from the top, 4 bytes a pixel, straight alpha: the layout of engine::Sprite.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    // Over the shape's bounds grown by `margin`, blends `paint` and then `outline` with the two
    // coverages `coverage(distance)` gives; `uniform(lo, hi)` is the paint's coverage at every
    // distance from lo to hi where the outline covers nothing, or -1.
    template <typename Coverage, typename Uniform>
    void Cover(const Shape& shape, float margin, const Paint& paint, Color outline, Coverage coverage,
               Uniform uniform);

    int width_;
    int height_;
    std::vector<engine::Vector4> premultiplied_;
};

}  // namespace harbour::art
