#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

class BridgeController;
class GameController;
class ShopperController;

// A boat that brings shoppers to a berth and takes them back; the base of the take-out boat
// and of the train.
class BoatController : public engine::Behaviour {
public:
    enum class BoatState : int32_t { Queue = 0, GoParkPoint = 1, Parking = 2, Back = 3 };

    GameController* gameController = nullptr;
    // Shoppers landed per visit.
    int32_t maxCapacity = 5;
    BoatState _boatState = BoatState::Queue;
    // Landed and not yet boarded again.
    std::vector<ShopperController*> shopperList;
    // Where the boat sails when it leaves.
    engine::Vector3 backPoint{0.0f};
    bool isTrain = false;
    engine::GameObject* waveEffects = nullptr;
    engine::GameObject* parkEffect = nullptr;
    BridgeController* targetBridge = nullptr;
    // The boat may leave by itself once empty.
    bool isCanBack = true;

    // Moored: returning shoppers may board.
    bool canPickUp() const { return _boatState == BoatState::Parking; }

    // As taken from the pool: no berth, not yet sent, nobody ashore.
    void Reset();
    void SetBackPoint(const engine::Vector3& position) { backPoint = position; }
};

}  // namespace harbour
