#pragma once

#include <string>

#include "art/pictures/Drawing.h"

namespace harbour::art {

// A drawing written as an SVG image of `width` x `height` pixels, one element a shape, gradients
// and clips defined where they are used.
class SvgDrawing final : public Drawing {
public:
    SvgDrawing(int width, int height);

    void Fill(const Shape& shape, const Paint& paint) override;
    void Stroke(const Shape& shape, float width, const Paint& paint) override;
    void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) override;

    // The whole document.
    std::string Text() const;

private:
    // One shape, filled with `fill` and outlined with `outline` where given.
    void Element(const Shape& shape, const Paint* fill, const Paint* outline, float width);
    // A colour attribute pair ("fill=... fill-opacity=..."), or a gradient defined here.
    std::string PaintAttributes(const char* what, const Paint& paint);

    int width_;
    int height_;
    int nextId_ = 0;
    std::string body_;
};

}  // namespace harbour::art
