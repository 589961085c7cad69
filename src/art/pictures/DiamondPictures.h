#pragma once

#include "art/pictures/Raster.h"

namespace harbour::art {

// Pictures of diamond gains: heaps of gems that grow from one gem (picture 1) to a large,
// glowing pile (picture kCount).
class DiamondPictures {
public:
    static constexpr int kSize = 128;
    static constexpr int kCount = 6;

    // The kSize x kSize picture `number` (1 to kCount; clamped into that range).
    static Raster Draw(int number);
    // One cut gem `width` pixels wide centred on `at`: a crown of three facets over a pavilion
    // of three, lit from the upper left.
    static void Gem(Raster& raster, engine::Vector2 at, float width, engine::Color color);
};

}  // namespace harbour::art
