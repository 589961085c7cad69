/*
 * Sets up a small, repeatable harbour town for controller tests. The constructor redirects the
 * clock and data folder, seeds the random generator and fills in config and status. StartTown
 * hands these to GameMgr, has the runner build the scene through BuildTown, and begins recording
 * the controller's signals and dialog events. Step then moves the game on, and the accessors at
 * the end read the live state, sounds and save file. The destructor resets the shared services the
 * fixture changed, so the next test starts afresh.
 */
#include "controller/TownFixture.h"

#include <filesystem>

#include "controller/GameController.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/AudioSource.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tasks/TaskManager.h"
#include "ui/AudioManage.h"
#include "ui/CameraMove.h"
#include "ui/ParticlePlayFinish.h"
#include "ui/RewardEffectController.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/ShopController.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"
#include "world/TrainController.h"

namespace harbour::test {

namespace {

// Shops share these growth, stage and staff values, so a test can reuse the same arithmetic for
// each of them: with a start price of 10 the step is 5, and level 1 sells at 15.
Shop ShopRecord(double baseCost, double buildCost, std::string requirement) {
    Shop shop;
    shop.requirement = std::move(requirement);
    shop.base_cost = baseCost;
    shop.build_cost = buildCost;
    shop.grow_cost = 0.5f;
    shop.grow_production = 0.5f;
    shop.start_speed = 6.0f;  // 10 sales a minute, 10.5 at salary level 1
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

TaskConfig Task(TaskType type, std::string targetShop, std::string targetValue, int32_t rewardType,
                int32_t rewardValue) {
    TaskConfig task;
    task.title = "Task";
    task.type = static_cast<int32_t>(type);
    task.targetShop = std::move(targetShop);
    task.targetValue = std::move(targetValue);
    task.rewardType = rewardType;
    task.rewardValue = rewardValue;
    return task;
}

engine::GameObject* Child(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    return scene.CreateGameObject(name, parent->transform());
}

ParticlePlayFinish* Burst(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    engine::GameObject* object = Child(scene, name, parent);
    object->AddComponent<engine::ParticleSystem>();
    return object->AddComponent<ParticlePlayFinish>();
}

RewardEffectController* Effect(engine::Scene& scene, const char* name) {
    engine::GameObject* object = scene.CreateGameObject(name);
    auto* effect = object->AddComponent<RewardEffectController>();
    effect->coinEffect = Burst(scene, "Coins", object);
    effect->diamondEffect = Burst(scene, "Diamonds", object);
    effect->countText = Child(scene, "Count", object)->AddComponent<engine::Text>();
    return effect;
}

BridgeController* Berth(engine::Scene& scene, engine::GameObject* wharf) {
    return Child(scene, "Berth", wharf)->AddComponent<BridgeController>();
}

}  // namespace

TownFixture::TownFixture() {
    // The clock reads now on each call, so a test moves time by changing that member. The lambda
    // holds this, which is why the destructor must reset the clock.
    engine::Clock::SetSource([this] { return now; });
    engine::DataFolder::SetOverride(folder.path());
    engine::Input::Reset();
    engine::Random::Seed(7);
    GameMgr::ResetForTests();

    config.Initial_gold = "1000";
    config.ShopConfig.TouristWharf = ShopRecord(0, 0, "");
    config.ShopConfig.TouristWharf.salary_price = {"1"};  // one berth a level
    config.ShopConfig.TouristWharf.start_sell_price = 6;  // 6 boats a minute, +3 per advertising level
    config.ShopConfig.RestaurantShop = ShopRecord(10, 100, "");
    config.ShopConfig.RestaurantShop.initial = true;
    // The requirements form a chain: RestaurantShop is there from the start, MiscShop needs it,
    // and BakeryShop needs MiscShop.
    config.ShopConfig.MiscShop = ShopRecord(50, 500, "RestaurantShop");
    config.ShopConfig.BakeryShop = ShopRecord(50, 800, "MiscShop");
    config.Task = {Task(TaskType::UplevelShopToLevel, "RestaurantShop", "5", 0, 100),
                   Task(TaskType::BuildNewShop, "MiscShop", "1", 1, 7)};
    status.Coin = 1000;
}

TownFixture::~TownFixture() {
    // The runner goes first, while GameMgr, the data folder and the clock still serve this test,
    // so scene objects are not torn down against services that were already reset. The controller
    // lived in that scene, so its pointer is cleared next.
    runner.reset();
    controller = nullptr;
    GameController::debugMode = false;
    GameMgr::ResetForTests();
    engine::Input::Reset();
    engine::DataFolder::ClearOverride();
    engine::Clock::Reset();
}

void TownFixture::StartTown() {
    // The archive, config and status must be in place before the scene loads, because its objects
    // may read them as they start. Subscribing has to wait until after the first step, when
    // BuildTown has set controller, so events raised during that step are not recorded.
    GameMgr& gameMgr = GameMgr::Instance();
    gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder.path().string()));
    gameMgr.SetGameConfig(config);
    gameMgr.SetGameStatus(status);
    runner = std::make_unique<engine::Runner>(0.1f);
    runner->RegisterScene(GameMgr::kTownScene, [this](engine::Scene& scene) { BuildTown(scene); });
    runner->LoadScene(GameMgr::kTownScene);
    runner->Step();
    controller->newPlayerTeachUpdate.Add([this](std::string_view signal) { signals.emplace_back(signal); });
    controller->OpenDialogEvent.Add([this](Dialog dialog, int32_t arg) { opened.emplace_back(dialog, arg); });
    controller->CloseDialogEvent.Add([this](Dialog dialog) { closed.push_back(dialog); });
}

