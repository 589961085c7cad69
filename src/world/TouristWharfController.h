#pragma once

#include <cstdint>
#include <vector>

#include "config/Shop.h"
#include "config/ShopType.h"
#include "core/ShopStatus.h"
#include "engine/Behaviour.h"

namespace harbour {

class BoatSpawner;
class BridgeController;
class GameController;

// The tourist wharf: its level opens berths, its advertising level sets the stream of boats
// that its spawners share. Its stored status keeps the advertising level in `level` and the
// wharf level in `saleManCount`.
class TouristWharfController : public engine::Behaviour {
public:
    GameController* gameController = nullptr;
    // Every berth, in opening order.
    std::vector<BridgeController*> berths;
    // Inactive until the wharf starts them.
    std::vector<BoatSpawner*> boatSpawners;
    ShopType shopType = ShopType::TouristWharf;
    const Shop* shopCionfig = nullptr;
    int32_t berthCount = 0;
    int32_t level = 0;
    int32_t advertisingLevel = 0;
    // Boats per minute for the whole wharf.
    float shipStreamSpeed = 0.0f;
    // Shoppers each boat lands, by wharf level from level 1; the last entry holds above.
    std::vector<int32_t> shoppersPerBoat{5};

    // Sets the wharf up from its stored status; a wharf never set up stores its first status.
    void InitData(const ShopStatus& status);
    // One more wharf level: its next berth opens and the navigation graphs are scanned again.
    void UpdateLevel();
    // One more advertising level: a faster stream of boats.
    void UpadvertisingLevel();
    // How many open berths hold or expect a boat.
    int32_t GetOccupyBridgeCount() const;
    // The shoppers a boat released now lands at the wharf's level.
    int32_t ShoppersPerBoat() const;

    // Tells the controller that the player tapped the wharf.
    void OnPointerClick() override;

private:
    void SetShipStreamSpeed();
    void SetBerthCount();
};

}  // namespace harbour
