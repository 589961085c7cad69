#include "world/HarbourFixture.h"

#include <algorithm>

#include "controller/GameController.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/AudioSource.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/NavSurface.h"
#include "engine/NavWorld.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tasks/TaskManager.h"
#include "ui/AudioManage.h"
#include "ui/CameraMove.h"
#include "ui/ParticlePlayFinish.h"
#include "ui/RewardEffectController.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/BoatSpawner.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"

namespace harbour::test {

namespace {

constexpr double kStartTime = 1'700'000'000.0;
constexpr float kShopLine = 10.0f;

Shop ShopRecord(double buildCost, std::string requirement) {
    Shop shop;
    shop.requirement = std::move(requirement);
    shop.base_cost = buildCost / 10.0;
    shop.build_cost = buildCost;
    shop.grow_cost = 0.5f;
    shop.grow_production = 0.5f;
    shop.start_speed = 1.0f;  // 60 sales a minute, 63 at salary level 1
    shop.start_sell_price = 10;
    shop.max_level = 500;
    shop.max_queue = 3;
    shop.bonus_level = {1, 5, 10};
    shop.bonus_parameter = {1, 2, 3};
    shop.employee_price = {"0", "100", "200"};
    shop.salary_price = {"0", "50", "100"};
    shop.initial_leve = 1;
    shop.salary_leve = 1;
    shop.initialemployee_quantity = 1;
    return shop;
}

engine::GameObject* Child(engine::Scene& scene, const char* name, engine::GameObject* parent,
                          const engine::Vector3& at = engine::Vector3(0.0f)) {
    engine::GameObject* object = scene.CreateGameObject(name, parent->transform());
    object->transform()->SetLocalPosition(at);
    return object;
}

ParticlePlayFinish* Burst(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    engine::GameObject* object = Child(scene, name, parent);
    object->AddComponent<engine::ParticleSystem>();
    return object->AddComponent<ParticlePlayFinish>();
}

}  // namespace

HarbourFixture::HarbourFixture() {
    engine::Clock::SetSource([] { return kStartTime; });
    engine::DataFolder::SetOverride(folder.path());
    engine::Input::Reset();
    engine::Random::Seed(11);
    GameMgr::ResetForTests();

    config.Initial_gold = "1000";
    config.ShopConfig.TouristWharf = ShopRecord(0, "");
    config.ShopConfig.RestaurantShop = ShopRecord(100, "");
    config.ShopConfig.RestaurantShop.initial = true;
    config.ShopConfig.MiscShop = ShopRecord(500, "");
    config.ShopConfig.BakeryShop = ShopRecord(800, "");
    TaskConfig serve;
    serve.title = "Serve";
    serve.type = static_cast<int32_t>(TaskType::ServerCustomerToCount);
    serve.targetShop = "RestaurantShop";
    serve.targetValue = "100";
    config.Task = {serve};
    status.Coin = 0;
    status.MiscShop = ShopStatus{1, true, 1, 0};
    status.BakeryShop = ShopStatus{1, true, 1, 0};
    lots = {{ShopType::RestaurantShop, 0.0f}, {ShopType::MiscShop, 25.0f}, {ShopType::BakeryShop, -25.0f}};
}

HarbourFixture::~HarbourFixture() {
    runner.reset();
    GameMgr::ResetForTests();
    engine::Input::Reset();
    engine::DataFolder::ClearOverride();
    engine::Clock::Reset();
}

void HarbourFixture::StartTown() {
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

void HarbourFixture::Step() {
    runner->Step();
}

bool HarbourFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    for (float spent = 0.0f; spent < seconds; spent += runner->fixedDeltaTime()) {
        if (done()) return true;
        Step();
    }
    return done();
}

ShopperController* HarbourFixture::Idle(const engine::Vector3& at) {
    ShopperController* shopper = pool->Creat();
    shopper->transform()->SetPosition(at);
    shopper->gameController = controller;
    return shopper;
}

ShopperController* HarbourFixture::Land(const engine::Vector3& at) {
    ShopperController* shopper = Idle(at);
    boat->shopperList.push_back(shopper);
    shopper->Disembark(boat);
    return shopper;
}

GameStatus& HarbourFixture::state() const {
    return GameMgr::Instance().gameStatus();
}

std::vector<std::string> HarbourFixture::OneShots() const {
    std::vector<std::string> clips;
    for (const engine::AudioSource::Start& start : audioSource->startedThisFrame()) {
        if (start.oneShot) clips.push_back(start.clip);
    }
    return clips;
}

bool HarbourFixture::Pooled(const ShopperController* shopper) const {
    return !shopper->gameObject()->activeSelf() &&
           std::find(pool->shoppers.begin(), pool->shoppers.end(), shopper) != pool->shoppers.end();
}

const std::string& HarbourFixture::AmountShown(const SalesmanController* salesman) const {
    return salesman->rewardEffect->countmeshText->text;
}

void HarbourFixture::BuildTown(engine::Scene& built) {
    shops.clear();
    engine::GameObject* ground = built.CreateGameObject("Walkway");
    ground->AddComponent<engine::NavSurface>()->polygons = {
        {{-50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, 50.0f}, {-50.0f, 0.0f, 50.0f}}};
    built.CreateGameObject("Navigation")->AddComponent<engine::NavWorld>();

    engine::GameObject* controllerObject = built.CreateGameObject("GameController");
    controllerObject->SetTag(GameController::kTag);
    controller = controllerObject->AddComponent<GameController>();
    controller->taskManager = built.CreateGameObject("TaskManager")->AddComponent<TaskManager>();

    engine::GameObject* sound = built.CreateGameObject("Sound");
    audioSource = sound->AddComponent<engine::AudioSource>();
    controller->audioManage = sound->AddComponent<AudioManage>();
    controller->audioManage->audioSource = audioSource;

    controller->cameraMove = built.CreateGameObject("Camera")->AddComponent<CameraMove>();
    controller->cameraMove->fo = built.CreateGameObject("FollowPoint")->transform();

    // A wharf without berths, and a take-out spawner kept out of play under a hidden parent.
    controller->touristWharf = built.CreateGameObject("TouristWharf")->AddComponent<TouristWharfController>();
    controller->touristWharf->gameController = controller;
    engine::GameObject* takeOutObject = built.CreateGameObject("TakeOutWharf");
    controller->takeOutWharf = takeOutObject->AddComponent<TakeOutWharf>();
    engine::GameObject* shelf = Child(built, "Shelf", takeOutObject);
    shelf->SetActive(false);
    controller->takeOutWharf->takeOutBoatSpawner =
        Child(built, "TakeOutSpawner", shelf)->AddComponent<BoatSpawner>();

    pool = built.CreateGameObject("ShopperPool")->AddComponent<ShopperPool>();
    std::vector<engine::ObjectTemplate> models;
    for (int i = 0; i < variants; ++i) models.push_back(ShopperController::ModelTemplate(i));
    pool->shopperTemplate = ShopperController::Template(models);
    controller->shopperPool = pool;

    engine::GameObject* boatObject = built.CreateGameObject("Boat");
    boatObject->transform()->SetPosition(kLanding + engine::Vector3(0.0f, 0.0f, -10.0f));
    boatObject->AddComponent<AStarPath>();
    boat = boatObject->AddComponent<BoatController>();
    boat->gameController = controller;
    boat->isCanBack = false;
    boat->_boatState = BoatController::BoatState::Parking;

    for (const Lot& lot : lots) BuildShop(built, lot);
}

void HarbourFixture::BuildShop(engine::Scene& built, const Lot& lot) {
    engine::GameObject* object = built.CreateGameObject(std::string(ShopTypeName(lot.type)));
    object->transform()->SetPosition(engine::Vector3(lot.x, 0.0f, kShopLine));
    auto* shop = object->AddComponent<ShopController>();
    shop->shopType = lot.type;
    shop->isEnter = lot.isEnter;
    shop->_enterPoint = Child(built, "Enter", object, {0.0f, 0.0f, -4.0f})->transform();
    engine::GameObject* models = Child(built, "Models", object);
    for (int stage = 0; stage < 2; ++stage)
        built.Instantiate(ShopController::StageModelTemplate(lot.type, stage), models->transform());
    shop->levelModel = models->transform();
    shop->sign = built.Instantiate(ShopController::SignTemplate(), object->transform())->transform();
    engine::GameObject* effect = Child(built, "QuickService", object);
    effect->SetActive(false);
    shop->speedEffect = effect;
    for (int i = 0; i < lot.slots; ++i) {
        const float dx = 3.0f * static_cast<float>(i) - 1.5f * static_cast<float>(lot.slots - 1);
        engine::GameObject* slot = Child(built, "Salesman", object, {dx, 0.0f, -5.0f});
        auto* salesman = slot->AddComponent<SalesmanController>();
        salesman->window = Child(built, "Window", slot)->transform();
        engine::GameObject* queue = Child(built, "Queue", slot);
        for (int spot = 0; spot < lot.spots; ++spot)
            Child(built, "Spot", queue, {0.0f, 0.0f, -2.0f * static_cast<float>(spot + 2)});
        salesman->queuePoints = queue->transform();
        engine::GameObject* bar = Child(built, "Bar", slot, {0.0f, 3.0f, 0.0f});
        bar->SetActive(false);
        salesman->progressBar = Child(built, "Fill", bar)->AddComponent<engine::Image>();
        engine::GameObject* amount = Child(built, "Amount", slot, {0.0f, 4.0f, 0.0f});
        auto* reward = amount->AddComponent<RewardEffectController>();
        reward->coinEffect = Burst(built, "Coins", amount);
        reward->diamondEffect = Burst(built, "Diamonds", amount);
        reward->countmeshText = Child(built, "Count", amount)->AddComponent<engine::Text>();
        salesman->rewardEffect = reward;
        shop->salesmen.push_back(salesman);
    }
    shops[lot.type] = shop;
}

}  // namespace harbour::test
