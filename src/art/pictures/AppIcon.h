#pragma once

#include <string>

#include "art/pictures/Drawing.h"
#include "art/pictures/Raster.h"

namespace harbour::art {

// The game's icon: a sailing boat before a lighthouse on a blue tile, drawn at any size (the
// desktop's icon files and the window's icon).
class AppIcon {
public:
    // A `size` x `size` picture (size clamped to 8 to 1024).
    static Raster Draw(int size);
    // The same picture as a scalable SVG image of nominal size `size`.
    static std::string Svg(int size);
    // Draws the icon on `drawing`, `size` pixels wide and high.
    static void DrawOn(Drawing& drawing, int size);
};

}  // namespace harbour::art
