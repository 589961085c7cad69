#pragma once

#include "config/TakeOutCoatConfig.h"
#include "engine/Scene.h"
#include "world/BoatSpawner.h"

namespace harbour {

class BridgeController;

// Sends a take-out boat to the first free take-out berth once the payout record's start time
// has passed, then again each time the pause drawn for the last boat's payout type has passed
// since that boat was created.
class TakeOutBoatSpawner : public BoatSpawner {
public:
    // Builds a take-out boat: an object carrying a TakeOutBoat (and its path agent).
    engine::ObjectTemplate boatTemplate;
    // The take-out boats' payout record (VANS), taken at Start.
    const ::harbour::TakeOutCoatConfig* TakeOutCoatConfig = nullptr;
    // Game-clock time of the last boat.
    float _lastCreatTime = 0.0f;
    // Pause after the last boat, drawn by its payout type.
    float _waitingTime = 0.0f;

    TakeOutBoatSpawner() { targetWharf = TargetWharf::TakeOutWharf; }

    void Start() override;
    void Update() override;

private:
    void Create(BridgeController* berth);
};

}  // namespace harbour
