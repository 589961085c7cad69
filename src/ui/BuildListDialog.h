#pragma once

#include <vector>

#include "config/ShopType.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace harbour {

class BuildListItem;
class GameController;
class ShopController;

// The list of every shop of the town, one row each, from which the shops not yet built are
// built. The rows are made from the template on the first showing, one per shop of the game
// controller's list, and refilled on every showing; the list does not follow the coins while
// it is shown.
class BuildListDialog : public engine::Behaviour {
public:
    // The container of the rows; the template is not among them.
    engine::Transform* buildList = nullptr;
    // Builds one row under the given parent and returns its root, which carries the
    // BuildListItem.
    engine::ObjectTemplate buildListItem;
    GameController* gameController = nullptr;
    std::vector<ShopController*> shops;
    bool isAlreadyInit = false;
    // The shop whose row the list scrolls to when it is next shown; TouristWharf (0, never a
    // row) leaves the list where it was.
    ShopType showShop = ShopType::TouristWharf;

    void Close();

    void OnEnable() override;

private:
    void ScrollToShop();
};

}  // namespace harbour
