/*
 * Turns two stored levels into a working wharf: the wharf level decides how many berths take
 * boats, the advertising level how many boats arrive per minute. InitData has to run first,
 * because it fetches the record from which both helpers at the bottom compute. Later steps raise
 * one level and recompute only what depends on it. The open berths are the first berthCount
 * entries of the list.
 */
#include "world/TouristWharfController.h"

#include <algorithm>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavWorld.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"

namespace harbour {

void TouristWharfController::InitData(const ShopStatus& status) {
    shopCionfig = gameController->gameConfig->GetShopConfig(ShopType::TouristWharf);
    if (status.isOpen) {
        level = status.saleManCount;
    } else {
        // The first status keeps the advertising level it came with and puts the initial wharf
        // level in saleManCount, where the next InitData reads it back.
        gameController->SetShopStatus(shopType, ShopStatus{status.level, true, shopCionfig->initLevel(),
                                                           shopCionfig->initSalaryLevel()});
        level = shopCionfig->initLevel();
    }
    advertisingLevel = status.level;
    SetShipStreamSpeed();
    SetBerthCount();
    for (size_t i = 0; i < berths.size(); ++i) {
        const bool open = static_cast<int32_t>(i) < berthCount;
        if (open) {
            berths[i]->Empty();
        } else {
            berths[i]->Close();
        }
        berths[i]->gameObject()->SetActive(open);
    }
    for (BoatSpawner* spawner : boatSpawners) {
        spawner->gameController = gameController;
        spawner->gameObject()->SetActive(true);
    }
}

void TouristWharfController::UpdateLevel() {
    ++level;
    SetBerthCount();
    if (berthCount > 0) {
        BridgeController* berth = berths[static_cast<size_t>(berthCount - 1)];
        berth->gameObject()->SetActive(true);
        // A level that adds no berth leaves the last open one as it is: its boat keeps it.
        if (berth->_state == BridgeController::BridgeState::Close) berth->Empty();
    }
    // Scanned after the berth is active, so that the graphs can take it in; a scene without a
    // NavWorld skips this.
    if (engine::NavWorld* navigation = engine::NavWorld::Find(scene())) navigation->Rescan();
}

void TouristWharfController::UpadvertisingLevel() {
    ++advertisingLevel;
    SetShipStreamSpeed();
}

int32_t TouristWharfController::GetOccupyBridgeCount() const {
    int32_t occupied = 0;
    for (int32_t i = 0; i < berthCount; ++i) {
        if (!berths[static_cast<size_t>(i)]->canPark()) ++occupied;
    }
    return occupied;
}

int32_t TouristWharfController::ShoppersPerBoat() const {
    if (shoppersPerBoat.empty()) return 0;
    // Level 3 with the default list {5} gives index 2, capped to 0, so 5 shoppers; level 0 counts
    // as level 1.
    const auto index = static_cast<size_t>(std::max(level, 1) - 1);
    return shoppersPerBoat[std::min(index, shoppersPerBoat.size() - 1)];
}

void TouristWharfController::OnPointerClick() {
    gameController->BuildingTapped.Invoke(shopType);
}

void TouristWharfController::SetShipStreamSpeed() {
    shipStreamSpeed = shopCionfig->WharfGetShipStreamSpeed(advertisingLevel);
    const auto spawnerCount = static_cast<float>(boatSpawners.size());
    // A stream of 6 boats per minute over 2 spawners sets each to 3.
    for (BoatSpawner* spawner : boatSpawners) spawner->SetSpeed(shipStreamSpeed / spawnerCount);
}

void TouristWharfController::SetBerthCount() {
    berthCount = shopCionfig->WharfGetBerthCount(level);
    // The cap keeps berthCount within the list, since the methods above use it to index berths.
    if (berthCount > static_cast<int32_t>(berths.size())) {
        engine::Log::Info("the wharf level opens {} berths, the wharf has {}", berthCount, berths.size());
        berthCount = static_cast<int32_t>(berths.size());
    }
}

}  // namespace harbour
