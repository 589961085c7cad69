#pragma once

#include "art/pictures/Paint.h"
#include "art/pictures/Shape.h"

namespace harbour::art {

// What a picture is drawn on: pixels (Raster) or a vector image (SvgDrawing), so that one
// drawing serves both. Coordinates are pixels with y growing downward.
class Drawing {
public:
    virtual ~Drawing() = default;

    virtual void Fill(const Shape& shape, const Paint& paint) = 0;
    // A band of `width` pixels centred on the outline.
    virtual void Stroke(const Shape& shape, float width, const Paint& paint) = 0;
    // Fills, then outlines in `outline`: the look of most pieces of the pictures.
    virtual void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) = 0;
};

}  // namespace harbour::art
