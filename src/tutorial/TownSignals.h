#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace harbour {

class GameController;

// The tutorial's signals of the town's facts, raised through the controller's
// newPlayerTeachUpdate: "BuildNewShop", "ShopArriveTen" (a shop raised to level 10 during the
// tutorial, before it is paid), "WharfUplevel", "WharfAdUplevelThree", and "EnoughSecondBuild"
// whenever coins are added while the second shop is unbuilt and can be built with the coins
// held; the signal of each moment of the moving world, and those of the shop, wharf and build
// dialogs shown and hidden. It sits beside the controller and listens from its start, after the
// controller's own handlers, so that each signal follows the task chain's progress of the same
// fact.
class TownSignals : public engine::Behaviour {
public:
    GameController* gameController = nullptr;

    void Start() override;

private:
    void CoinsAdded();
    // Raises a signal; nothing for an empty one.
    void Raise(std::string_view signal);

    // Dropped once the second shop is built, after which coins signal nothing.
    engine::Subscription coinsAdded_;
};

}  // namespace harbour
