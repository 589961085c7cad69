/*
 * Builds the harbour town that the boat tests run in and gives them ways to look at its boats and
 * steer its shoppers. The constructor fills in the default records, a test changes them or the
 * fixture's fields, and StartTown then has BuildTown create the scene and store pointers to its
 * parts. Those pointers belong to the latest town, so they must be read again after each
 * StartTown.
 */
#include "world/BoatFixture.h"

#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/NavWorld.h"
#include "engine/Scene.h"
#include "support/TownParts.h"
#include "world/BoatController.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"
#include "world/TakeOutBoat.h"
#include "world/TakeOutBoatSpawner.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"
#include "world/TrainController.h"

namespace harbour::test {

BoatFixture::BoatFixture() : TownTest(5) {
    config.Initial_gold = "0";
    config.ShopConfig.TouristWharf = WharfRecord();
    config.ShopConfig.RestaurantShop = ShopRecord(10, 100, 6.0f, 4);  // 10 sales a minute at salary level 0
    config.TakeOutCoat.VANS = TakeOutRecord(1000);  // out of the way unless a test brings it forward
    config.Task = {TaskRecord("Take-out", TaskType::GainTakeOutToCount, "", "10")};
    status.TouristWharf = ShopStatus{0, true, 2, 1};
    status.RestaurantShop = ShopStatus{1, true, 1, 1};
}

void BoatFixture::StartTown() {
    // Must come before the start: the tutorial's boat is announced while the town starts, so
    // clearing afterwards would lose it.
    firstBoats.clear();
    TownTest::StartTown();
}

std::vector<BoatController*> BoatFixture::Boats() const {
    std::vector<BoatController*> boats;
    // The flag includes inactive objects, which is how pooled boats are found. The train and the
    // take-out boats are BoatControllers too and have to be filtered out.
    for (BoatController* boat : scene->FindObjectsOfType<BoatController>(true)) {
        if (boat != train && dynamic_cast<TakeOutBoat*>(boat) == nullptr) boats.push_back(boat);
    }
    return boats;
}

std::vector<BoatController*> BoatFixture::Active() const {
    std::vector<BoatController*> active;
    for (BoatController* boat : Boats()) {
        // Relies on the pool switching off the objects it takes back.
        if (boat->gameObject()->activeSelf()) active.push_back(boat);
    }
    return active;
}

std::vector<TakeOutBoat*> BoatFixture::TakeOutBoats() const {
    return scene->FindObjectsOfType<TakeOutBoat>();
}

bool BoatFixture::OnLanding(const BridgeController* berth, const engine::Vector3& point) {
    const engine::Vector3 center = berth->disembarkPoint();
    const engine::Vector3 size = berth->_disembarkPoint->GetComponent<engine::BoxCollider>()->size;
    // The collider's size is the full width, hence the halves: an area 4 x 2 reaches 2 to either
    // side in x and 1 in z, edges included. The box is taken to be unrotated, unscaled and centred
    // on the landing point.
    return std::abs(point.x - center.x) <= size.x / 2 && std::abs(point.z - center.z) <= size.z / 2;
}

void BoatFixture::HoldAshore(const BoatController* boat, bool hold) {
    // Reaches only the shoppers on the list at this moment; while a boat is still landing them,
    // the call has to be repeated.
    for (ShopperController* shopper : boat->shopperList) shopper->SetEnabled(!hold);
}

void BoatFixture::ShopTakesShoppers(bool open) {
    shop->shopState = open ? ShopController::ShopState::Vacant : ShopController::ShopState::Fill;
}

void BoatFixture::BuildTown(engine::Scene& built) {
    // Created first, so that the shop has joined the town when the spawners start.
    shop = AddShop(built, {ShopType::RestaurantShop, {0.0f, 0.0f, 35.0f}, 3.0f, 1});

    AddArea(built, 0, -60.0f, 60.0f, 0.0f, 40.0f);
    // The four lanes cover the same water and differ only in their graph, so the graph mask of a
    // boat's path decides its lane.
    for (int lane = 1; lane <= 4; ++lane) AddArea(built, lane, -60.0f, 60.0f, -80.0f, 0.0f);
    built.CreateGameObject("Navigation")->AddComponent<engine::NavWorld>();

    controller = AddGameController(built);
    controller->isNewPlayerTeaching = tutorial;
    // The handler is attached while the town is built, before the first frame can announce a boat.
    if (tutorial)
        controller->FirstBoatAppearEvent.Add([this](BoatController* boat) { firstBoats.push_back(boat); });
    controller->UIRewardEffect = AddRewardEffect(built, built.CreateGameObject("UIRewardEffect"), false);
    worldEffect = AddRewardEffect(built, built.CreateGameObject("WorldRewardEffect"), true);
    controller->worldRewardEffect = worldEffect;

    boatPool = AddBoatPool(built, controller);
    shopperPool =
        AddShopperPool(built, controller,
                       [this, shopper = ShopperController::Template({ShopperController::ModelTemplate(0)})](
                           engine::Scene& scene, engine::Transform* parent) {
                           // Wraps the stock template so that each shopper the pool makes gets the
                           // fixture's count, read when the shopper is made and not when the town
                           // is built.
                           engine::GameObject* object = shopper(scene, parent);
                           object->GetComponent<ShopperController>()->shoppingCount = shoppingCount;
                           return object;
                       });

    wharf = AddTouristWharf(built, controller, berthCount, spawnerCount);
    berths = wharf->berths;
    spawners = wharf->boatSpawners;
    TakeOutWharf* takeOut = AddTakeOutWharf(built, controller);
    bridges = takeOut->bridges;
    // The wharf holds its spawner under a more general type; the cast is unchecked and relies on
    // AddTakeOutWharf having made a TakeOutBoatSpawner.
    takeOutSpawner = static_cast<TakeOutBoatSpawner*>(takeOut->takeOutBoatSpawner);
    train = AddTrain(built, controller);
    station = train->targetBridge;
}

}  // namespace harbour::test
