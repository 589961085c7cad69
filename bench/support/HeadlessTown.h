// The set-up the town benchmarks share: a town scene run headless on its own data folder, the
// game controller with the services it needs, and simple shop records.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "config/GameConfig.h"
#include "config/ShopConifgTable.h"
#include "config/ShopType.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/GameStatus.h"
#include "engine/GameObject.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "tasks/TaskManager.h"
#include "tutorial/TownSignals.h"
#include "ui/DialogRequests.h"
#include "view/CameraMove.h"
#include "world/BoatSpawner.h"
#include "world/GameController.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"

namespace harbour::bench {

// The game manager holding `config` and `status`, saving to a fresh temporary folder, and the
// town scene built by `build` loaded at 60 frames a second with its first frame run. Closing it
// saves, then resets the game manager and removes the folder.
class HeadlessTown {
public:
    HeadlessTown(const GameConfig& config, const GameStatus& status,
                 std::function<void(engine::Scene&)> build)
        : folder_(NewFolder()) {
        std::filesystem::create_directories(folder_);
        GameMgr::Unload();
        GameMgr& gameMgr = GameMgr::Instance();
        gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder_.string()));
        gameMgr.SetGameConfig(config);
        gameMgr.SetGameStatus(status);
        runner_ = std::make_unique<engine::Runner>();
        runner_->RegisterScene(GameMgr::kTownScene, std::move(build));
        runner_->LoadScene(GameMgr::kTownScene);
        runner_->Step();
    }
    HeadlessTown(const HeadlessTown&) = delete;
    HeadlessTown& operator=(const HeadlessTown&) = delete;
    ~HeadlessTown() {
        runner_.reset();
        GameMgr::Unload();
        std::filesystem::remove_all(folder_);
    }

    engine::Runner& runner() const { return *runner_; }

private:
    static std::filesystem::path NewFolder() {
        static std::atomic<int> count{0};
        return std::filesystem::temp_directory_path() /
               ("harbour-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runner> runner_;
};

// The game controller under its tag with the dialogs and tutorial signals of its facts, a task
// manager, the camera, a tourist wharf without
// berths and a take-out wharf whose spawner is kept out of play under a hidden parent.
inline GameController* AddController(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("GameController");
    object->SetTag(GameController::kTag);
    auto* controller = object->AddComponent<GameController>();
    // What the dialogs and the tutorial make of the town's facts, as in the game.
    object->AddComponent<DialogRequests>();
    object->AddComponent<TownSignals>();
    controller->taskManager = scene.CreateGameObject("TaskManager")->AddComponent<TaskManager>();
    controller->cameraMove = scene.CreateGameObject("Camera")->AddComponent<CameraMove>();
    controller->touristWharf = scene.CreateGameObject("Wharf")->AddComponent<TouristWharfController>();
    controller->touristWharf->gameController = controller;
    controller->takeOutWharf = scene.CreateGameObject("TakeOut")->AddComponent<TakeOutWharf>();
    engine::GameObject* shelf = scene.CreateGameObject("Shelf");
    shelf->SetActive(false);
    controller->takeOutWharf->takeOutBoatSpawner =
        scene.CreateGameObject("Spawner", shelf->transform())->AddComponent<BoatSpawner>();
    return controller;
}

// A salesman slot of `shop` at `at` (in the shop's space): its window and `spots` queue spots
// in a line behind it.
inline SalesmanController* AddSalesmanSlot(engine::Scene& scene, ShopController& shop, engine::Vector3 at,
                                           int spots) {
    engine::GameObject* slot = scene.CreateGameObject("Salesman", shop.transform());
    slot->transform()->SetLocalPosition(at);
    auto* salesman = slot->AddComponent<SalesmanController>();
    salesman->window = slot->transform();
    engine::GameObject* queue = scene.CreateGameObject("Queue", slot->transform());
    for (int spot = 0; spot < spots; ++spot) {
        scene.CreateGameObject("Spot", queue->transform())
            ->transform()
            ->SetLocalPosition({0.0f, 0.0f, -2.0f * static_cast<float>(spot + 2)});
    }
    salesman->queuePoints = queue->transform();
    shop.salesmen.push_back(salesman);
    return salesman;
}

// A shop object with `slots` salesman slots for every building but the tourist wharf.
inline void AddEveryShop(engine::Scene& scene, int slots) {
    for (int32_t i = 1; i < kShopTypeCount; ++i) {
        auto* shop = scene.CreateGameObject(std::string(kShopTypeNames[static_cast<size_t>(i)]))
                         ->AddComponent<ShopController>();
        shop->shopType = static_cast<ShopType>(i);
        for (int s = 0; s < slots; ++s)
            AddSalesmanSlot(scene, *shop, {3.0f * static_cast<float>(s), 0.0f, -5.0f}, 5);
    }
}

// A configuration whose building of value i has the record `record(i)`.
inline GameConfig ConfigOf(Shop (*record)(int)) {
    GameConfig config;
    for (int32_t i = 0; i < kShopTypeCount; ++i)
        config.ShopConfig.*kShopConifgTableRecords[static_cast<size_t>(i)] = record(i);
    return config;
}

// A state whose buildings of values 1 to `count` are open with the status `each`.
inline GameStatus StatusOf(int32_t count, const ShopStatus& each) {
    GameStatus status;
    for (int32_t i = 1; i <= count; ++i) *status.Shop(static_cast<ShopType>(i)) = each;
    return status;
}

// Building `index`'s record: costs and price growing with the index, up to level 1000.
inline Shop ShopRecord(int index) {
    Shop shop;
    shop.base_cost = 10.0 * (index + 1);
    shop.build_cost = 100.0 * (index + 1);
    shop.grow_cost = 0.07f;
    shop.grow_production = 0.13f;
    shop.start_sell_price = 3.0 + index;
    shop.max_level = 1000;
    return shop;
}

}  // namespace harbour::bench
