/*
 * Lends out tourist boats and takes them back: Create empties the idle list from its end before it
 * turns to the template, and Reclaim switches a boat off and appends it to that list.
 */
#include "world/BoatPool.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "world/BoatController.h"

namespace harbour {

BoatController* BoatPool::Create(const engine::Vector3& position) {
    if (boats.empty()) {
        engine::GameObject* object =
            boatTemplate ? scene().Instantiate(boatTemplate, position, engine::Quaternion(1, 0, 0, 0))
                         : nullptr;
        auto* boat = object != nullptr ? object->GetComponent<BoatController>() : nullptr;
        if (boat == nullptr) throw std::logic_error("the boat template makes no BoatController");
        return boat;
    }
    BoatController* boat = boats.back();
    boats.pop_back();
    boat->Reset();
    boat->gameObject()->SetActive(true);
    boat->transform()->SetPosition(position);
    return boat;
}

void BoatPool::Reclaim(BoatController* boat) {
    // An inactive boat is already in the list, and a second entry would let Create give one boat
    // to two callers.
    if (!boat->gameObject()->activeSelf()) return;
    boat->gameObject()->SetActive(false);
    boats.push_back(boat);
}

}  // namespace harbour
