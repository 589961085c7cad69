/*
 * Turns a test's settings into a small running town for the sale and shopper tests. The
 * constructor fills config, status and lots with defaults; a test may change them, and BuildTown
 * then creates the controller, pool, boat and shops from them. Land and Idle use the pool,
 * controller and boat that BuildTown sets, so they need a built town.
 */
#include "world/HarbourFixture.h"

#include "engine/GameObject.h"
#include "engine/NavWorld.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "support/TownParts.h"
#include "view/RewardEffectController.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/GameController.h"
#include "world/SalesmanController.h"
#include "world/ShopController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"

namespace harbour::test {

namespace {

constexpr float kShopLine = 10.0f;

Shop Record(double buildCost) {
    return ShopRecord(buildCost / 10.0, buildCost, 1.0f, 3);  // 60 sales a minute, 63 at salary level 1
}

}  // namespace

HarbourFixture::HarbourFixture() : TownTest(11) {
    config.Initial_gold = "1000";
    config.ShopConfig.TouristWharf = Record(0);
    config.ShopConfig.RestaurantShop = Record(100);
    // The restaurant gets no status entry here. This flag is what opens it, so a test that wants
    // no open shop has to clear it.
    config.ShopConfig.RestaurantShop.initial = true;
    config.ShopConfig.MiscShop = Record(500);
    config.ShopConfig.BakeryShop = Record(800);
    config.TakeOutCoat.VANS = TakeOutRecord(1'000'000);  // never
    config.Task = {TaskRecord("Serve", TaskType::ServerCustomerToCount, "RestaurantShop", "100")};
    status.Coin = 0;
    status.MiscShop = ShopStatus{1, true, 1, 0};
    status.BakeryShop = ShopStatus{1, true, 1, 0};
    lots = {{ShopType::RestaurantShop, 0.0f}, {ShopType::MiscShop, 25.0f}, {ShopType::BakeryShop, -25.0f}};
}

ShopperController* HarbourFixture::Idle(const engine::Vector3& at) {
    ShopperController* shopper = pool->Creat();
    shopper->transform()->SetPosition(at);
    shopper->gameController = controller;
    return shopper;
}

ShopperController* HarbourFixture::Land(const engine::Vector3& at) {
    ShopperController* shopper = Idle(at);
    // The boat's list must hold the shopper before Disembark starts its visit. Disembark picks the
    // target at once: tests read currentTargetShop right after Land, without a step.
    boat->shopperList.push_back(shopper);
    shopper->Disembark(boat);
    return shopper;
}

// The reference follows the live text, so a later sale can change what a kept reference reads.
const std::string& HarbourFixture::AmountShown(const SalesmanController* salesman) const {
    return salesman->rewardEffect->countmeshText->text;
}

void HarbourFixture::BuildTown(engine::Scene& built) {
    AddArea(built, 0, -50.0f, 50.0f, -50.0f, 50.0f);
    built.CreateGameObject("Navigation")->AddComponent<engine::NavWorld>();

    controller = AddGameController(built);
    // A wharf without berths or spawners; take-out boats never start.
    AddTouristWharf(built, controller, 0, 0);
    AddTakeOutWharf(built, controller);

    std::vector<engine::ObjectTemplate> models;
    for (int i = 0; i < variants; ++i) models.push_back(ShopperController::ModelTemplate(i));
    pool = AddShopperPool(built, controller, ShopperController::Template(models));

    engine::GameObject* boatObject = built.CreateGameObject("Boat");
    boatObject->transform()->SetPosition(kLanding + engine::Vector3(0.0f, 0.0f, -10.0f));
    boatObject->AddComponent<AStarPath>();
    boat = boatObject->AddComponent<BoatController>();
    boat->gameController = controller;
    boat->isCanBack = false;
    // Parking is the state in which returning shoppers can board. A test that needs the boat away
    // sets another state.
    boat->_boatState = BoatController::BoatState::Parking;

    // A test may start the town several times. Without this, a type dropped from lots would keep a
    // pointer to a shop of the previous town.
    shops.clear();
    for (const Lot& lot : lots)
        shops[lot.type] =
            AddShop(built, {lot.type, {lot.x, 0.0f, kShopLine}, 4.0f, lot.slots, lot.spots, lot.isEnter});
}

}  // namespace harbour::test
