#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harbour::art {

// What the interface shows of one building: the name its picture is drawn from, the id that
// keys its pictures' paths, and the names of its goods.
struct BuildingArt {
    std::string name;
    std::string id;
    std::vector<std::string> goods;
};

// Resource paths of the interface's generated pictures.
std::string GoodsIconPath(std::string_view shopId, std::string_view goodsName);
std::string BuildingPicturePath(std::string_view shopId);
// `count` from 1 (one gem) to 6 (the largest heap).
std::string DiamondPicturePath(int count);

// Draws and registers with engine::Resources every picture the interface asks for: the goods
// icon of every goods name of every building, each building's picture and the six diamond
// heaps. Call once after the configuration loads; calling again replaces the pictures.
void RegisterGeneratedSprites(const std::vector<BuildingArt>& buildings);

}  // namespace harbour::art
