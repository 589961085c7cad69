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
// The tutorial's talk-box faces, from 0, and its pointing finger.
std::string TeachFacePath(int face);
std::string TeachFingerPath();
// The coin and diamond icons of the HUD and the dialogs, and the game's logo.
inline constexpr const char* kCoinIconPath = "UI/Icon/Coin";
inline constexpr const char* kDiamondIconPath = "UI/Icon/Diamond";
inline constexpr const char* kLogoPath = "UI/Logo";

// Draws and registers with engine::Resources every picture the interface asks for: the goods
// icon of every goods name of every building, each building's picture, the six diamond heaps,
// the coin and diamond icons and the tutorial's faces and finger. Call once after the configuration loads;
// calling again replaces the pictures.
void RegisterGeneratedSprites(const std::vector<BuildingArt>& buildings);
// Draws and registers the logo, which the boot screen shows before any configuration loads.
void RegisterLogo();

}  // namespace harbour::art
