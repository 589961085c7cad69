#pragma once

#include <cstdint>
#include <string>

#include "config/Shop.h"
#include "config/ShopType.h"
#include "config/TakeOutCoatConfig.h"
#include "config/TaskConfig.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "tasks/TaskType.h"

namespace harbour {

class BoatPool;
class GameController;
class BridgeController;
class RewardEffectController;
class ShopController;
class ShopperPool;
class TakeOutWharf;
class TouristWharfController;
class TrainController;

namespace test {

// Pieces of the small towns that the world and controller tests build. The water lies toward -z
// of the land, and a shop's enter point and salesmen toward -z of the shop.

// A shop record: start sell price 10, cost and price growth 0.5, stages from levels 1, 5 and 10
// with bonus factors 1, 2 and 3, up to level 500, 3 salesmen and 3 salary levels; it opens with
// 1 salesman at level 1 and salary level 1. `startSpeed` is the seconds of one sale at salary
// level 0.
Shop ShopRecord(double baseCost, double buildCost, float startSpeed, int32_t maxQueue,
                std::string requirement = "");

// The tourist wharf's record: one berth a level, 6 boats a minute and 3 more per advertising
// level.
Shop WharfRecord();

TaskConfig TaskRecord(std::string title, TaskType type, std::string targetShop, std::string targetValue,
                      int32_t rewardType = 0, const BigDecimal& rewardValue = BigDecimal());

// Take-out boats of one type worth two minutes of income, 30 s apart, from `startTime` on.
TakeOutCoatConfig TakeOutRecord(int32_t startTime);

// A reward effect on `object`: coin and diamond bursts and an amount label, drawn in the world
// (countmeshText) or on the screen overlay (countText).
RewardEffectController* AddRewardEffect(engine::Scene& scene, engine::GameObject* object, bool worldLabel);

// A walkable (graph 0) or sailable (graphs 1 to 4) rectangle.
void AddArea(engine::Scene& scene, int graph, float minX, float maxX, float minZ, float maxZ);

// The game controller under its tag, with a task manager, the sound player on an audio source
// and the camera with its follow point.
GameController* AddGameController(engine::Scene& scene);

// A berth at `at` mooring 6 out in the water, with a landing area of `width` x 2 on land 4 in.
BridgeController* AddBerth(engine::Scene& scene, const char* name, engine::GameObject* parent,
                           const engine::Vector3& at, float width = 4.0f);

// The tourist wharf: `berthCount` berths in a row of their own on the shore line z = 0, 10 apart
// from x = -20, and `spawnerCount` spawners at z = -60, 20 apart from x = -10, with return points
// at z = -70. Its berths and spawners are the wharf's lists.
TouristWharfController* AddTouristWharf(engine::Scene& scene, GameController* controller, int berthCount,
                                        int spawnerCount);

// The take-out wharf: berths at x = 40 and 46 on the shore line and a spawner of take-out boats
// (water graph 1) at (45, 0, -60) returning to (45, 0, -70).
TakeOutWharf* AddTakeOutWharf(engine::Scene& scene, GameController* controller);

// The train along x at z = 30 (in at -50, stop at 0, out at 50), its station's landing area
// 6 x 2 at z = 25.
TrainController* AddTrain(engine::Scene& scene, GameController* controller);

ShopperPool* AddShopperPool(engine::Scene& scene, GameController* controller,
                            engine::ObjectTemplate shopperTemplate);
BoatPool* AddBoatPool(engine::Scene& scene, GameController* controller);

// A shop at `at` facing -z: its enter point `enter` in front, two stage models, the sign of an
// unbuilt lot, a hidden quick-service effect and `slots` salesmen side by side 5 in front, each
// with a window and `spots` queue spots 2 apart in a row toward -z from 4 in front of the
// window, a hidden progress bar and a floating amount.
struct ShopPlan {
    ShopType type;
    engine::Vector3 at{0.0f};
    float enter = 4.0f;
    int slots = 0;
    int spots = 3;
    bool isEnter = false;
};
ShopController* AddShop(engine::Scene& scene, const ShopPlan& plan);

}  // namespace test
}  // namespace harbour
