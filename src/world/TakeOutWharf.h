#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace harbour {

class BoatSpawner;
class BridgeController;
class GameController;

// The small wharf where take-out boats moor until the player collects them.
class TakeOutWharf : public engine::Behaviour {
public:
    std::vector<BridgeController*> bridges;
    // The take-out spawner (a TakeOutBoatSpawner in the town).
    BoatSpawner* takeOutBoatSpawner = nullptr;

    // Switches the spawner on, then hands it the game controller.
    void Open(GameController* gameController);
};

}  // namespace harbour
