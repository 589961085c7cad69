// The town's income per minute, which the HUD redraws on every coin change and which prices
// take-out, balloon and offline payouts: 23 built shops at level 500.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/ShopType.h"
#include "controller/GameController.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "tasks/TaskManager.h"
#include "ui/CameraMove.h"
#include "world/BoatSpawner.h"
#include "world/ShopController.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"

namespace harbour {
namespace {

constexpr int32_t kLevel = 500;

// Makes a record whose prices and speed vary with the index, so the shops do not all earn the
// same. Index 22 gives a base cost of 230, a build cost of 2300, a start speed of 4 + 22 % 5 = 6
// and a start price of 25.
Shop Record(int index) {
    Shop shop;
    shop.base_cost = 10.0 * (index + 1);
    shop.build_cost = 100.0 * (index + 1);
    shop.grow_cost = 0.07f;
    shop.grow_production = 0.13f;
    shop.start_speed = 4.0f + static_cast<float>(index % 5);
    shop.start_sell_price = 3.0 + index;
    shop.max_level = 1000;
    shop.max_queue = 4;
    // Ten levels for ten parameters, the last equal to kLevel, so the benchmarked shops have
    // reached every bonus level.
    shop.bonus_level = {1, 10, 25, 50, 100, 150, 200, 300, 400, 500};
    shop.bonus_parameter = {1, 2, 2, 2, 3, 3, 3, 4, 4, 5};
    shop.salary_price = {"0", "50", "100"};
    shop.initial_leve = 1;
    shop.salary_leve = 1;
    shop.initialemployee_quantity = 1;
    return shop;
}

// A town whose every shop is built at kLevel with 5 salesmen at salary level 20.
class Town {
public:
    // The process id in the folder name keeps two runs at the same time from sharing save files.
    // The manager gets its archive, configuration and status before the runner loads the scene, so
    // the town's components come up with them in place.
    Town()
        : folder_(std::filesystem::temp_directory_path() / ("harbour-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        GameMgr::ResetForTests();
        GameConfig config;
        GameStatus status;
        for (int32_t i = 0; i < kShopTypeCount; ++i) {
            const auto type = static_cast<ShopType>(i);
            // The table holds pointers to members: entry i selects the field of ShopConfig that
            // receives the record of shop type i.
            config.ShopConfig.*kShopConifgTableRecords[static_cast<size_t>(i)] = Record(i);
            if (type != ShopType::TouristWharf) *status.Shop(type) = ShopStatus{kLevel, true, 5, 20};
        }
        GameMgr& gameMgr = GameMgr::Instance();
        gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder_.string()));
        gameMgr.SetGameConfig(config);
        gameMgr.SetGameStatus(status);

        runner_ = std::make_unique<engine::Runner>();
        runner_->RegisterScene(GameMgr::kTownScene, [this](engine::Scene& scene) { Build(scene); });
        runner_->LoadScene(GameMgr::kTownScene);
        // One frame is run before controller() is used, because components get their Start in the
        // first frame.
        runner_->Step();
    }
    // The order matters: the save made on closing still needs the manager and the folder, so the
    // runner goes first and the folder last.
    ~Town() {
        runner_.reset();  // the town saves as it closes
        GameMgr::ResetForTests();
        std::filesystem::remove_all(folder_);
    }

    const GameController& controller() const { return *controller_; }

private:
    // Runs as the scene's builder and wires by hand the references that the controller needs.
    void Build(engine::Scene& scene) {
        engine::GameObject* object = scene.CreateGameObject("GameController");
        object->SetTag(GameController::kTag);
        controller_ = object->AddComponent<GameController>();
        controller_->taskManager = scene.CreateGameObject("TaskManager")->AddComponent<TaskManager>();
        controller_->cameraMove = scene.CreateGameObject("Camera")->AddComponent<CameraMove>();
        controller_->touristWharf = scene.CreateGameObject("Wharf")->AddComponent<TouristWharfController>();
        controller_->touristWharf->gameController = controller_;
        controller_->takeOutWharf = scene.CreateGameObject("TakeOut")->AddComponent<TakeOutWharf>();
        controller_->takeOutWharf->takeOutBoatSpawner =
            scene.CreateGameObject("Spawner")->AddComponent<BoatSpawner>();
        // Type 0 gets a record in the constructor but no ShopController here, so the loop starts
        // at 1.
        for (int32_t i = 1; i < kShopTypeCount; ++i) {
            auto* shop = scene.CreateGameObject(std::string(kShopTypeNames[static_cast<size_t>(i)]))
                             ->AddComponent<ShopController>();
            shop->shopType = static_cast<ShopType>(i);
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runner> runner_;
    // Not owned: the component belongs to the scene, so this pointer is good only while runner_
    // lives.
    GameController* controller_ = nullptr;
};

void BM_GetAllShopProfitMinunte(benchmark::State& state) {
    Town town;
    const GameController& controller = town.controller();
    // No return is needed, since the timed loop makes no passes once the benchmark is marked as
    // skipped.
    if (controller.shops.size() != 23) state.SkipWithError("the town did not get its 23 shops");
    for (auto _ : state) benchmark::DoNotOptimize(controller.GetAllShopProfitMinunte());
    // Computed once more outside the timed loop, to show how long a number the time was spent on.
    state.counters["digits"] = static_cast<double>(controller.GetAllShopProfitMinunte().ToString().size());
}
BENCHMARK(BM_GetAllShopProfitMinunte)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
