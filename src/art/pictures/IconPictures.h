#pragma once

#include "art/pictures/Raster.h"

namespace harbour::art {

// The interface's small icons and the game's logo, drawn in the style of the goods icons
// (outlined, lit from the upper left).
class IconPictures {
public:
    static constexpr int kIconSize = 64;
    static constexpr int kLogoSize = 256;

    // A gold coin with a star stamped on its face.
    static Raster Coin();
    // One large cut gem that reads at HUD size.
    static Raster Diamond();
    // A white arrow pointing up on a green disc: an upgrade that the coins cover.
    static Raster Upgrade();
    // A round badge: a lighthouse on a quay over the waves, a sail on the sea, the sun behind.
    static Raster Logo();
};

}  // namespace harbour::art
