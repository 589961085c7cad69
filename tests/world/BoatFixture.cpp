#include "world/BoatFixture.h"

#include <algorithm>

#include "controller/GameController.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/NavSurface.h"
#include "engine/NavWorld.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "tasks/TaskManager.h"
#include "ui/AudioManage.h"
#include "ui/CameraMove.h"
#include "ui/ParticlePlayFinish.h"
#include "ui/RewardEffectController.h"
#include "world/BoatController.h"
#include "world/BoatPool.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"
#include "world/TakeOutBoat.h"
#include "world/TakeOutBoatSpawner.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"
#include "world/TrainController.h"

namespace harbour::test {

namespace {

constexpr double kWallClock = 1'700'000'000.0;

engine::GameObject* Child(engine::Scene& scene, const char* name, engine::GameObject* parent,
                          const engine::Vector3& at = engine::Vector3(0.0f)) {
    engine::GameObject* object = scene.CreateGameObject(name, parent->transform());
    object->transform()->SetLocalPosition(at);
    return object;
}

void Area(engine::Scene& scene, int graph, float minZ, float maxZ) {
    auto* surface = scene.CreateGameObject("Area")->AddComponent<engine::NavSurface>();
    surface->graph = graph;
    surface->polygons = {
        {{-60.0f, 0.0f, minZ}, {60.0f, 0.0f, minZ}, {60.0f, 0.0f, maxZ}, {-60.0f, 0.0f, maxZ}}};
}

// A berth at `at` mooring 6 out in the water, with a landing area of `width` x 2 on land.
BridgeController* Berth(engine::Scene& scene, const char* name, engine::GameObject* parent,
                        const engine::Vector3& at, float width) {
    engine::GameObject* object = Child(scene, name, parent, at);
    auto* berth = object->AddComponent<BridgeController>();
    berth->_parkPoint = Child(scene, "Park", object, {0.0f, 0.0f, -6.0f})->transform();
    engine::GameObject* landing = Child(scene, "Landing", object, {0.0f, 0.0f, 4.0f});
    landing->AddComponent<engine::BoxCollider>()->size = {width, 1.0f, 2.0f};
    berth->_disembarkPoint = landing->transform();
    return berth;
}

ParticlePlayFinish* Burst(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    engine::GameObject* object = Child(scene, name, parent);
    object->AddComponent<engine::ParticleSystem>();
    return object->AddComponent<ParticlePlayFinish>();
}

// A reward effect with its amount label drawn in the world or on the screen overlay.
RewardEffectController* Effect(engine::Scene& scene, const char* name, bool world) {
    engine::GameObject* object = scene.CreateGameObject(name);
    auto* effect = object->AddComponent<RewardEffectController>();
    effect->coinEffect = Burst(scene, "Coins", object);
    effect->diamondEffect = Burst(scene, "Diamonds", object);
    auto* label = Child(scene, "Count", object)->AddComponent<engine::Text>();
    (world ? effect->countmeshText : effect->countText) = label;
    return effect;
}

Shop Record() {
    Shop shop;
    shop.base_cost = 10;
    shop.build_cost = 100;
    shop.grow_cost = 0.5f;
    shop.grow_production = 0.5f;
    shop.start_speed = 6.0f;  // 10 sales a minute at salary level 0
    shop.start_sell_price = 10;
    shop.max_level = 500;
    shop.max_queue = 4;
    shop.bonus_level = {1, 5, 10};
    shop.bonus_parameter = {1, 2, 3};
    shop.employee_price = {"0", "100", "200"};
    shop.salary_price = {"0", "50", "100"};
    shop.initial_leve = 1;
    shop.salary_leve = 1;
    shop.initialemployee_quantity = 1;
    return shop;
}

}  // namespace

BoatFixture::BoatFixture() {
    engine::Clock::SetSource([] { return kWallClock; });
    engine::DataFolder::SetOverride(folder.path());
    engine::Input::Reset();
    engine::Random::Seed(5);
    GameMgr::ResetForTests();

    config.Initial_gold = "0";
    config.ShopConfig.TouristWharf = Record();
    config.ShopConfig.TouristWharf.salary_price = {"1"};  // one berth a level
    config.ShopConfig.TouristWharf.start_sell_price = 6;  // 6 boats a minute, +3 an advertising level
    config.ShopConfig.RestaurantShop = Record();
    config.TakeOutCoat.VANS.probabilities = {100};
    config.TakeOutCoat.VANS.min_amount = {200};  // two minutes of income
    config.TakeOutCoat.VANS.max_amount = {200};
    config.TakeOutCoat.VANS.min_wait_time = {30};
    config.TakeOutCoat.VANS.max_wait_time = {30};
    config.TakeOutCoat.VANS.start_time = 1000;  // out of the way unless a test brings it forward
    TaskConfig task;
    task.title = "Take-out";
    task.type = static_cast<int32_t>(TaskType::GainTakeOutToCount);
    task.targetValue = "10";
    config.Task = {task};
    status.TouristWharf = ShopStatus{0, true, 2, 1};
    status.RestaurantShop = ShopStatus{1, true, 1, 1};
}

BoatFixture::~BoatFixture() {
    runner.reset();
    GameMgr::ResetForTests();
    engine::Input::Reset();
    engine::DataFolder::ClearOverride();
    engine::Clock::Reset();
}

void BoatFixture::StartTown() {
    runner.reset();
    firstBoats.clear();
    signals.clear();
    GameMgr& gameMgr = GameMgr::Instance();
    gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder.path().string()));
    gameMgr.SetGameConfig(config);
    gameMgr.SetGameStatus(status);
    runner = std::make_unique<engine::Runner>(0.1f);
    runner->RegisterScene(GameMgr::kTownScene, [this](engine::Scene& built) { BuildTown(built); });
    runner->LoadScene(GameMgr::kTownScene);
    runner->Step();
    scene = runner->scene();
    controller->newPlayerTeachUpdate.Add([this](std::string_view signal) { signals.emplace_back(signal); });
}

