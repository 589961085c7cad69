// Frames of a town whose shoppers keep walking between a moored boat and the shops: 12 shops
// of 3 salesmen with 6 queue spots each on a 200 x 200 walkway; a shopper that boards is landed
// again at once, so `range(0)` shoppers are always out. Targets: one frame with 200 shoppers
// under 1 ms; the stress runs show how the frame grows with 100, 1,000 and 5,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../support/HeadlessTown.h"
#include "engine/NavSurface.h"
#include "engine/NavWorld.h"
#include "engine/Random.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/SalesmanController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"

namespace harbour {
namespace {

constexpr float kHalfSize = 100.0f;
constexpr int kShops = 12;
constexpr int kSalesmen = 3;
constexpr int kSpots = 6;

Shop Record(int index) {
    Shop shop = bench::ShopRecord(index);
    shop.start_speed = 2.0f + static_cast<float>(index % 4);
    shop.max_queue = kSpots;
    shop.bonus_level = {1, 10, 25};
    shop.bonus_parameter = {1, 2, 3};
    return shop;
}

// Keeps `count` shoppers out: lands one from the pool at a random spot of the wharf whenever
// fewer are ashore, at most `perFrame` a frame.
class Lander : public engine::Behaviour {
public:
    GameController* controller = nullptr;
    BoatController* boat = nullptr;
    size_t count = 0;
    size_t perFrame = 50;

    void Update() override {
        for (size_t landed = 0; landed < perFrame && boat->shopperList.size() < count; ++landed) {
            ShopperController* shopper = controller->shopperPool->Creat();
            shopper->transform()->SetPosition(
                {engine::Random::Range(-20.0f, 20.0f), 0.0f, engine::Random::Range(-95.0f, -85.0f)});
            shopper->gameController = controller;
            boat->shopperList.push_back(shopper);
            shopper->Disembark(boat);
        }
    }
};

class Town {
public:
    explicit Town(size_t shoppers)
        : town_(bench::ConfigOf(Record), bench::StatusOf(kShops, ShopStatus{20, true, kSalesmen, 5}),
                [this, shoppers](engine::Scene& scene) { Build(scene, shoppers); }) {
        town_.runner().RunFor(30.0f);  // into the steady flow
    }

    void Step() { town_.runner().Step(); }
    // Shoppers whose path agent is under way.
    int Walking() const {
        int walking = 0;
        for (const ShopperController* shopper : boat_->shopperList)
            walking += shopper->_astarPath->isArrive ? 0 : 1;
        return walking;
    }
    size_t Out() const { return boat_->shopperList.size(); }
    const BigDecimal& coins() const { return GameMgr::Instance().gameStatus().Coin; }

private:
    void Build(engine::Scene& scene, size_t shoppers) {
        engine::Random::Seed(3);  // the same landing spots and shoppers every run
        scene.CreateGameObject("Walkway")->AddComponent<engine::NavSurface>()->polygons = {
            {{-kHalfSize, 0.0f, -kHalfSize},
             {kHalfSize, 0.0f, -kHalfSize},
             {kHalfSize, 0.0f, kHalfSize},
             {-kHalfSize, 0.0f, kHalfSize}}};
        scene.CreateGameObject("Navigation")->AddComponent<engine::NavWorld>()->cellSize = 1.0f;

        GameController* controller = bench::AddController(scene);
        auto* pool = scene.CreateGameObject("ShopperPool")->AddComponent<ShopperPool>();
        pool->shopperTemplate = ShopperController::Template({ShopperController::ModelTemplate(0),
                                                             ShopperController::ModelTemplate(1),
                                                             ShopperController::ModelTemplate(2)});
        controller->shopperPool = pool;

        engine::GameObject* boatObject = scene.CreateGameObject("Boat");
        boatObject->AddComponent<AStarPath>();
        boat_ = boatObject->AddComponent<BoatController>();
        boat_->gameController = controller;
        boat_->isCanBack = false;
        boat_->_boatState = BoatController::BoatState::Parking;

        auto* lander = scene.CreateGameObject("Lander")->AddComponent<Lander>();
        lander->controller = controller;
        lander->boat = boat_;
        lander->count = shoppers;

        // Shops on an arc across the town, facing the wharf to the south.
        for (int i = 0; i < kShops; ++i) {
            const float angle = glm::pi<float>() * (static_cast<float>(i) + 0.5f) / kShops;
            const engine::Vector3 at{80.0f * std::cos(angle), 0.0f, 80.0f * std::sin(angle) - 20.0f};
            engine::GameObject* shopObject = scene.CreateGameObject("Shop");
            shopObject->transform()->SetPosition(at);
            auto* shop = shopObject->AddComponent<ShopController>();
            shop->shopType = static_cast<ShopType>(i + 1);
            engine::GameObject* enter = scene.CreateGameObject("Enter", shopObject->transform());
            enter->transform()->SetLocalPosition({0.0f, 0.0f, -4.0f});
            shop->_enterPoint = enter->transform();
            for (int s = 0; s < kSalesmen; ++s)
                bench::AddSalesmanSlot(scene, *shop, {3.0f * static_cast<float>(s - 1), 0.0f, -5.0f}, kSpots);
        }
    }

    BoatController* boat_ = nullptr;
    bench::HeadlessTown town_;
};

void WorldFrames(benchmark::State& state) {
    Town town(static_cast<size_t>(state.range(0)));
    if (town.Out() != static_cast<size_t>(state.range(0))) state.SkipWithError("not every shopper is out");
    if (town.coins() == BigDecimal(0)) state.SkipWithError("no sale in the first 30 seconds");
    double walking = 0;
    for (auto _ : state) {
        town.Step();
        state.PauseTiming();
        walking += town.Walking();
        state.ResumeTiming();
    }
    state.counters["walking"] = walking / static_cast<double>(state.iterations());
}

void BM_WorldFrameWithWalkingShoppers(benchmark::State& state) {
    WorldFrames(state);
}
BENCHMARK(BM_WorldFrameWithWalkingShoppers)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameStress(benchmark::State& state) {
    WorldFrames(state);
}
BENCHMARK(BM_WorldFrameStress)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
