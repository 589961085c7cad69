#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/GameConfig.h"
#include "config/ShopType.h"
#include "core/GameStatus.h"
#include "core/TestSupport.h"
#include "engine/Runner.h"
#include "ui/Dialog.h"

namespace harbour {

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine
class AudioManage;
class BoatSpawner;
class BridgeController;
class CameraMove;
class GameController;
class RewardEffectController;
class ShopController;
class TakeOutWharf;
class TaskManager;
class TouristWharfController;
class TrainController;

namespace test {

// A small town run in the headless runner: the controller and everything it talks to, three
// shops (added in the order MiscShop, RestaurantShop, BakeryShop; base costs 50, 10, 50), a
// tourist wharf with three berths and one spawner, a take-out wharf with two berths, a fake wall
// clock and a temporary data folder. Change `config` and `status` before StartTown().
class TownFixture : public ::testing::Test {
protected:
    static constexpr double kStartTime = 1'700'000'000.0;

    TownFixture();
    ~TownFixture() override;

    // Hands the configuration and the state to the game manager, loads the town and runs its
    // first frame; then records the controller's signals and dialog events.
    void StartTown();
    // One frame of 0.1 s.
    void Step();

    GameStatus& state() const;
    const ShopStatus& Stored(ShopType type) const;
    // The one-shot clips of the current frame.
    std::vector<std::string> OneShots() const;
    std::string savePath() const;
    bool Saved() const;

    GameConfig config;
    GameStatus status;
    double now = kStartTime;

    std::unique_ptr<engine::Runner> runner;
    GameController* controller = nullptr;
    TaskManager* taskManager = nullptr;
    AudioManage* audio = nullptr;
    engine::AudioSource* audioSource = nullptr;
    CameraMove* camera = nullptr;
    TouristWharfController* wharf = nullptr;
    BoatSpawner* touristSpawner = nullptr;
    TakeOutWharf* takeOut = nullptr;
    BoatSpawner* takeOutSpawner = nullptr;
    TrainController* train = nullptr;
    RewardEffectController* uiEffect = nullptr;
    RewardEffectController* worldEffect = nullptr;
    std::vector<BridgeController*> berths;
    std::vector<BridgeController*> bridges;
    std::map<ShopType, ShopController*> shops;

    std::vector<std::string> signals;
    std::vector<std::pair<Dialog, int>> opened;
    std::vector<Dialog> closed;

    TempFolder folder;

private:
    void BuildTown(engine::Scene& scene);
};

}  // namespace test
}  // namespace harbour
