/*
 * Start warms the town up directly only when the tutorial flag is off, and each
 * ExitNewPlayerTeachEvent warms it up again. A pass frees the held boats first, then turns to the
 * first and last spawners.
 */
#include "scenes/TownWarmUp.h"

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "world/BoatController.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/TouristWharfController.h"

namespace harbour {

void TownWarmUp::Start() {
    if (!gameController->isNewPlayerTeaching) WarmUp();
    Listen(gameController->ExitNewPlayerTeachEvent, [this] { WarmUp(); });
}

void TownWarmUp::ReleaseHeldBoats() {
    scene().ForEach<BoatController>([](BoatController& boat) {
        if (boat.isTrain || boat.isCanBack) return;
        // While this flag stays set, later passes skip the boat, so they start no second shopper
        // coroutine on it.
        boat.isCanBack = true;
        boat.RelifeSpeed();
        if (boat.canPickUp() && boat.shopperList.empty()) boat.StartCoroutine(boat.CreateShopper());
    });
}

void TownWarmUp::WarmUp() {
    ReleaseHeldBoats();
    if (gameController->touristWharf == nullptr) return;
    const auto& spawners = gameController->touristWharf->boatSpawners;
    if (spawners.empty()) return;
    if (const BridgeController* berth = gameController->GetEmptyBridge(TargetWharf::TouristWharf))
        spawners.front()->Release(berth->parkPoint());
    // With a single spawner, front and back are the same object, and it is asked twice.
    spawners.back()->Release(spawners.back()->transform()->position());
}

}  // namespace harbour
