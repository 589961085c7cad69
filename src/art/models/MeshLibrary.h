#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "art/models/Mesh.h"

namespace harbour::art {

// The town's models by mesh name, generated on first request:
//   "ground", "street", "lot", "water" (1 x 1 tiles, top at y = 0, scaled by the scene),
//   "ground/wedge" (the right-angled half of a ground tile), "beach" (a sloping strip of shore
//   one unit long), "beach/corner" (the shore round a corner), "quay" (a stone wall),
//   "junction" and "junction/wedge" (the paving where streets cross),
//   "pier", "berth", "track" (1 x 1 pieces), "station", "tree", "boat", "takeout_boat",
//   "train", "balloon", "shopper" and "shopper/<n>" (colour variants, any n), "shopper/<n>/far"
//   (the variant coarser, for when it is small on screen),
//   "marker" or "marker/canBuild" and "marker/cannotBuild" (the sign over an unbuilt lot),
//   "building/<name>/<stage>" (see BuildingModels).
// Any other name gets a neutral box, and a log line the first time it is asked for.
class MeshLibrary {
public:
    static constexpr int kShopperVariants = 8;
    // How far the beach reaches out from the coast, and how far it falls on the way.
    static constexpr float kBeachWidth = 6.0f;
    static constexpr float kBeachDrop = 0.7f;
    // The height of the pier's deck.
    static constexpr float kPierDeckTop = 0.55f;
    // The ending of a shopper's coarse model's name, and the finest detail that model leaves
    // out (the gap between the legs, in the shopper's units): narrower than a pixel, it is lost.
    static constexpr std::string_view kCoarse = "/far";
    static constexpr float kShopperLegGap = 0.06f;

    const Mesh& Get(std::string_view name);

private:
    std::deque<Mesh> storage_;
    std::unordered_map<std::string, const Mesh*> byName_;
    const Mesh* fallback_ = nullptr;
};

}  // namespace harbour::art
