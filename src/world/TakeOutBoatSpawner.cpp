/*
 * Releases take-out boats one at a time on a timer: Update waits for the payout record, the pause
 * and a free berth, then Create builds the boat, fixes its payout and sends it off.
 */
#include "world/TakeOutBoatSpawner.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "world/GameController.h"
#include "world/TakeOutBoat.h"

namespace harbour {

void TakeOutBoatSpawner::Start() {
    TakeOutCoatConfig = gameController->gameConfig->GetTakeOutCoatConfig(0);
}

void TakeOutBoatSpawner::Update() {
    if (!TakeOutCoatConfig->canAppear()) return;
    // Both times start at 0, so the first boat needs no pause. With no free berth the timer stays
    // expired and the search repeats each frame.
    if (engine::Time::time() > _lastCreatTime + _waitingTime) {
        if (BridgeController* berth = gameController->GetEmptyBridge(targetWharf)) Create(berth);
    }
}

void TakeOutBoatSpawner::Create(BridgeController* berth) {
    _lastCreatTime = engine::Time::time();
    const int32_t type = TakeOutCoatConfig->GetRandomCoatType();
    engine::GameObject* object =
        scene().Instantiate(boatTemplate, transform()->position(), transform()->rotation());
    auto* boat = object->GetComponent<TakeOutBoat>();
    if (boat == nullptr) throw std::logic_error("the take-out boat template builds no TakeOutBoat");
    boat->gameController = gameController;
    boat->SetEarnMoney(TakeOutCoatConfig->GetEarnMoney(type, gameController->GetAllShopProfitMinunte()),
                       type);
    _waitingTime = TakeOutCoatConfig->GetWaitTime(type);
    boat->SetBackPoint(backPoint->position());
    boat->LeaveToTargetBridge(berth, false);
}

}  // namespace harbour