void BoatFixture::Step() {
    runner->Step();
}

bool BoatFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    for (float spent = 0.0f; spent < seconds; spent += runner->fixedDeltaTime()) {
        if (done()) return true;
        Step();
    }
    return done();
}

std::vector<BoatController*> BoatFixture::Boats() const {
    std::vector<BoatController*> boats;
    for (BoatController* boat : scene->FindObjectsOfType<BoatController>(true)) {
        if (boat != train && dynamic_cast<TakeOutBoat*>(boat) == nullptr) boats.push_back(boat);
    }
    return boats;
}

std::vector<BoatController*> BoatFixture::Active() const {
    std::vector<BoatController*> active;
    for (BoatController* boat : Boats()) {
        if (boat->gameObject()->activeSelf()) active.push_back(boat);
    }
    return active;
}

std::vector<TakeOutBoat*> BoatFixture::TakeOutBoats() const {
    return scene->FindObjectsOfType<TakeOutBoat>();
}

bool BoatFixture::Pooled(const BoatController* boat) const {
    return !boat->gameObject()->activeSelf() &&
           std::find(boatPool->boats.begin(), boatPool->boats.end(), boat) != boatPool->boats.end();
}

bool BoatFixture::Pooled(const ShopperController* shopper) const {
    return !shopper->gameObject()->activeSelf() &&
           std::find(shopperPool->shoppers.begin(), shopperPool->shoppers.end(), shopper) !=
               shopperPool->shoppers.end();
}

bool BoatFixture::OnLanding(const BridgeController* berth, const engine::Vector3& point) {
    const engine::Vector3 center = berth->disembarkPoint();
    const engine::Vector3 size = berth->_disembarkPoint->GetComponent<engine::BoxCollider>()->size;
    return std::abs(point.x - center.x) <= size.x / 2 && std::abs(point.z - center.z) <= size.z / 2;
}

void BoatFixture::HoldAshore(const BoatController* boat, bool hold) {
    for (ShopperController* shopper : boat->shopperList) shopper->SetEnabled(!hold);
}

void BoatFixture::ShopTakesShoppers(bool open) {
    shop->shopState = open ? ShopController::ShopState::Vacant : ShopController::ShopState::Fill;
}

