#pragma once

#include <vector>

#include "engine/Math.h"
#include "support/TownTest.h"

namespace harbour {

class BoatPool;
class BoatSpawner;
class BridgeController;
class RewardEffectController;
class ShopController;
class ShopperPool;
class TakeOutBoat;
class TakeOutBoatSpawner;
class TouristWharfController;
class TrainController;

namespace test {

// A small harbour: land (graph 0) for z in [0, 40], water on the four lanes (graphs 1 to 4) for
// z in [-80, 0]. The tourist wharf has `berthCount` berths on the shore line z = 0, 10 apart
// from x = -20, each mooring 6 out in the water with a landing area 4 x 2 on land, and
// `spawnerCount` spawners at z = -60 with return points at z = -70. The take-out wharf has two
// berths at x = 40 and 46 and its spawner at (45, 0, -60). The train runs along x at z = 30 (in
// at -50, stop at 0, out at 50) with its station's landing area 6 x 2 at z = 25. One shop,
// RestaurantShop, stands at (0, 0, 35) with one salesman slot and is open. Boats come from the
// BoatPool and sail at 10 a second. Shoppers want `shoppingCount` shops, none by default, so
// that they turn back as soon as they land and board again. Change `config` and `status` (the
// wharf is open with level 2, so two berths, at advertising level 0: 6 boats a minute) before
// StartTown().
class BoatFixture : public TownTest {
protected:
    BoatFixture();

    // Starts the town afresh, also forgetting the tutorial's boats.
    void StartTown();

    // Every boat object made so far (pooled ones included), in creation order.
    std::vector<BoatController*> Boats() const;
    // The tourist boats away from the pool.
    std::vector<BoatController*> Active() const;
    std::vector<TakeOutBoat*> TakeOutBoats() const;
    // Whether the point lies in the berth's landing area (heights ignored).
    static bool OnLanding(const BridgeController* berth, const engine::Vector3& point);
    // Makes the one shop stop (or start) taking shoppers, as a full queue does.
    void ShopTakesShoppers(bool open);
    // Keeps the boat's landed shoppers ashore (they stop trying to board), or lets them go.
    static void HoldAshore(const BoatController* boat, bool hold = true);

    int berthCount = 3;
    int spawnerCount = 1;
    int shoppingCount = 0;
    // The tutorial runs from the first frame; boats handed to it are kept in firstBoats.
    bool tutorial = false;
    std::vector<BoatController*> firstBoats;

    TouristWharfController* wharf = nullptr;
    std::vector<BridgeController*> berths;
    std::vector<BoatSpawner*> spawners;
    std::vector<BridgeController*> bridges;
    TakeOutBoatSpawner* takeOutSpawner = nullptr;
    TrainController* train = nullptr;
    BridgeController* station = nullptr;
    BoatPool* boatPool = nullptr;
    ShopperPool* shopperPool = nullptr;
    ShopController* shop = nullptr;
    RewardEffectController* worldEffect = nullptr;

private:
    void BuildTown(engine::Scene& built) override;
};

}  // namespace test
}  // namespace harbour
