/*
 * Sets up the small town that the world tests run in. The constructor fills in the config and
 * status, which a test may still change until StartTown() runs. BuildTown() then creates the
 * objects in the scene and keeps plain pointers to them for the tests. StartTown() also records
 * dialog events, and the destructor takes the town down again.
 */
#include "world/TownFixture.h"

#include <filesystem>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/Scene.h"
#include "support/TownParts.h"
#include "world/GameController.h"
#include "world/ShopperController.h"
#include "world/TakeOutWharf.h"
#include "world/TouristWharfController.h"

namespace harbour::test {

TownFixture::TownFixture() : TownTest(7) {
    config.Initial_gold = "1000";
    config.ShopConfig.TouristWharf = WharfRecord();
    // 10 sales a minute, 10.5 at salary level 1.
    config.ShopConfig.RestaurantShop = ShopRecord(10, 100, 6.0f, 4);
    config.ShopConfig.RestaurantShop.initial = true;
    config.ShopConfig.MiscShop = ShopRecord(50, 500, 6.0f, 4, "RestaurantShop");
    config.ShopConfig.BakeryShop = ShopRecord(50, 800, 6.0f, 4, "MiscShop");
    config.TakeOutCoat.VANS = TakeOutRecord(1000);  // out of the way
    config.Task = {TaskRecord("Task", TaskType::UplevelShopToLevel, "RestaurantShop", "5", 0, 100),
                   TaskRecord("Task", TaskType::BuildNewShop, "MiscShop", "1", 1, 7)};
    // Same sum as Initial_gold, so the two starting amounts agree.
    status.Coin = 1000;
}

// The runner goes first, while opened and closed still exist, because the dialog handlers capture
// this fixture and write to them. debugMode is static and would otherwise carry over into the next
// test.
TownFixture::~TownFixture() {
    runner.reset();
    GameController::debugMode = false;
}

// The handlers are added after the base start, so dialogs opened or closed during the start itself
// are not recorded.
void TownFixture::StartTown() {
    opened.clear();
    closed.clear();
    TownTest::StartTown();
    controller->OpenDialogEvent.Add([this](Dialog dialog, int32_t arg) { opened.emplace_back(dialog, arg); });
    controller->CloseDialogEvent.Add([this](Dialog dialog) { closed.push_back(dialog); });
}

void TownFixture::BuildTown(engine::Scene& built) {
    // The controller comes first because the wharves, train and pools are all given it.
    controller = AddGameController(built);
    taskManager = controller->taskManager;
    audio = controller->audioManage;
    camera = controller->cameraMove;

    // Three berths and one spawner, so index 0 below is the sole spawner.
    wharf = AddTouristWharf(built, controller, 3, 1);
    berths = wharf->berths;
    touristSpawner = wharf->boatSpawners[0];
    takeOut = AddTakeOutWharf(built, controller);
    bridges = takeOut->bridges;
    takeOutSpawner = takeOut->takeOutBoatSpawner;
    train = AddTrain(built, controller);
    shopperPool =
        AddShopperPool(built, controller, ShopperController::Template({ShopperController::ModelTemplate(0)}));
    boatPool = AddBoatPool(built, controller);

    uiEffect = AddRewardEffect(built, built.CreateGameObject("UIRewardEffect"), false);
    worldEffect = AddRewardEffect(built, built.CreateGameObject("WorldRewardEffect"), true);
    controller->UIRewardEffect = uiEffect;
    controller->worldRewardEffect = worldEffect;

    // Drops the pointers of a town built earlier by the same fixture.
    shops.clear();
    // The list sets the order in which shops are added. The map is sorted by ShopType, so looping
    // over shops need not follow it.
    for (ShopType type : {ShopType::MiscShop, ShopType::RestaurantShop, ShopType::BakeryShop})
        shops[type] = AddShop(built, {type, {}, 4.0f, config.GetShopConfig(type)->maxEmployeeCount()});
}

// The lookup is dereferenced unchecked, so the type must have a stored status.
const ShopStatus& TownFixture::Stored(ShopType type) const {
    return *state().Shop(type);
}

std::string TownFixture::savePath() const {
    return folder.path().string() + ArchiveMgr::kSaveFile;
}

// Without the flush the answer would depend on how far the worker has got.
bool TownFixture::Saved() const {
    GameMgr::Instance().FlushSaves();  // the minute's save is written on the save worker
    return std::filesystem::exists(savePath());
}

}  // namespace harbour::test
