#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/ShopType.h"
#include "core/ShopStatus.h"
#include "support/TownTest.h"
#include "ui/Dialog.h"

namespace harbour {

class AudioManage;
class BoatPool;
class BoatSpawner;
class BridgeController;
class CameraMove;
class RewardEffectController;
class ShopController;
class ShopperPool;
class TakeOutWharf;
class TaskManager;
class TouristWharfController;
class TrainController;

namespace test {

// A small town without navigation, so nothing moves on its own: the controller and everything
// it talks to, three shops at the origin (added in the order MiscShop, RestaurantShop,
// BakeryShop; base costs 50, 10, 50) with as many salesman slots as their records can hire, a
// tourist wharf with three berths and one spawner, a take-out wharf with two berths, the train
// and its station, and the shopper and boat pools. Change `config` and `status` before
// StartTown().
class TownFixture : public TownTest {
protected:
    TownFixture();
    ~TownFixture() override;

    // Starts the town, then also records the controller's dialog events.
    void StartTown();

    const ShopStatus& Stored(ShopType type) const;
    std::string savePath() const;
    bool Saved() const;

    TaskManager* taskManager = nullptr;
    AudioManage* audio = nullptr;
    CameraMove* camera = nullptr;
    TouristWharfController* wharf = nullptr;
    BoatSpawner* touristSpawner = nullptr;
    TakeOutWharf* takeOut = nullptr;
    BoatSpawner* takeOutSpawner = nullptr;
    TrainController* train = nullptr;
    ShopperPool* shopperPool = nullptr;
    BoatPool* boatPool = nullptr;
    RewardEffectController* uiEffect = nullptr;
    RewardEffectController* worldEffect = nullptr;
    std::vector<BridgeController*> berths;
    std::vector<BridgeController*> bridges;
    std::map<ShopType, ShopController*> shops;

    std::vector<std::pair<Dialog, int>> opened;
    std::vector<Dialog> closed;

private:
    void BuildTown(engine::Scene& built) override;
};

}  // namespace test
}  // namespace harbour
