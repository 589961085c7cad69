#include "tutorial/TownSignals.h"

#include <vector>

#include "engine/GameObject.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TeachSignal.h"
#include "world/Town.h"

namespace harbour {

void TownSignals::Start() {
    if (gameController == nullptr) gameController = gameObject()->GetComponent<GameController>();
    Town& town = gameController->town;
    Listen(town.Paying, [this](const Change& change) {
        if (change.what == Improvement::Upgrade && gameController->isNewPlayerTeaching &&
            change.reached == Town::kTutorialTopLevel)
            gameController->newPlayerTeachUpdate.Invoke(TeachSignal::ShopArriveTen);
    });
    Listen(town.Reported, [this](const Change& change) {
        if (change.what == Improvement::Build) {
            gameController->newPlayerTeachUpdate.Invoke(TeachSignal::BuildNewShop);
        } else if (change.what == Improvement::WharfExpansion) {
            gameController->newPlayerTeachUpdate.Invoke(TeachSignal::WharfUplevel);
        } else if (change.what == Improvement::WharfAdvertising && change.reached == 3) {
            gameController->newPlayerTeachUpdate.Invoke(TeachSignal::WharfAdUplevelThree);
        }
    });
    coinsAdded_ = town.CoinsAdded.Subscribe([this] { CoinsAdded(); });
}

void TownSignals::CoinsAdded() {
    const std::vector<ShopController*>& shops = gameController->shops;
    if (shops.size() < 2) return;
    if (shops[1]->isBuilded()) {
        coinsAdded_.Reset();
        return;
    }
    bool coinEnough = false;
    if (gameController->town.ShopIsCanBuild(*shops[1]->shopCionfig, coinEnough) && coinEnough)
        gameController->newPlayerTeachUpdate.Invoke(TeachSignal::EnoughSecondBuild);
}

}  // namespace harbour
