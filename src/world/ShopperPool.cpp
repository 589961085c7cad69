/*
 * Lends out shoppers from a stack of switched-off ones and instantiates the template when the
 * stack is empty; a returned shopper is switched off and pushed back on.
 */
#include "world/ShopperPool.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "world/ShopperController.h"

namespace harbour {

ShopperController* ShopperPool::Creat() {
    if (!shoppers.empty()) {
        ShopperController* shopper = shoppers.back();
        shoppers.pop_back();
        shopper->gameObject()->SetActive(true);
        return shopper;
    }
    engine::GameObject* object = shopperTemplate ? scene().Instantiate(shopperTemplate) : nullptr;
    auto* shopper = object != nullptr ? object->GetComponent<ShopperController>() : nullptr;
    if (shopper == nullptr) throw std::logic_error("the shopper template makes no ShopperController");
    return shopper;
}

void ShopperPool::Reclaim(ShopperController* shopper) {
    // Without this test a second return would list the shopper twice, and Creat would later hand
    // the same one out twice.
    if (!shopper->gameObject()->activeSelf()) return;
    shopper->gameObject()->SetActive(false);
    shoppers.push_back(shopper);
}

}  // namespace harbour