void TownFixture::Step() {
    // The input frame opens before the runner steps, so the game code sees input that belongs to
    // this frame.
    engine::Input::BeginFrame();
    runner->Step();
}

void TownFixture::BuildTown(engine::Scene& scene) {
    // BuildTown runs again whenever the scene is loaded, and the lists are filled by appending.
    // Without clearing them, pointers from the previous scene would stay in front of the new ones.
    berths.clear();
    bridges.clear();
    shops.clear();
    engine::GameObject* controllerObject = scene.CreateGameObject("GameController");
    controllerObject->SetTag(GameController::kTag);
    controller = controllerObject->AddComponent<GameController>();

    taskManager = scene.CreateGameObject("TaskManager")->AddComponent<TaskManager>();

    engine::GameObject* sound = scene.CreateGameObject("Sound");
    audioSource = sound->AddComponent<engine::AudioSource>();
    audio = sound->AddComponent<AudioManage>();
    audio->audioSource = audioSource;

    engine::GameObject* cameraObject = scene.CreateGameObject("Camera");
    camera = cameraObject->AddComponent<CameraMove>();
    camera->fo = scene.CreateGameObject("FollowPoint")->transform();

    engine::GameObject* wharfObject = scene.CreateGameObject("TouristWharf");
    wharf = wharfObject->AddComponent<TouristWharfController>();
    wharf->gameController = controller;
    // Three berths cover the highest wharf level: employee_price has three entries, so expansion
    // ends at level 3, and a factor of 1 gives 1 + 2 x 1 = 3 berths there.
    for (int i = 0; i < 3; ++i) berths.push_back(Berth(scene, wharfObject));
    wharf->berths = berths;
    engine::GameObject* spawner = Child(scene, "Spawner", wharfObject);
    // The object is made inactive before it gets its spawner, so the component never sits on an
    // active object until something switches it on. The take-out spawner below follows the same
    // order.
    spawner->SetActive(false);
    touristSpawner = spawner->AddComponent<BoatSpawner>();
    wharf->boatSpawners = {touristSpawner};

    engine::GameObject* takeOutObject = scene.CreateGameObject("TakeOutWharf");
    takeOut = takeOutObject->AddComponent<TakeOutWharf>();
    for (int i = 0; i < 2; ++i) bridges.push_back(Berth(scene, takeOutObject));
    takeOut->bridges = bridges;
    engine::GameObject* takeOutSpawnerObject = Child(scene, "TakeOutSpawner", takeOutObject);
    takeOutSpawnerObject->SetActive(false);
    takeOutSpawner = takeOutSpawnerObject->AddComponent<BoatSpawner>();
    takeOutSpawner->targetWharf = TargetWharf::TakeOutWharf;
    takeOut->takeOutBoatSpawner = takeOutSpawner;

    train = scene.CreateGameObject("Train")->AddComponent<TrainController>();
    train->initPoint = -50.0f;
    train->stopPoint = 0.0f;
    train->disapearPoint = 50.0f;

    uiEffect = Effect(scene, "UIRewardEffect");
    worldEffect = Effect(scene, "WorldRewardEffect");

    // The creation order differs from the requirement chain, so a shop's place in the scene says
    // nothing about when it unlocks.
    for (ShopType type : {ShopType::MiscShop, ShopType::RestaurantShop, ShopType::BakeryShop}) {
        engine::GameObject* object = scene.CreateGameObject(std::string(ShopTypeName(type)));
        auto* shop = object->AddComponent<ShopController>();
        shop->shopType = type;
        shop->_enterPoint = Child(scene, "Enter", object)->transform();
        engine::GameObject* models = Child(scene, "Models", object);
        // Two models stand against three bonus stages, so the last stage has no model of its own.
        for (int stage = 0; stage < 2; ++stage) Child(scene, "Stage", models);
        shop->levelModel = models->transform();
        engine::GameObject* sign = Child(scene, "Sign", object);
        Child(scene, "CanBuild", sign);
        Child(scene, "CannotBuild", sign);
        shop->sign = sign->transform();
        shops[type] = shop;
    }

    // The controller was created first but gets its references last, once every object exists, so
    // it must not use them while the scene is still being built.
    controller->touristWharf = wharf;
    controller->takeOutWharf = takeOut;
    controller->trainController = train;
    controller->cameraMove = camera;
    controller->taskManager = taskManager;
    controller->UIRewardEffect = uiEffect;
    controller->worldRewardEffect = worldEffect;
    controller->audioManage = audio;
}

GameStatus& TownFixture::state() const {
    return GameMgr::Instance().gameStatus();
}

const ShopStatus& TownFixture::Stored(ShopType type) const {
    // The type must have a stored status, since the pointer is dereferenced as it is.
    return *state().Shop(type);
}

std::vector<std::string> TownFixture::OneShots() const {
    std::vector<std::string> clips;
    // Only sounds started in the current frame are listed, so call this right after the Step that
    // should have played them.
    for (const engine::AudioSource::Start& start : audioSource->startedThisFrame()) {
        if (start.oneShot) clips.push_back(start.clip);
    }
    return clips;
}

std::string TownFixture::savePath() const {
    // The parts are joined without a separator, so kSaveFile has to begin with one.
    return folder.path().string() + ArchiveMgr::kSaveFile;
}

bool TownFixture::Saved() const {
    // This tells only that a save file exists. Once one is written it stays true, so it cannot
    // show a second save.
    return std::filesystem::exists(savePath());
}

}  // namespace harbour::test
