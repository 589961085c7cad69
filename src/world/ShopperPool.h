#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace harbour {

class ShopperController;

// The idle shoppers, kept inactive until a boat or the train lands one, and the template that
// makes a new one when none is idle. Shoppers are recycled, never destroyed during play; a
// reused one keeps its model and fields.
class ShopperPool : public engine::Behaviour {
public:
    // Builds a shopper: an object carrying a ShopperController and its AStarPath.
    engine::ObjectTemplate shopperTemplate;
    // Idle shoppers; the last one is reused first.
    std::vector<ShopperController*> shoppers;

    // An active shopper: the last idle one, or a new one from the template. Throws
    // std::logic_error when the template makes no shopper.
    ShopperController* Creat();
    // Makes the shopper inactive and keeps it for reuse; one already idle is left as it is.
    void Reclaim(ShopperController* shopper);
};

}  // namespace harbour
