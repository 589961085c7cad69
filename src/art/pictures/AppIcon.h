#pragma once

#include "art/pictures/Raster.h"

namespace harbour::art {

// The game's icon: a sailing boat before a lighthouse on a blue tile, drawn at any size (the
// desktop's icon files and the window's icon).
class AppIcon {
public:
    // A `size` x `size` picture (size clamped to 8 to 1024).
    static Raster Draw(int size);
};

}  // namespace harbour::art
