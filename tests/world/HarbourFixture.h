#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/ShopType.h"
#include "engine/Math.h"
#include "support/TownTest.h"

namespace harbour {

class BoatController;
class SalesmanController;
class ShopController;
class ShopperPool;

namespace test {

// A small harbour: a flat walkway 100 x 100 around the origin (graph 0), the game controller
// with what it needs, a shopper pool, a moored boat, and the shops of `lots`. Each shop stands
// on the line z = 10 facing -z: enter point 4 in front of it, its salesmen side by side 5 in
// front, each with a window and `spots` queue spots 2 apart in a row toward -z from 4 in front
// of the window, a progress bar and a floating amount. Change `config`, `status` and `lots`
// before StartTown(); the shops' records use 1 s a sale at salary level 0.
class HarbourFixture : public TownTest {
protected:
    struct Lot {
        ShopType type;
        float x;
        // Salesman slots, and queue spots of each.
        int slots = 2;
        int spots = 3;
        bool isEnter = false;
    };

    // Where shoppers land.
    static constexpr engine::Vector3 kLanding{0.0f, 0.0f, -20.0f};

    HarbourFixture();

    // A shopper from the pool placed at `at` and landed from the boat.
    ShopperController* Land(const engine::Vector3& at = kLanding);
    // A shopper from the pool that stands at `at` without landing, for queue tests.
    ShopperController* Idle(const engine::Vector3& at = kLanding);

    const std::string& AmountShown(const SalesmanController* salesman) const;

    std::vector<Lot> lots;
    // The shopper template's colour variants.
    int variants = 3;

    ShopperPool* pool = nullptr;
    BoatController* boat = nullptr;
    std::map<ShopType, ShopController*> shops;

private:
    void BuildTown(engine::Scene& built) override;
};

}  // namespace test
}  // namespace harbour
