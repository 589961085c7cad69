/*
 * Builds the config records and scene objects from which test towns are put together. The record
 * functions fill plain structs with small, round values, while the Add functions create an object,
 * attach its components and set the pointers between them by hand. A GameController has to exist
 * first: the wharf, train and pool functions store what they build in the controller passed to
 * them. AddShop and AddBerth know no controller, so their callers place the result in the town
 * themselves.
 */
#include "support/TownParts.h"

#include <utility>

#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/NavSurface.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "tasks/TaskManager.h"
#include "tutorial/TownSignals.h"
#include "ui/DialogRequests.h"
#include "view/AudioManage.h"
#include "view/CameraMove.h"
#include "view/ParticlePlayFinish.h"
#include "view/RewardEffectController.h"
#include "world/BoatController.h"
#include "world/BoatPool.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/ShopperPool.h"
#include "world/TakeOutBoat.h"
#include "world/TakeOutBoatSpawner.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"
#include "world/TrainController.h"

namespace harbour::test {

namespace {

// An object under `parent` at local position `at`.
engine::GameObject* Child(engine::Scene& scene, const char* name, engine::GameObject* parent,
                          const engine::Vector3& at = engine::Vector3(0.0f)) {
    // The position is local, so it is an offset from the parent and moves along when the parent is
    // placed elsewhere.
    engine::GameObject* object = scene.CreateGameObject(name, parent->transform());
    object->transform()->SetLocalPosition(at);
    return object;
}

// The particle system goes on first, so it is already on the object when ParticlePlayFinish is
// added beside it.
ParticlePlayFinish* Burst(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    engine::GameObject* object = Child(scene, name, parent);
    object->AddComponent<engine::ParticleSystem>();
    return object->AddComponent<ParticlePlayFinish>();
}

}  // namespace

// Costs and prices that tests vary are parameters; the rest is fixed, so a test can work out
// expected amounts from the same growth and bonus values for each shop.
Shop ShopRecord(double baseCost, double buildCost, float startSpeed, int32_t maxQueue,
                std::string requirement) {
    Shop shop;
    shop.requirement = std::move(requirement);
    shop.base_cost = baseCost;
    shop.build_cost = buildCost;
    shop.grow_cost = 0.5f;
    shop.grow_production = 0.5f;
    shop.start_speed = startSpeed;
    shop.start_sell_price = 10;
    shop.max_level = 500;
    shop.max_queue = maxQueue;
    // The two bonus lists are read in pairs: the entry 5 here belongs to the factor 2 below. They
    // must keep the same length.
    shop.bonus_level = {1, 5, 10};
    shop.bonus_parameter = {1, 2, 3};
    shop.employee_price = {"0", "100", "200"};
    shop.salary_price = {"0", "50", "100"};
    shop.initial_leve = 1;
    shop.salary_leve = 1;
    shop.initialemployee_quantity = 1;
    return shop;
}

// Takes the common shop record with no costs, then replaces the two fields that differ. Fields not
// named here, such as the top level of 500 and the bonus lists, follow ShopRecord, so a change
// there reaches the wharf too.
Shop WharfRecord() {
    Shop wharf = ShopRecord(0, 0, 6.0f, 4);
    wharf.salary_price = {"1"};
    wharf.start_sell_price = 6;
    return wharf;
}

// The type is stored as its integer value, as the record has no enum field. The strings come by
// value and are moved in.
TaskConfig TaskRecord(std::string title, TaskType type, std::string targetShop, std::string targetValue,
                      int32_t rewardType, const BigDecimal& rewardValue) {
    TaskConfig task;
    task.title = std::move(title);
    task.type = static_cast<int32_t>(type);
    task.targetShop = std::move(targetShop);
    task.targetValue = std::move(targetValue);
    task.rewardType = rewardType;
    task.rewardValue = rewardValue;
    return task;
}

// Each list has one entry, and each minimum equals its maximum, so a random draw has a single
// outcome and tests can expect exact amounts and waits.
TakeOutCoatConfig TakeOutRecord(int32_t startTime) {
    TakeOutCoatConfig record;
    record.probabilities = {100};
    record.min_amount = {200};
    record.max_amount = {200};
    record.min_wait_time = {30};
    record.max_wait_time = {30};
    record.start_time = startTime;
    return record;
}

RewardEffectController* AddRewardEffect(engine::Scene& scene, engine::GameObject* object, bool worldLabel) {
    auto* effect = object->AddComponent<RewardEffectController>();
    effect->coinEffect = Burst(scene, "Coins", object);
    effect->diamondEffect = Burst(scene, "Diamonds", object);
    // The same kind of label serves both cases; only the field it is stored in differs, and the
    // other field is not touched.
    auto* label = Child(scene, "Count", object)->AddComponent<engine::Text>();
    (worldLabel ? effect->countmeshText : effect->countText) = label;
    return effect;
}

// The area is one flat polygon at height 0. Its corners go round from (minX, minZ) over maxX to
// (minX, maxZ); swapping the minimum and maximum of one axis would reverse that direction.
void AddArea(engine::Scene& scene, int graph, float minX, float maxX, float minZ, float maxZ) {
    auto* surface = scene.CreateGameObject("Area")->AddComponent<engine::NavSurface>();
    surface->graph = graph;
    surface->polygons = {{{minX, 0.0f, minZ}, {maxX, 0.0f, minZ}, {maxX, 0.0f, maxZ}, {minX, 0.0f, maxZ}}};
}

GameController* AddGameController(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("GameController");
    // The tag is set before the component is added, so the object can already be recognised by it
    // from then on.
    object->SetTag(GameController::kTag);
    auto* controller = object->AddComponent<GameController>();
    // What the dialogs and the tutorial make of the town's facts.
    object->AddComponent<DialogRequests>();
    object->AddComponent<TownSignals>();
    controller->taskManager = scene.CreateGameObject("TaskManager")->AddComponent<TaskManager>();
    // The audio source and its player share one object, and the source is created first because
    // the player is given a pointer to it.
    engine::GameObject* sound = scene.CreateGameObject("Sound");
    auto* audioSource = sound->AddComponent<engine::AudioSource>();
    controller->audioManage = sound->AddComponent<AudioManage>();
    controller->audioManage->audioSource = audioSource;
    controller->cameraMove = scene.CreateGameObject("Camera")->AddComponent<CameraMove>();
    // The follow point is an object of its own and not a child of the camera, so moving the camera
    // does not drag its target along.
    controller->cameraMove->fo = scene.CreateGameObject("FollowPoint")->transform();
    return controller;
}

// Both points are children of the berth, so they keep their distance wherever it stands. A berth
// at z = 0 under an unmoved parent parks boats at z = -6 and has its landing at z = 4.
BridgeController* AddBerth(engine::Scene& scene, const char* name, engine::GameObject* parent,
                           const engine::Vector3& at, float width) {
    engine::GameObject* object = Child(scene, name, parent, at);
    auto* berth = object->AddComponent<BridgeController>();
    berth->_parkPoint = Child(scene, "Park", object, {0.0f, 0.0f, -6.0f})->transform();
    engine::GameObject* landing = Child(scene, "Landing", object, {0.0f, 0.0f, 4.0f});
    landing->AddComponent<engine::BoxCollider>()->size = {width, 1.0f, 2.0f};
    berth->_disembarkPoint = landing->transform();
    return berth;
}

TouristWharfController* AddTouristWharf(engine::Scene& scene, GameController* controller, int berthCount,
                                        int spawnerCount) {
    engine::GameObject* object = scene.CreateGameObject("TouristWharf");
    auto* wharf = object->AddComponent<TouristWharfController>();
    wharf->gameController = controller;
    // The berths' own row: a berth's place in it picks its water lane.
    engine::GameObject* row = Child(scene, "Berths", object);
    // Berths 0, 1 and 2 come to x = -20, -10 and 0. With a count of 0 the row exists but stays
    // empty.
    for (int i = 0; i < berthCount; ++i)
        wharf->berths.push_back(
            AddBerth(scene, "Berth", row, {-20.0f + 10.0f * static_cast<float>(i), 0.0f, 0.0f}));
    // Spawners 0 and 1 come to x = -10 and 10.
    for (int j = 0; j < spawnerCount; ++j) {
        const float x = -10.0f + 20.0f * static_cast<float>(j);
        engine::GameObject* spawnerObject = Child(scene, "Spawner", object, {x, 0.0f, -60.0f});
        // The object is switched off before the spawner is attached, so the town starts with the
        // spawner inactive and whoever needs boats has to activate it.
        spawnerObject->SetActive(false);
        auto* spawner = spawnerObject->AddComponent<BoatSpawner>();
        // The return point hangs on the wharf and not on the spawner, so it is not under the
        // inactive object. It lies 10 further out than the spawner.
        spawner->backPoint = Child(scene, "BackPoint", object, {x, 0.0f, -70.0f})->transform();
        wharf->boatSpawners.push_back(spawner);
    }
    controller->touristWharf = wharf;
    return wharf;
}

TakeOutWharf* AddTakeOutWharf(engine::Scene& scene, GameController* controller) {
    engine::GameObject* object = scene.CreateGameObject("TakeOutWharf");
    auto* wharf = object->AddComponent<TakeOutWharf>();
    // The berths are 6 apart and use the default landing width of 4, which leaves a gap of 2
    // between their landings.
    for (float x : {40.0f, 46.0f})
        wharf->bridges.push_back(AddBerth(scene, "Bridge", object, {x, 0.0f, 0.0f}));
    engine::GameObject* spawnerObject = Child(scene, "TakeOutSpawner", object, {45.0f, 0.0f, -60.0f});
    // Inactive from the start, as with the tourist wharf's spawners.
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<TakeOutBoatSpawner>();
    spawner->boatTemplate = TakeOutBoat::Template(1);
    spawner->backPoint = Child(scene, "BackPoint", object, {45.0f, 0.0f, -70.0f})->transform();
    wharf->takeOutBoatSpawner = spawner;
    controller->takeOutWharf = wharf;
    return wharf;
}

TrainController* AddTrain(engine::Scene& scene, GameController* controller) {
    engine::GameObject* track = scene.CreateGameObject("Track");
    // The track carries the z of 30, so the train only moves along its own x axis: local (-50, 0,
    // 0) is (-50, 0, 30) in the world, the same x as initPoint.
    track->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    auto* train = Child(scene, "Train", track)->AddComponent<TrainController>();
    train->initPoint = -50.0f;
    train->stopPoint = 0.0f;
    train->disapearPoint = 50.0f;
    train->transform()->SetLocalPosition({-50.0f, 0.0f, 0.0f});
    // The station stands under its own root and not under the track. A berth's landing is 4
    // further in, so z = 21 here puts it at z = 25.
    train->targetBridge =
        AddBerth(scene, "Station", scene.CreateGameObject("Railway"), {0.0f, 0.0f, 21.0f}, 6.0f);
    train->gameController = controller;
    controller->trainController = train;
    return train;
}

// The shopper template is the caller's choice and is moved into the pool, whereas AddBoatPool
// picks the boat template itself.
ShopperPool* AddShopperPool(engine::Scene& scene, GameController* controller,
                            engine::ObjectTemplate shopperTemplate) {
    auto* pool = scene.CreateGameObject("ShopperPool")->AddComponent<ShopperPool>();
    pool->shopperTemplate = std::move(shopperTemplate);
    controller->shopperPool = pool;
    return pool;
}

BoatPool* AddBoatPool(engine::Scene& scene, GameController* controller) {
    auto* pool = scene.CreateGameObject("BoatPool")->AddComponent<BoatPool>();
    pool->boatTemplate = BoatController::Template();
    controller->boatPool = pool;
    return pool;
}

// All parts are children of the shop's object, directly or through a slot, so `plan.at` alone
// places the whole shop.
ShopController* AddShop(engine::Scene& scene, const ShopPlan& plan) {
    engine::GameObject* object = scene.CreateGameObject(std::string(ShopTypeName(plan.type)));
    object->transform()->SetPosition(plan.at);
    auto* shop = object->AddComponent<ShopController>();
    shop->shopType = plan.type;
    shop->isEnter = plan.isEnter;
    shop->_enterPoint = Child(scene, "Enter", object, {0.0f, 0.0f, -plan.enter})->transform();
    engine::GameObject* models = Child(scene, "Models", object);
    // Stage 0 is instantiated before stage 1, so the order of the children under Models is the
    // order of the stages.
    for (int stage = 0; stage < 2; ++stage)
        scene.Instantiate(ShopController::StageModelTemplate(plan.type, stage), models->transform());
    shop->levelModel = models->transform();
    shop->sign = scene.Instantiate(ShopController::SignTemplate(), object->transform())->transform();
    engine::GameObject* effect = Child(scene, "QuickService", object);
    effect->SetActive(false);
    shop->speedEffect = effect;
    for (int i = 0; i < plan.slots; ++i) {
        // Centres the row on the shop with 3 between neighbours: one slot stands at 0, two at -1.5
        // and 1.5, three at -3, 0 and 3.
        const float dx = 3.0f * static_cast<float>(i) - 1.5f * static_cast<float>(plan.slots - 1);
        engine::GameObject* slot = Child(scene, "Salesman", object, {dx, 0.0f, -5.0f});
        auto* salesman = slot->AddComponent<SalesmanController>();
        salesman->window = Child(scene, "Window", slot)->transform();
        engine::GameObject* queue = Child(scene, "Queue", slot);
        // Spots 0, 1 and 2 lie at z = -4, -6 and -8 from the slot, so the first child is the head
        // of the queue. With no spots the queue is empty but still set.
        for (int spot = 0; spot < plan.spots; ++spot)
            Child(scene, "Spot", queue, {0.0f, 0.0f, -2.0f * static_cast<float>(spot + 2)});
        salesman->queuePoints = queue->transform();
        engine::GameObject* bar = Child(scene, "Bar", slot, {0.0f, 3.0f, 0.0f});
        // The bar is hidden as a whole, while the salesman holds the fill image inside it; showing
        // the fill therefore means activating its parent.
        bar->SetActive(false);
        salesman->progressBar = Child(scene, "Fill", bar)->AddComponent<engine::Image>();
        salesman->rewardEffect =
            AddRewardEffect(scene, Child(scene, "Amount", slot, {0.0f, 4.0f, 0.0f}), true);
        // Added from the lowest x to the highest, so an index in this list is also the slot's
        // place in the row.
        shop->salesmen.push_back(salesman);
    }
    return shop;
}

}  // namespace harbour::test
