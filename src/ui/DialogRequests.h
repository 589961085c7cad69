#pragma once

#include "config/ShopType.h"
#include "engine/Behaviour.h"

namespace harbour {

class GameController;

// The dialogs of the town's facts, asked of the controller: a tapped building's dialog (the
// shop dialog of a built shop, the wharf dialog, and for an unbuilt lot the build list at its
// row with a message of what it lacks; during the tutorial only a lot that can be built opens
// the list), the task-complete message, the diamond popup for diamonds added, the
// diamond-shortage message, and the build list closed once a building is built. It sits beside
// the controller and listens from its start.
class DialogRequests : public engine::Behaviour {
public:
    GameController* gameController = nullptr;

    void Start() override;

private:
    void Tapped(ShopType building);
};

}  // namespace harbour
