#pragma once

#include "art/pictures/Raster.h"

namespace harbour::art {

// The tutorial's pictures: the harbour master's face in its expressions, and the pointing finger.
class TeachPictures {
public:
    static constexpr int kFaceSize = 256;
    static constexpr int kFingerSize = 128;
    // 0: a friendly smile; 1: delighted, eyes shut with joy and mouth open.
    static constexpr int kFaceCount = 2;

    // Expression `face` (clamped into 0 to kFaceCount - 1).
    static Raster DrawFace(int face);
    // A hand pointing straight down, its fingertip at the middle of the bottom edge.
    static Raster DrawFinger();
};

}  // namespace harbour::art
