#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/models/MeshLibrary.h"
#include "config/GameConfig.h"
#include "core/GameMgr.h"
#include "core/TestSupport.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CameraRig.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Visual.h"
#include "offers/HotBallController.h"
#include "offers/RewardManager.h"
#include "scenes/AutoPlayer.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/TownLayout.h"
#include "support/GroundPlane.h"
#include "tasks/TaskManager.h"
#include "ui/DialogController.h"
#include "view/CameraMove.h"
#include "view/RewardEffectController.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/TakeOutBoat.h"
#include "world/TakeOutBoatSpawner.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"
#include "world/TrainController.h"

namespace harbour {
namespace {

// The shipped configuration and layout, booted into the town with a fresh state past the tutorial.
class TownSceneTest : public ::testing::Test {
protected:
    TownSceneTest() {
        // Holds the wall clock at one instant, so the outcome doesn't depend on when the test
        // runs. The game time used in the loop below is separate and advances with the steps.
        engine::Clock::SetSource([] { return 1'700'000'000.0; });
        // Saves go to an empty temporary folder, which gives the fresh state the tests expect and
        // keeps them off real player data.
        engine::DataFolder::SetOverride(folder.path());
        engine::Random::Seed(1);
        // GameMgr is shared by the whole process, so whatever an earlier test loaded has to go
        // before the boot reads the new folder.
        GameMgr::Unload();
        runner = std::make_unique<engine::Runner>(0.1f);
        // Scenes are loaded by name, so they have to be registered before LoadScene.
        RegisterGameScenesPastTutorial(*runner);
        runner->LoadScene(BootScene::kName);
        while (runner->scene()->name() != GameMgr::kTownScene && engine::Time::time() < 5.0f) runner->Step();
        // The loop above also ends when game time reaches 5 seconds, so a boot that never arrives
        // at the town can't hang the suite.
        town = runner->scene();
        controller = town->FindWithTag(GameController::kTag)->GetComponent<GameController>();
        runner->Step();  // the shops start and join the controller
    }
    ~TownSceneTest() override {
        // The runner goes first because its scenes still use GameMgr and the data folder. The
        // folder is a member and so outlives this body, which lets the override be cleared while
        // the path still exists.
        runner.reset();
        GameMgr::Unload();
        engine::DataFolder::ClearOverride();
        engine::Clock::Reset();
    }

    // A separate copy read straight from the shipped file, to compare the built town against.
    const TownLayout layout = TownLayout::Load();
    test::TempFolder folder;
    std::unique_ptr<engine::Runner> runner;
    // Both pointers are borrowed from the runner's scene.
    engine::Scene* town = nullptr;
    GameController* controller = nullptr;
};

TEST_F(TownSceneTest, TheControllerHasEveryPartOfTheTown) {
    ASSERT_EQ(town->name(), GameMgr::kTownScene);
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->touristWharf, nullptr);
    EXPECT_NE(controller->takeOutWharf, nullptr);
    EXPECT_NE(controller->trainController, nullptr);
    EXPECT_NE(controller->cameraMove, nullptr);
    EXPECT_NE(controller->shopperPool, nullptr);
    EXPECT_NE(controller->boatPool, nullptr);
    EXPECT_NE(controller->taskManager, nullptr);
    EXPECT_NE(controller->UIRewardEffect, nullptr);
    EXPECT_NE(controller->worldRewardEffect, nullptr);
    EXPECT_NE(controller->audioManage, nullptr);
    const engine::Camera* camera = engine::Camera::main(*town);
    ASSERT_NE(camera, nullptr);
    // The controller has to move the same camera that the scene draws with.
    EXPECT_EQ(camera->GetComponent<CameraMove>(), controller->cameraMove);
    EXPECT_TRUE(controller->cameraMove->isCanControl);
}

TEST_F(TownSceneTest, EveryLotIsAShopWiredFromTheLayout) {
    ASSERT_EQ(controller->shops.size(), layout.shops.size());
    // The line above compares two lists that could both be short; this fixes the number of shipped
    // lots.
    ASSERT_EQ(controller->shops.size(), 23u);
    const GameConfig& config = GameMgr::Instance().gameConfig();
    for (const ShopLot& lot : layout.shops) {
        // Shop objects are named after their type, and this name is also how the other tests find
        // them.
        const std::string name(ShopTypeName(lot.shop));
        SCOPED_TRACE(name);
        engine::GameObject* object = town->Find(name);
        ASSERT_NE(object, nullptr);
        const auto* shop = object->GetComponent<ShopController>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->shopType, lot.shop);
        EXPECT_NE(object->GetComponent<engine::BoxCollider>(), nullptr);
        // Positions pass through parent transforms, so they are compared by distance and not for
        // equality.
        EXPECT_LT(glm::distance(shop->_enterPoint->position(), lot.enterPoint), 1e-3f);
        const Shop& record = *config.GetShopConfig(lot.shop);
        // One child model for each entry in the configuration's list of bonus levels.
        EXPECT_EQ(shop->levelModel->childCount(), record.bonus_level.size());
        EXPECT_EQ(shop->sign->childCount(), 2u);
        // The configuration sets the number of salesmen, not the lot, which may have spare slots.
        // The loop indexes the lot's slots by the same i, so the lot needs at least this many.
        ASSERT_EQ(shop->salesmen.size(), static_cast<size_t>(record.maxEmployeeCount()));
        for (size_t i = 0; i < shop->salesmen.size(); ++i) {
            const SalesmanController* salesman = shop->salesmen[i];
            EXPECT_LT(glm::distance(salesman->window->position(), lot.salesmen[i].window), 1e-3f);
            EXPECT_EQ(salesman->queuePoints->childCount(), lot.salesmen[i].queue.size());
            ASSERT_NE(salesman->progressBar, nullptr);
            // The bar exists from the start, but the object that holds it is switched off.
            EXPECT_FALSE(salesman->progressBar->transform()->parent()->gameObject()->activeSelf());
            EXPECT_NE(salesman->rewardEffect, nullptr);
        }
    }
    // The shipped data opens only the restaurant, which shows one model; the other lots show
    // their signs and no building.
    for (const ShopController* shop : controller->shops) {
        SCOPED_TRACE(ShopTypeName(shop->shopType));
        const bool built = shop->shopType == ShopType::RestaurantShop;
        EXPECT_EQ(shop->isBuilded(), built);
        EXPECT_EQ(shop->sign->gameObject()->activeSelf(), !built);
        // Adds up the active flags, so two models shown at once fail just as none would.
        size_t shown = 0;
        for (const engine::Transform* model : shop->levelModel->children())
            shown += model->gameObject()->activeSelf();
        EXPECT_EQ(shown, built ? 1u : 0u);
    }
}

TEST_F(TownSceneTest, WharfsAndTrainAreWiredFromTheLayout) {
    const TouristWharfController& wharf = *controller->touristWharf;
    EXPECT_EQ(town->Find("TouristWharf"), wharf.gameObject());
    ASSERT_EQ(wharf.berths.size(), 8u);
    for (size_t i = 0; i < wharf.berths.size(); ++i) {
        const BridgeController& berth = *wharf.berths[i];
        SCOPED_TRACE(i);
        // A boat's water lane follows the berth's place among its siblings.
        EXPECT_EQ(berth.transform()->GetSiblingIndex(), i);
        EXPECT_LT(glm::distance(berth.parkPoint(), layout.touristWharf.berths[i].mooringPoint), 1e-3f);
        const LayoutBox& area = layout.touristWharf.berths[i].landingArea;
        // Standing positions are drawn anew on each call, so one good draw proves little; twenty
        // have to fall inside the landing area.
        for (int draw = 0; draw < 20; ++draw) {
            const engine::Vector3 spot = berth.GetStandingPosition();
            EXPECT_TRUE(spot.x >= area.min().x - 1e-3f && spot.x <= area.max().x + 1e-3f &&
                        spot.z >= area.min().z - 1e-3f && spot.z <= area.max().z + 1e-3f);
        }
        // Level 1 opens the first berth only.
        EXPECT_EQ(berth.gameObject()->activeSelf(), i < static_cast<size_t>(wharf.berthCount));
    }
    ASSERT_EQ(wharf.boatSpawners.size(), 2u);
    for (size_t i = 0; i < wharf.boatSpawners.size(); ++i) {
        const BoatSpawner& spawner = *wharf.boatSpawners[i];
        EXPECT_TRUE(spawner.gameObject()->activeInHierarchy());
        EXPECT_EQ(spawner.gameController, controller);
        EXPECT_LT(glm::distance(spawner.backPoint->position(), layout.touristWharf.spawners[i].returnPoint),
                  1e-3f);
    }

    const TakeOutWharf& takeOut = *controller->takeOutWharf;
    ASSERT_EQ(takeOut.bridges.size(), 2u);
    // The wharf keeps its spawner under a more general type, so the cast also checks that the
    // right kind was wired in.
    const auto* takeOutSpawner = dynamic_cast<const TakeOutBoatSpawner*>(takeOut.takeOutBoatSpawner);
    ASSERT_NE(takeOutSpawner, nullptr);
    EXPECT_TRUE(takeOutSpawner->gameObject()->activeInHierarchy());
    EXPECT_TRUE(static_cast<bool>(takeOutSpawner->boatTemplate));
    EXPECT_EQ(takeOutSpawner->targetWharf, TargetWharf::TakeOutWharf);

    const TrainController& train = *controller->trainController;
    ASSERT_NE(train.targetBridge, nullptr);
    // The train's local x runs along the track: its stop is at the station.
    engine::Transform* railway = train.transform()->parent();
    // The stop is a distance along the track. Used as local x under the train's parent, it has to
    // give the same world point that the layout computes, or the train would halt away from the
    // platform.
    const engine::Vector3 stop = railway->TransformPoint({layout.train.stopPoint, 0.0f, 0.0f});
    EXPECT_LT(glm::distance(stop, layout.train.PointAt(layout.train.stopPoint)), 1e-2f);
}

TEST_F(TownSceneTest, ATapOnABuildingOrTheWharfReachesItsOwnCollider) {
    const engine::Camera& camera = *engine::Camera::main(*town);
    for (const char* name : {"TouristWharf", "RestaurantShop", "MiscShop", "Windmill", "FerrisWheel"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = town->Find(name);
        const auto* collider = object->GetComponent<engine::BoxCollider>();
        // The collider's centre is local to its object, so it has to go through the transform
        // before the camera can project it.
        const engine::Vector3 center = object->transform()->TransformPoint(collider->center);
        const engine::Vector3 screen = camera.WorldToScreenPoint(center);
        // Casts back through the very pixel the centre projects to. If another building's collider
        // stood in front from this camera, it would be hit first and the building couldn't be
        // tapped there.
        const engine::BoxCollider* hit =
            engine::PointerDispatcher::RaycastWorld(*town, camera, {screen.x, screen.y});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject(), object);
    }
}

TEST_F(TownSceneTest, OpenWaterBesideTheWharfCatchesNoTap) {
    const engine::Camera& camera = *engine::Camera::main(*town);
    const auto& berths = layout.touristWharf.berths;
    // Off the first berth's pier head, and the corner of the sea that the row of berths encloses.
    const engine::Vector3 head =
        berths.front().mooringPoint +
        glm::normalize(berths.front().mooringPoint - berths.front().landingArea.center) * 6.0f;
    // Combines the x of the last berth with the z of the first: berths ending at (10, 0, 50) and
    // (40, 0, 20) would give (40, 0, 50). One box round all the berths would cover this water.
    const engine::Vector3 corner{berths.back().mooringPoint.x, 0.0f, berths.front().mooringPoint.z};
    for (const engine::Vector3& sea : {head, corner}) {
        const engine::Vector3 screen = camera.WorldToScreenPoint(sea);
        const engine::BoxCollider* hit =
            engine::PointerDispatcher::RaycastWorld(*town, camera, {screen.x, screen.y});
        // Hitting nothing or some other object is fine; only the wharf must not answer here.
        EXPECT_TRUE(hit == nullptr || hit->gameObject()->name() != "TouristWharf") << sea.x << " " << sea.z;
    }
    // Each berth's pier still opens the wharf.
    for (const auto& berth : berths) {
        const engine::Vector3 screen =
            camera.WorldToScreenPoint((berth.mooringPoint + berth.landingArea.center) * 0.5f);
        const engine::BoxCollider* hit =
            engine::PointerDispatcher::RaycastWorld(*town, camera, {screen.x, screen.y});
        // The point is halfway between mooring and landing area, so the colliders have to follow
        // each pier and can't just be removed to pass the check above.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject()->name(), "TouristWharf");
    }
}

// A lot fits the building on it: the model reaches across most of the lot both ways, and even
// at its first stage what stands on its plinth spans a good share of the lot, so no cart sits
// small in the middle of a wide, empty lot.
TEST_F(TownSceneTest, LotsFitTheBuildingsThatStandOnThem) {
    art::MeshLibrary models;
    // The plinth every building stands on is this high; what rises above it is the building.
    constexpr float kPlinthTop = 0.125f;
    // Measures how far a mesh reaches in x and z, counting only vertices at or above the given
    // height. If none qualifies, the start values give a hugely negative size, which fails the
    // comparisons below.
    const auto extent = [&](const std::string& mesh, float above) {
        engine::Vector2 low(1e9f), high(-1e9f);
        for (const art::MeshVertex& vertex : models.Get(mesh).vertices) {
            if (vertex.position.y < above) continue;
            low = glm::min(low, engine::Vector2(vertex.position.x, vertex.position.z));
            high = glm::max(high, engine::Vector2(vertex.position.x, vertex.position.z));
        }
        return high - low;
    };
    for (const ShopLot& lot : layout.shops) {
        const std::string name(ShopTypeName(lot.shop));
        SCOPED_TRACE(name);
        const ShopController* shop = town->Find(name)->GetComponent<ShopController>();
        const engine::Transform* ground = shop->transform()->Find("Lot");
        ASSERT_NE(ground, nullptr);
        // The lot's ground is drawn at the lot's size, so its scale gives width in x and depth in
        // z.
        const engine::Vector3 size = ground->GetComponent<engine::Visual>()->scale;
        // Mesh sizes are in model units; this one factor is used for both directions, so the model
        // has to be scaled evenly.
        const float scale = shop->levelModel->localScale().x;
        const int last = static_cast<int>(shop->levelModel->childCount()) - 1;
        // The last child is the final stage, and the low limit of -1 takes in the plinth as well.
        // The result is two-dimensional, so whole.y is the depth and is compared with size.z.
        const engine::Vector2 whole = extent("building/" + name + "/" + std::to_string(last), -1.0f) * scale;
        EXPECT_GE(whole.x, 0.8f * size.x);
        EXPECT_GE(whole.y, 0.8f * size.z);
        // Leaves the plinth out, since it could fill the lot by itself and hide a tiny building on
        // top.
        const engine::Vector2 first = extent("building/" + name + "/0", kPlinthTop) * scale;
        // Compares longer side with longer side. On a lot of 10 by 8 the final stage has to reach
        // 8 by 6.4, while the first stage needs 4 along its longer side.
        EXPECT_GE(std::max(first.x, first.y), 0.4f * std::max(size.x, size.z));
    }
}

TEST_F(TownSceneTest, TheRailwayCrossesTheWaterOnABridgeAndThePlatformReachesTheRails) {
    std::vector<engine::Vector3> bridges;
    std::vector<engine::Vector3> offshore;
    const engine::Visual* edge = nullptr;
    const engine::Visual* station = nullptr;
    for (const engine::Visual* visual : town->FindObjectsOfType<engine::Visual>(true)) {
        const engine::Vector3 at = visual->transform()->position();
        const std::string& name = visual->gameObject()->name();
        // Its deck's top at the rails' foot.
        if (name == "RailBridge")
            bridges.push_back(at + engine::Vector3(0.0f, art::MeshLibrary::kPierDeckTop, 0.0f));
        if (name == "Track" && !test::Inside(layout.island, {at.x, at.z})) offshore.push_back(at);
        if (name == "PlatformEdge") edge = visual;
        if (name == "Station") station = visual;
    }
    ASSERT_FALSE(offshore.empty());  // the shipped track runs off the island at both ends
    EXPECT_EQ(bridges, offshore);
    ASSERT_NE(edge, nullptr);
    // Its far side meets the rails' side.
    const float rails = layout.train.track.front().x;
    const float far = edge->transform()->position().x + edge->scale.x * 0.5f;
    EXPECT_NEAR(far, rails - 1.2f, 0.05f);
    // Both models are a platform's height tall: the slab stands level with the station's platform.
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(edge->scale.y, station->scale.y);
}

TEST_F(TownSceneTest, HiredSalesmenStandAtTheirWindows) {
    ShopController* restaurant = town->Find("RestaurantShop")->GetComponent<ShopController>();
    ASSERT_GE(restaurant->salesmen.size(), 2u);
    // A salesman may have no figure yet, so a null model counts as not shown. The whole parent
    // chain has to be active, not just the figure.
    const auto shown = [&](size_t i) {
        const engine::GameObject* figure = restaurant->salesmen[i]->model;
        return figure != nullptr && figure->activeInHierarchy();
    };
    EXPECT_EQ(restaurant->saleManCount, 1);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    const engine::Vector3 window = restaurant->salesmen[0]->window->position();
    EXPECT_LT(glm::distance(restaurant->salesmen[0]->model->transform()->position(), window), 3.0f);
    // Hires at a price of 0, so no coins are needed. The figure has to appear at once, as no step
    // runs before the check.
    controller->Employee(ShopType::RestaurantShop, BigDecimal(0));
    EXPECT_TRUE(shown(1));
}

TEST_F(TownSceneTest, AMarkerShowsOverABuiltShopWhileItsUpgradeIsAffordable) {
    ShopController* restaurant = town->Find("RestaurantShop")->GetComponent<ShopController>();
    ShopController* store = town->Find("MiscShop")->GetComponent<ShopController>();
    ASSERT_NE(restaurant->upgradeMarker, nullptr);
    const BigDecimal cost = restaurant->shopCionfig->GetNextUpLevelShopCost(restaurant->level);
    // Empties the purse and refills it through the controller, the same way the game changes
    // coins, so the marker gets its usual update. No step follows, so it has to react straight
    // away.
    const auto setCoins = [&](const BigDecimal& coins) {
        controller->SubtractCoin(controller->coin());
        controller->AddCoin(coins);
    };
    // One coin short hides the marker and the exact price shows it, which pins down the limit as
    // "at least the cost".
    setCoins(cost - BigDecimal(1));
    EXPECT_FALSE(restaurant->upgradeMarker->activeSelf());
    setCoins(cost);
    EXPECT_TRUE(restaurant->upgradeMarker->activeSelf());
    EXPECT_FALSE(store->upgradeMarker->activeSelf());  // not built
    // Bought, the next level costs more than what is left.
    controller->UpLevelShop(ShopType::RestaurantShop, cost);
    EXPECT_FALSE(restaurant->upgradeMarker->activeSelf());
}

TEST_F(TownSceneTest, ANewBuildingGrowsBackToItsLotSizeWithABurstAndSoDoesANewStage) {
    ShopController* store = town->Find("MiscShop")->GetComponent<ShopController>();
    // Read before anything is built, because the scale changes during the animation and this is
    // the size it has to return to.
    const engine::Vector3 full = store->levelModel->localScale();
    ASSERT_NE(store->celebration, nullptr);
    EXPECT_FALSE(store->celebration->activeSelf());
    controller->AddCoin(store->shopCionfig->buildCost());
    controller->BuildShop(ShopType::MiscShop);
    ASSERT_TRUE(store->isBuilded());
    EXPECT_TRUE(store->celebration->activeSelf());
    // No step has run since the purchase, so this sees the first moment of the growth, at less
    // than half size.
    EXPECT_LT(store->levelModel->localScale().x, full.x * 0.5f);
    runner->RunFor(1.0f);
    EXPECT_LT(glm::distance(store->levelModel->localScale(), full), 1e-4f);

    // Into the next stage: the model pops up from a smaller size and the burst plays again.
    store->celebration->SetActive(false);
    // Puts the level one below the start of the next stage, so the single upgrade that follows
    // crosses into it. If the stage began at 25, the shop would go from 24 to 25.
    store->level = store->shopCionfig->GetStagePointLevel(1) - 1;
    store->UpLevelShop(ShopType::MiscShop);
    EXPECT_TRUE(store->celebration->activeSelf());
    // A new stage starts from a larger size than a new building does, so the limit is 90 % here
    // instead of half.
    EXPECT_LT(store->levelModel->localScale().x, full.x * 0.9f);
    runner->RunFor(1.0f);
    EXPECT_LT(glm::distance(store->levelModel->localScale(), full), 1e-4f);
    // Within a stage nothing pops.
    store->celebration->SetActive(false);
    // The shop is now at the stage's first level, so one more upgrade stays inside it.
    store->UpLevelShop(ShopType::MiscShop);
    EXPECT_FALSE(store->celebration->activeSelf());
}

TEST_F(TownSceneTest, TheGreedyPlayerBuysOnlyWhatTheDialogsOffer) {
    auto* player = town->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    player->strategy = AutoPlayer::Strategy::Greedy;
    player->gameController = controller;
    // A 1 with forty zeros, built as text because no built-in integer holds it. Coins never run
    // out, so only the purchase rules limit the player.
    controller->AddCoin(BigDecimal::Parse("1" + std::string(40, '0')));
    // Calls the decision directly without stepping the game, so each round is exactly one
    // decision. The count below then says that every one of them bought something.
    for (int round = 0; round < 400; ++round) player->Decide();
    EXPECT_EQ(player->purchases, 400);
    EXPECT_GT(player->buildingsBought, 3);
    const GameConfig& config = GameMgr::Instance().gameConfig();
    for (const ShopController* shop : controller->shops) {
        const ShopStatus status = controller->GetShopStatus(shop->shopType);
        // Closed shops have no levels to check; the open ones include those bought above.
        if (!status.isOpen) continue;
        SCOPED_TRACE(ShopTypeName(shop->shopType));
        const Shop& record = *config.GetShopConfig(shop->shopType);
        // Built only once its requirement was, and never past a maximum.
        if (!record.requirement.empty()) {
            EXPECT_TRUE(GameMgr::Instance().GetShopStatus(record.requirement).isOpen);
        }
        EXPECT_LE(status.level, record.max_level);
        EXPECT_LE(status.saleManCount, record.maxEmployeeCount());
        // Strictly below the maximum, unlike the level and the number of salesmen, which may equal
        // theirs.
        EXPECT_LT(status.salaryLevel, record.maxSalaryLevel());
    }
    // The wharf's level is capped by its employee maximum, not by max_level as for the shops.
    EXPECT_LE(controller->touristWharf->level, controller->touristWharf->shopCionfig->maxEmployeeCount());
}

TEST_F(TownSceneTest, TheGreedyPlayerCollectsAMooredTakeOutBoat) {
    auto* player = town->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    player->strategy = AutoPlayer::Strategy::Greedy;
    player->decisionSeconds = 1.0e6f;  // only the calls below decide
    player->gameController = controller;
    // Looks the boat up afresh on each call and returns null when none can be collected. With
    // several, the last one visited wins.
    const auto moored = [this] {
        TakeOutBoat* found = nullptr;
        town->ForEach<TakeOutBoat>([&found](TakeOutBoat& boat) {
            if (boat.canPickUp()) found = &boat;
        });
        return found;
    };
    // Waits up to 180 game seconds in steps of one and stops as soon as a boat can be collected,
    // so it is still moored when the player decides.
    for (int second = 0; second < 180 && moored() == nullptr; ++second) runner->RunFor(1.0f);
    TakeOutBoat* boat = moored();
    ASSERT_NE(boat, nullptr);
    std::vector<std::string> signals;
    // Added only once the boat has moored, so signals from the wait aren't recorded. Each view is
    // copied into a string, since the text it points to need not outlive the call.
    controller->newPlayerTeachUpdate.Add(
        [&signals](std::string_view signal) { signals.emplace_back(signal); });
    player->Decide();
    EXPECT_EQ(player->takeOutCollected, 1);
    EXPECT_EQ(boat->_boatState, BoatController::BoatState::Back);
    EXPECT_FALSE(boat->box->activeSelf());
    // The payout went through the controller, as a tap pays it.
    EXPECT_NE(std::find(signals.begin(), signals.end(), "FirstGainTakeOut"), signals.end());
}

// Whether a world point lies over one of the object's colliders on the ground plane.
bool Over(const engine::GameObject& object, const engine::Vector3& point) {
    // Goes through every component because an object can carry several colliders, while
    // GetComponent would return just one.
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const engine::BoxCollider*>(component.get());
        if (collider == nullptr) continue;
        // Moving the point into the object's own space lets rotation and scale be handled by the
        // transform, so a plain box test is enough. A collider 8 wide then covers local x from -4
        // to 4 round its centre.
        const engine::Vector3 local = object.transform()->InverseTransformPoint(point) - collider->center;
        if (std::abs(local.x) <= collider->size.x * 0.5f && std::abs(local.z) <= collider->size.z * 0.5f)
            return true;
    }
    return false;
}

// Expects at least three numbers, in the order x, y, z; at() checks each index.
engine::Vector3 FingerPoint(const ProccessConfig& step) {
    return {static_cast<float>(step.fingerPos.at(0)), static_cast<float>(step.fingerPos.at(1)),
            static_cast<float>(step.fingerPos.at(2))};
}

TEST_F(TownSceneTest, TheTutorialPointsAtTheTownsOwnPlaces) {
    const NewPlayerTeachConfig& teach = GameMgr::Instance().gameConfig().NewPlayerTeach;
    // Returns a copy of the first step of the given type. The result of the search is used
    // directly, so the list has to contain such a step.
    const auto step = [](const std::vector<ProccessConfig>& steps, std::string_view type) {
        return *std::find_if(steps.begin(), steps.end(),
                             [type](const ProccessConfig& s) { return s.type == type; });
    };
    // The type strings are compared letter by letter, so they have to keep the spelling used in
    // the configuration.
    EXPECT_TRUE(Over(*town->Find("RestaurantShop"), FingerPoint(step(teach.UpdateShop, "WorldFingger"))));
    EXPECT_TRUE(Over(*town->Find("TouristWharf"), FingerPoint(step(teach.UpdateWharf, "WorldFingger"))));
    // The first take-out boat moors at the first take-out berth, where the camera goes first.
    const engine::Vector3 berth = controller->takeOutWharf->bridges.front()->parkPoint();
    // Drops the height, since the finger floats above the spot it points at.
    const auto onGround = [](engine::Vector3 point) { return engine::Vector2(point.x, point.z); };
    EXPECT_LT(
        glm::distance(onGround(FingerPoint(step(teach.GainTakeOutBoat, "WorldFingger"))), onGround(berth)),
        3.0f);
    // The camera only has to bring the berth into view, so its target may be 15 units away, while
    // the finger above has to be within 3.
    EXPECT_LT(
        glm::distance(onGround(FingerPoint(step(teach.GainTakeOutBoat, "MoveToPoint"))), onGround(berth)),
        15.0f);
}

// The ground the camera shows: the screen's corners cast onto y = 0, the area of their quad.
float GroundInView(const engine::Camera& camera) {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    std::vector<engine::Vector2> corners;
    for (const engine::Vector2 screen : {engine::Vector2{0, 0}, {w, 0}, {w, h}, {0, h}}) {
        const engine::Ray ray = camera.ScreenPointToRay(screen);
        const float t = -ray.origin.y / ray.direction.y;
        const engine::Vector3 ground = ray.origin + ray.direction * t;
        corners.push_back({ground.x, ground.z});
    }
    float twice = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector2& a = corners[i];
        const engine::Vector2& b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Turning the screen keeps the same ground in view (it once zoomed out to the whole town one way
// and far in the other), and the farthest zoom shows the whole town at either shape.
TEST_F(TownSceneTest, AResizeKeepsTheGroundInViewAndTheFarthestZoomShowsTheWholeTown) {
    const engine::Camera& camera = *engine::Camera::main(*town);
    auto* move = camera.GetComponent<CameraMove>();
    const auto settle = [&] {
        for (int frame = 0; frame < 3; ++frame) runner->Step();
    };
    settle();
    const float landscape = GroundInView(camera);
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{1080, 2340}}) {
        engine::Screen::SetSize(width, height);
        settle();
        EXPECT_NEAR(GroundInView(camera) / landscape, 1.0f, 0.01f) << width << "x" << height;
    }
    const engine::Vector2 town = layout.camera.max - layout.camera.min + layout.camera.view;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        engine::Screen::SetSize(width, height);
        for (int turn = 0; turn < 200; ++turn) {
            engine::Input::BeginFrame();
            engine::Input::MovePointer({static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f});
            engine::Input::Scroll(-1.0f);
            runner->Step();
        }
        const float size = move->maincamera->orthographicSize;
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        EXPECT_GE(2.0f * size * aspect + 0.01f, town.x) << width << "x" << height;
        EXPECT_GE(2.0f * size / std::abs(camera.transform()->forward().y) + 0.01f, town.y)
            << width << "x" << height;
    }
    engine::Screen::Reset();
}

