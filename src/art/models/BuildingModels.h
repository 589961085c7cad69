#pragma once

#include <span>
#include <string_view>

#include "art/models/MeshBuilder.h"

namespace harbour::art {

// The building models, one silhouette per building name (the text of a ShopType), each richer
// at every level stage: a stage adds to the one below it. Models stand on y = 0, centred on
// the origin, inside a 6 x 6 footprint; their fronts face -z.
class BuildingModels {
public:
    static constexpr int kStageCount = 5;

    // Every building name that has a model.
    static std::span<const std::string_view> names();
    // Adds the model of `name` at `stage` (0 to kStageCount - 1; higher stages draw the last
    // one). False when no building has that name.
    static bool Build(std::string_view name, int stage, MeshBuilder& builder);
};

}  // namespace harbour::art
