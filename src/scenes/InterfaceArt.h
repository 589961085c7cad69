#pragma once

#include <vector>

#include "art/pictures/GeneratedSprites.h"

namespace harbour {

struct GameConfig;

// The buildings as the interface's generated pictures know them, in ShopType order: the
// building's name, its configured id and its goods.
std::vector<art::BuildingArt> InterfaceArt(const GameConfig& config);

}  // namespace harbour