// The height on screen, in pixels, of `up` world units standing at `at` and facing the camera.
float PixelsHigh(const engine::Camera& camera, const engine::Transform& at, float up) {
    const engine::Vector3 base = at.position();
    const engine::Vector3 top = base + at.up() * up;
    return std::abs(camera.WorldToScreenPoint(top).y - camera.WorldToScreenPoint(base).y);
}

// At the first view a floating sale amount stands about 33 pixels high in gold, the serving bar
// over a salesman is wide and tall enough to follow (they once were 10 and 16 x 3 pixels), and the
// affordable-upgrade mark is an icon turned to the camera, some 46 pixels high.
TEST_F(TownSceneTest, SaleAmountsServingBarsAndTheUpgradeMarkReadAtTheFirstView) {
    const engine::Camera& camera = *engine::Camera::main(*town);
    runner->Step();
    const ShopController* restaurant = town->Find("RestaurantShop")->GetComponent<ShopController>();
    ASSERT_FALSE(restaurant->salesmen.empty());
    const SalesmanController& salesman = *restaurant->salesmen.front();
    const engine::Text& amount = *salesman.rewardEffect->countmeshText;
    const float scale = amount.transform()->lossyScale().y;
    EXPECT_GE(PixelsHigh(camera, *amount.transform(), static_cast<float>(amount.fontSize) * scale), 24.0f);
    EXPECT_GT(amount.color.r, 0.9f);
    EXPECT_GT(amount.color.g, 0.75f);
    EXPECT_LT(amount.color.b, 0.4f);
    const auto& bar = *static_cast<const engine::RectTransform*>(salesman.progressBar->transform()->parent());
    const float barScale = bar.lossyScale().x;
    const float wide =
        std::abs(camera.WorldToScreenPoint(bar.position() + bar.right() * bar.sizeDelta.x * barScale).x -
                 camera.WorldToScreenPoint(bar.position()).x);
    EXPECT_GE(wide, 24.0f);
    EXPECT_GE(PixelsHigh(camera, bar, bar.sizeDelta.y * barScale), 6.0f);

    // The affordable-upgrade mark is a picture facing the camera.
    const auto& mark = *static_cast<const engine::RectTransform*>(restaurant->upgradeMarker->transform());
    EXPECT_NE(restaurant->upgradeMarker->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_GT(glm::dot(mark.forward(), camera.transform()->forward()), 0.99f);
    EXPECT_GE(PixelsHigh(camera, mark, mark.sizeDelta.y * mark.lossyScale().y), 32.0f);
}

// Elements of one screen canvas are drawn in the order of the hierarchy.
bool DrawnBefore(const engine::Transform& first, const engine::Transform& second) {
    const auto path = [](const engine::Transform& to) {
        std::vector<const engine::Transform*> up;
        for (const engine::Transform* at = &to; at != nullptr; at = at->parent()) up.insert(up.begin(), at);
        return up;
    };
    const auto a = path(first);
    const auto b = path(second);
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
    return common > 0 && common < a.size() && common < b.size() &&
           a[common]->GetSiblingIndex() < b[common]->GetSiblingIndex();
}

// A windfall's amount (a task's reward, a take-out boat's payout) shows on the screen over the
// HUD and under an open dialog, which it once covered.
TEST_F(TownSceneTest, AWindfallsAmountDrawsOverTheHudAndUnderTheDialogs) {
    const engine::Transform& windfall = *controller->UIRewardEffect->transform();
    const auto* router = town->FindObjectOfType<DialogController>();
    ASSERT_NE(router, nullptr);
    const engine::Transform& dialog = *router->DialogObject(Dialog::TaskDialog)->transform();
    const engine::Transform& coins = *town->Find("CoinPanel")->transform();
    EXPECT_EQ(windfall.gameObject()->GetComponentInParent<engine::Canvas>(),
              dialog.gameObject()->GetComponentInParent<engine::Canvas>());
    EXPECT_TRUE(DrawnBefore(windfall, dialog));
    EXPECT_TRUE(DrawnBefore(coins, windfall));
}

// A moored take-out boat that the camera does not show gets a mark at the screen's edge, on the
// side where the boat lies; a tap on the mark brings the boat into view and the mark goes.
TEST_F(TownSceneTest, AMooredTakeOutBoatOutOfViewHasAMarkAtTheEdgeThatBringsItIntoView) {
    const engine::Camera& camera = *engine::Camera::main(*town);
    TakeOutBoat* boat = nullptr;
    for (int second = 0; second < 180 && boat == nullptr; ++second) {
        runner->RunFor(1.0f);
        town->ForEach<TakeOutBoat>([&boat](TakeOutBoat& moored) {
            if (moored.canPickUp()) boat = &moored;
        });
    }
    ASSERT_NE(boat, nullptr);
    engine::GameObject* mark =
        town->Find("TakeOutMarkHolder")->transform()->Find("TakeOutMark")->gameObject();
    ASSERT_NE(mark, nullptr);
    const auto onScreen = [](const engine::Vector3& at) {
        return at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(engine::Screen::width()) &&
               at.y <= static_cast<float>(engine::Screen::height());
    };
    // Away from the boat: the far corner of the town.
    auto* move = camera.GetComponent<CameraMove>();
    move->fo->SetPosition({layout.camera.max.x, 0.0f, layout.camera.max.y});
    runner->RunFor(3.0f);
    const engine::Vector3 boatOnScreen = camera.WorldToScreenPoint(boat->transform()->position());
    ASSERT_FALSE(onScreen(boatOnScreen));
    ASSERT_TRUE(mark->activeSelf());
    const engine::Vector3 at = mark->transform()->position();
    EXPECT_TRUE(onScreen(at)) << at.x << ", " << at.y;
    // On the boat's side of the screen's centre.
    const engine::Vector2 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    const engine::Vector2 toBoat = engine::Vector2(boatOnScreen.x, boatOnScreen.y) - centre;
    const engine::Vector2 toMark = engine::Vector2(at.x, at.y) - centre;
    EXPECT_GT(glm::dot(glm::normalize(toBoat), glm::normalize(toMark)), 0.99f);

    mark->GetComponent<engine::Button>()->onClick.Invoke();
    runner->RunFor(3.0f);
    EXPECT_TRUE(onScreen(camera.WorldToScreenPoint(boat->transform()->position())));
    EXPECT_FALSE(mark->activeSelf());

    // The resting balloon, likewise; flying in, it has no mark.
    auto* balloon = town->FindObjectOfType<HotBallController>(true);
    ASSERT_NE(balloon, nullptr);
    engine::GameObject* balloonMark =
        town->Find("BalloonMarkHolder")->transform()->Find("BalloonMark")->gameObject();
    move->fo->SetPosition({layout.camera.max.x, 0.0f, layout.camera.max.y});
    balloon->Come();
    runner->Step();
    EXPECT_FALSE(balloonMark->activeSelf());
    balloon->transform()->SetPosition(balloon->initPos);
    balloon->ChangeIdle();
    runner->RunFor(3.0f);
    ASSERT_FALSE(onScreen(camera.WorldToScreenPoint(balloon->transform()->position())));
    EXPECT_TRUE(balloonMark->activeSelf());
    balloonMark->GetComponent<engine::Button>()->onClick.Invoke();
    runner->RunFor(3.0f);
    EXPECT_TRUE(onScreen(camera.WorldToScreenPoint(balloon->transform()->position())));
    EXPECT_FALSE(balloonMark->activeSelf());
}

TEST_F(TownSceneTest, TheAutoPlayerTapsTheRestingBalloonWhereAPlayerSeesIt) {
    // The pointer rests at the screen's corner, a diamond popup covers the town and the balloon
    // rests out of view: a tap is where the player taps, not where the pointer was left.
    auto* player = town->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    player->strategy = AutoPlayer::Strategy::Idle;
    player->decisionSeconds = 1.0e6f;  // only the calls below decide
    player->gameController = controller;
    runner->Step();
    auto* balloon = town->FindObjectOfType<HotBallController>(true);
    balloon->Come();
    runner->Step();
    balloon->transform()->SetPosition(balloon->initPos);
    balloon->ChangeIdle();
    const engine::Camera& camera = *engine::Camera::main(*town);
    camera.GetComponent<CameraMove>()->fo->SetPosition({layout.camera.max.x, 0.0f, layout.camera.max.y});
    town->FindObjectOfType<RewardManager>()->Timed(RewardType::HotBall)->isShow = true;
    controller->AddDiamond(5);
    runner->RunFor(3.0f);
    engine::Input::MovePointer({0.0f, 0.0f});
    Dialog top{};
    ASSERT_TRUE(town->FindObjectOfType<DialogController>()->TopDialog(top));
    ASSERT_EQ(top, Dialog::DiamondDialog);

    player->Decide();  // closes the popup and brings the balloon into view
    EXPECT_FALSE(town->FindObjectOfType<DialogController>()->TopDialog(top));
    runner->RunFor(3.0f);
    player->Decide();  // taps it
    EXPECT_EQ(player->offers[static_cast<size_t>(RewardType::HotBall)].accepted, 1);
    EXPECT_EQ(balloon->state, HotBallController::State::Leave);
}

}  // namespace
}  // namespace harbour
