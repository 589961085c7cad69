/*
 * Releases pooled boats at a steady pace and gives each one what it needs for its trip. Update
 * gathers frame time in `_tick` and calls Create once `speed` seconds are reached, while Start
 * covers the tutorial's single boat. Both end in Release, which fits out the boat before sending
 * it to a berth or straight back.
 */
#include "world/BoatSpawner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "world/BoatController.h"
#include "world/BoatPool.h"
#include "world/GameController.h"
#include "world/TouristWharfController.h"

namespace harbour {

void BoatSpawner::SetSpeed(float boatsPerMinute) {
    _tick = 0.0f;
    // Turns a rate into an interval: 12 boats a minute give 60 / 12 = 5 seconds. The rate must be
    // above zero.
    speed = 60.0f / boatsPerMinute;
}

void BoatSpawner::Start() {
    if (gameController->isNewPlayerTeaching) Create();
}

void BoatSpawner::Update() {
    if (gameController->isNewPlayerTeaching) return;
    if (_tick < speed) {
        _tick += engine::Time::deltaTime();
    } else {
        // Subtracting keeps the overshoot: at 5.02 with a speed of 5, the next interval starts
        // from 0.02, so the pace does not drift.
        _tick -= speed;
        Create();
    }
}

void BoatSpawner::Create() {
    Release(transform()->position());
}

void BoatSpawner::Release(const engine::Vector3& from) {
    if (gameController->boatPool == nullptr) {
        engine::Log::Error("{} releases boats only from the game controller's boat pool",
                           gameObject()->name());
        return;
    }
    BoatController* boat = gameController->boatPool->Create(from);
    boat->gameController = gameController;
    if (gameController->touristWharf != nullptr)
        boat->maxCapacity = gameController->touristWharf->ShoppersPerBoat();
    BridgeController* berth = gameController->GetEmptyBridge(targetWharf);
    // Must come before both branches, since LeaveToTargetBridge may also turn the boat back at
    // once and Back sails to this point.
    boat->SetBackPoint(backPoint->position());
    if (berth != nullptr) {
        boat->LeaveToTargetBridge(berth, true);
    } else {
        boat->Back();
    }
}

}  // namespace harbour
