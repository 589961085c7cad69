#pragma once

#include <vector>

#include "config/ShopType.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GameController;

// One row of the build list: a shop's picture, name and description, and one of four looks:
// built, buildable (the build button with the cost), requirement met but coins short (the
// inactive look with the cost), requirement not met (the inactive look, name and requirement
// text in red).
class BuildListItem : public engine::Behaviour {
public:
    // Colour of the name and description while the requirement is met.
    static constexpr engine::Color kNormalColor{69.0f / 255.0f, 79.0f / 255.0f, 131.0f / 255.0f, 1.0f};
    // A row whose requirement is not met: the requirement in a quiet brick red, the name muted
    // and the picture faded, so that a page of locked rows stays calm and readable.
    static constexpr engine::Color kMissingColor{0.62f, 0.25f, 0.19f, 1.0f};
    static constexpr engine::Color kLockedNameColor{0.34f, 0.38f, 0.47f, 1.0f};
    static constexpr engine::Color kLockedPictureColor{1.0f, 1.0f, 1.0f, 0.55f};

    engine::GameObject* isBuilded = nullptr;
    engine::Button* build = nullptr;
    engine::GameObject* noBuild = nullptr;
    engine::Text* shopName = nullptr;
    // Every text that shows the build cost.
    std::vector<engine::Text*> buildCosts;
    engine::Text* buildDescribe = nullptr;
    engine::Image* shopImg = nullptr;
    ShopType shopType = ShopType::RestaurantShop;
    GameController* gameController = nullptr;

    void SetData(ShopType type);
    // The build button's action.
    void OnClickBuild();
};

}  // namespace harbour
