#pragma once

#include <span>
#include <string_view>

#include "art/pictures/Raster.h"

namespace harbour::art {

// Pictures of the buildings for the build list: each building on its lot, drawn from above
// at an angle, with its own silhouette and colours. Keyed by building name (the text of a
// ShopType value).
class BuildingPictures {
public:
    static constexpr int kSize = 128;

    // Every building name that has a picture.
    static std::span<const std::string_view> names();
    // The kSize x kSize picture of a building; a plain house on a lot for an unknown name.
    static Raster Draw(std::string_view buildingName);
};

}  // namespace harbour::art
