/*
 * Translates what happens in the town, the moving world and the dialogs into the tutorial's text
 * signals. Start subscribes to the sources; moments and dialogs go through a SignalOf mapping and
 * then Raise, while improvements and coins invoke newPlayerTeachUpdate directly. The coin
 * subscription is held apart from the others because it ends early.
 */
#include "tutorial/TownSignals.h"

#include <vector>

#include "engine/GameObject.h"
#include "tutorial/TeachSignal.h"
#include "ui/Dialog.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/Town.h"

namespace harbour {

namespace {

// An empty result means no signal, and Raise drops it.
std::string_view SignalOf(Moment moment) {
    switch (moment) {
        case Moment::FirstBoatParked:
            return TeachSignal::FirstBoatParking;
        case Moment::FirstShopperEntered:
            return TeachSignal::FirstShopperShopping;
        case Moment::FirstShopperLeft:
            return TeachSignal::FirstShopperShoppingComplete;
        case Moment::TakeOutCollected:
            return TeachSignal::FirstGainTakeOut;
        case Moment::CameraArrived:
            return TeachSignal::MoveToPointComplete;
    }
    return {};
}

// The signals of the dialogs the tutorial points into; none for the others.
std::string_view SignalOf(Dialog dialog, bool shown) {
    switch (dialog) {
        case Dialog::ShopInfoDialog:
            return shown ? TeachSignal::OpenShopDialog : TeachSignal::CloseShopDialog;
        case Dialog::ParkingInfoDialog:
            return shown ? TeachSignal::OpenWharfDialog : TeachSignal::CloseWharfDialog;
        case Dialog::BuildListDialog:
            return shown ? TeachSignal::OpenBuildDialog : std::string_view();
        default:
            return {};
    }
}

}  // namespace

void TownSignals::Start() {
    // A controller set beforehand is kept; otherwise one must sit on the same object, as the next
    // line uses it.
    if (gameController == nullptr) gameController = gameObject()->GetComponent<GameController>();
    Town& town = gameController->town;
    // The level must equal the tutorial's top level exactly, so upgrades below or beyond it signal
    // nothing.
    Listen(town.Paying, [this](const Change& change) {
        if (change.what == Improvement::Upgrade && gameController->isNewPlayerTeaching &&
            change.reached == Town::kTutorialTopLevel)
            gameController->newPlayerTeachUpdate.Invoke(TeachSignal::ShopArriveTen);
    });
    // Every wharf expansion signals, but advertising only on reaching 3, not 2 or 4. Unlike the
    // shop signal above, these do not depend on the tutorial running.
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
    Listen(gameController->MomentEvent, [this](Moment moment) { Raise(SignalOf(moment)); });
    Listen(gameController->DialogShownEvent,
           [this](Dialog dialog, bool shown) { Raise(SignalOf(dialog, shown)); });
}

void TownSignals::Raise(std::string_view signal) {
    if (!signal.empty()) gameController->newPlayerTeachUpdate.Invoke(signal);
}

void TownSignals::CoinsAdded() {
    const std::vector<ShopController*>& shops = gameController->shops;
    // Keeps the subscription, so a later coin event tries again.
    if (shops.size() < 2) return;
    // If a save already has the second shop, the first coins added end the subscription without a
    // signal.
    if (shops[1]->isBuilded()) {
        coinsAdded_.Reset();
        return;
    }
    // Two separate answers are needed: the return value says whether the shop can be built, and
    // coinEnough whether the coins suffice.
    bool coinEnough = false;
    if (gameController->town.ShopIsCanBuild(*shops[1]->shopCionfig, coinEnough) && coinEnough)
        gameController->newPlayerTeachUpdate.Invoke(TeachSignal::EnoughSecondBuild);
}

}  // namespace harbour
