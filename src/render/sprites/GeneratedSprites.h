#pragma once

#include <string>
#include <string_view>

namespace harbour {
struct GameConfig;
}

namespace harbour::render {

// Resource paths of the interface's generated pictures.
std::string GoodsIconPath(std::string_view shopId, std::string_view goodsName);
std::string BuildingPicturePath(std::string_view shopId);
// `count` from 1 (one gem) to 6 (the largest heap).
std::string DiamondPicturePath(int count);
// The tutorial's talk-box faces, from 0, and its pointing finger.
std::string TeachFacePath(int face);
std::string TeachFingerPath();

// Draws and registers with engine::Resources every picture the interface asks for: the goods
// icon of every goods name of every building, each building's picture, the six diamond
// heaps and the tutorial's faces and finger. Call once after the configuration loads;
// calling again replaces the pictures.
void RegisterGeneratedSprites(const GameConfig& config);

}  // namespace harbour::render
