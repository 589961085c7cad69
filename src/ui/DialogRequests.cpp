/*
 * Turns events of the town, the controller and the task manager into dialog requests. Start makes
 * the subscriptions, so the controller has to be set or sit on the same object by then, and a task
 * manager set later gets no listener. Taps on buildings go through Tapped.
 */
#include "ui/DialogRequests.h"

#include <string>

#include "engine/GameObject.h"
#include "tasks/TaskManager.h"
#include "ui/Dialog.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/Town.h"

namespace harbour {

void DialogRequests::Start() {
    if (gameController == nullptr) gameController = gameObject()->GetComponent<GameController>();
    Town& town = gameController->town;
    Listen(town.DiamondsAdded,
           [this](int32_t count) { gameController->OpenDialog(Dialog::DiamondDialog, count); });
    Listen(town.DiamondsShort, [this] { gameController->OpenDialog(Dialog::TextDialog, 1); });
    Listen(town.Taken, [this](const Change& change) {
        if (change.what == Improvement::Build) gameController->CloseDialog(Dialog::BuildListDialog);
    });
    Listen(gameController->BuildingTapped, [this](ShopType building) { Tapped(building); });
    if (gameController->taskManager != nullptr)
        Listen(gameController->taskManager->TaskCompleteEvent,
               [this](const TaskData&) { gameController->OpenDialog(Dialog::TextDialog, 0); });
}

void DialogRequests::Tapped(ShopType building) {
    if (building == ShopType::TouristWharf) {
        gameController->OpenDialog(Dialog::ParkingInfoDialog, 0);
        return;
    }
    const ShopController* shop = gameController->FindShop(building);
    if (shop == nullptr) return;
    if (shop->isBuilded()) {
        gameController->OpenDialog(Dialog::ShopInfoDialog, static_cast<int32_t>(building));
        return;
    }
    // An empty text means that nothing is missing. A lot that lacks something gets the list and
    // then the message in normal play, but the message alone while the tutorial runs; one that
    // lacks nothing gets the list alone.
    const std::string missing = shop->MissingForBuild();
    if (missing.empty() || !gameController->isNewPlayerTeaching)
        gameController->OpenDialog(Dialog::BuildListDialog, static_cast<int32_t>(building));
    if (!missing.empty()) gameController->ShowMessage(missing);
}

}  // namespace harbour