void BoatFixture::BuildTown(engine::Scene& built) {
    berths.clear();
    spawners.clear();
    bridges.clear();
    // Created first, so that the shop has joined the town when the spawners start.
    engine::GameObject* shopObject = built.CreateGameObject("RestaurantShop");
    shopObject->transform()->SetPosition({0.0f, 0.0f, 35.0f});
    shop = shopObject->AddComponent<ShopController>();
    shop->shopType = ShopType::RestaurantShop;
    shop->_enterPoint = Child(built, "Enter", shopObject, {0.0f, 0.0f, -3.0f})->transform();

    Area(built, 0, 0.0f, 40.0f);
    for (int lane = 1; lane <= 4; ++lane) Area(built, lane, -80.0f, 0.0f);
    built.CreateGameObject("Navigation")->AddComponent<engine::NavWorld>();

    engine::GameObject* controllerObject = built.CreateGameObject("GameController");
    controllerObject->SetTag(GameController::kTag);
    controller = controllerObject->AddComponent<GameController>();
    controller->isNewPlayerTeaching = tutorial;
    if (tutorial)
        controller->FirstBoatAppearEvent.Add([this](BoatController* boat) { firstBoats.push_back(boat); });
    controller->taskManager = built.CreateGameObject("TaskManager")->AddComponent<TaskManager>();
    engine::GameObject* sound = built.CreateGameObject("Sound");
    audioSource = sound->AddComponent<engine::AudioSource>();
    controller->audioManage = sound->AddComponent<AudioManage>();
    controller->audioManage->audioSource = audioSource;
    controller->cameraMove = built.CreateGameObject("Camera")->AddComponent<CameraMove>();
    controller->cameraMove->fo = built.CreateGameObject("FollowPoint")->transform();
    controller->UIRewardEffect = Effect(built, "UIRewardEffect", false);
    worldEffect = Effect(built, "WorldRewardEffect", true);
    controller->worldRewardEffect = worldEffect;

    boatPool = built.CreateGameObject("BoatPool")->AddComponent<BoatPool>();
    boatPool->boatTemplate = BoatController::Template();
    controller->boatPool = boatPool;
    shopperPool = built.CreateGameObject("ShopperPool")->AddComponent<ShopperPool>();
    shopperPool->shopperTemplate =
        [this, shopper = ShopperController::Template({ShopperController::ModelTemplate(0)})](
            engine::Scene& scene, engine::Transform* parent) {
            engine::GameObject* object = shopper(scene, parent);
            object->GetComponent<ShopperController>()->shoppingCount = shoppingCount;
            return object;
        };
    controller->shopperPool = shopperPool;

    engine::GameObject* wharfObject = built.CreateGameObject("TouristWharf");
    wharf = wharfObject->AddComponent<TouristWharfController>();
    wharf->gameController = controller;
    engine::GameObject* row = Child(built, "Berths", wharfObject);
    for (int i = 0; i < berthCount; ++i)
        berths.push_back(
            Berth(built, "Berth", row, {-20.0f + 10.0f * static_cast<float>(i), 0.0f, 0.0f}, 4.0f));
    wharf->berths = berths;
    for (int j = 0; j < spawnerCount; ++j) {
        const float x = -10.0f + 20.0f * static_cast<float>(j);
        engine::GameObject* object = Child(built, "Spawner", wharfObject, {x, 0.0f, -60.0f});
        object->SetActive(false);
        auto* spawner = object->AddComponent<BoatSpawner>();
        spawner->backPoint = Child(built, "BackPoint", wharfObject, {x, 0.0f, -70.0f})->transform();
        spawners.push_back(spawner);
    }
    wharf->boatSpawners = spawners;
    controller->touristWharf = wharf;

    engine::GameObject* takeOutObject = built.CreateGameObject("TakeOutWharf");
    auto* takeOut = takeOutObject->AddComponent<TakeOutWharf>();
    for (float x : {40.0f, 46.0f})
        bridges.push_back(Berth(built, "Bridge", takeOutObject, {x, 0.0f, 0.0f}, 4.0f));
    takeOut->bridges = bridges;
    engine::GameObject* takeOutSpawnerObject =
        Child(built, "TakeOutSpawner", takeOutObject, {45.0f, 0.0f, -60.0f});
    takeOutSpawnerObject->SetActive(false);
    takeOutSpawner = takeOutSpawnerObject->AddComponent<TakeOutBoatSpawner>();
    takeOutSpawner->boatTemplate = TakeOutBoat::Template(1);
    takeOutSpawner->backPoint = Child(built, "BackPoint", takeOutObject, {45.0f, 0.0f, -70.0f})->transform();
    takeOut->takeOutBoatSpawner = takeOutSpawner;
    controller->takeOutWharf = takeOut;

    engine::GameObject* track = built.CreateGameObject("Track");
    track->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    train = Child(built, "Train", track)->AddComponent<TrainController>();
    train->initPoint = -50.0f;
    train->stopPoint = 0.0f;
    train->disapearPoint = 50.0f;
    train->transform()->SetLocalPosition({-50.0f, 0.0f, 0.0f});
    station = Berth(built, "Station", built.CreateGameObject("Railway"), {0.0f, 0.0f, 21.0f}, 6.0f);
    train->targetBridge = station;
    train->gameController = controller;
    controller->trainController = train;
}

}  // namespace harbour::test
