#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "config/ShopType.h"
#include "core/GameStatus.h"
#include "core/TestSupport.h"
#include "engine/Math.h"
#include "engine/Runner.h"

namespace harbour {

namespace engine {
class AudioSource;
class Scene;
class Text;
}  // namespace engine
class BoatController;
class GameController;
class SalesmanController;
class ShopController;
class ShopperController;
class ShopperPool;

namespace test {

// A small harbour in the headless runner: a flat walkway 100 x 100 around the origin (graph 0),
// the game controller with what it needs, a shopper pool, a moored boat, and the shops of
// `lots`. Each shop stands on the line z = 10 facing -z: enter point 4 in front of it, its
// salesmen side by side 5 in front, each with a window and `spots` queue spots 2 apart in a row
// toward -z from 4 in front of the window, a progress bar and a floating amount. Change `config`, `status`
// and `lots` before StartTown(); the shops' records use 1 s a sale at salary level 0.
class HarbourFixture : public ::testing::Test {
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
    ~HarbourFixture() override;

    void StartTown();
    // One frame of 0.1 s.
    void Step();
    // Frames until `done` holds, at most `seconds` of game time; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60.0f);

    // A shopper from the pool placed at `at` and landed from the boat.
    ShopperController* Land(const engine::Vector3& at = kLanding);
    // A shopper from the pool that stands at `at` without landing, for queue tests.
    ShopperController* Idle(const engine::Vector3& at = kLanding);

    GameStatus& state() const;
    std::vector<std::string> OneShots() const;
    // Whether the shopper is back in the pool.
    bool Pooled(const ShopperController* shopper) const;
    const std::string& AmountShown(const SalesmanController* salesman) const;

    GameConfig config;
    GameStatus status;
    std::vector<Lot> lots;
    // The shopper template's colour variants.
    int variants = 3;

    std::unique_ptr<engine::Runner> runner;
    engine::Scene* scene = nullptr;
    GameController* controller = nullptr;
    ShopperPool* pool = nullptr;
    BoatController* boat = nullptr;
    engine::AudioSource* audioSource = nullptr;
    std::map<ShopType, ShopController*> shops;
    std::vector<std::string> signals;

    TempFolder folder;

private:
    void BuildTown(engine::Scene& scene);
    void BuildShop(engine::Scene& scene, const Lot& lot);
};

}  // namespace test
}  // namespace harbour
