#pragma once

#include "engine/Behaviour.h"

namespace harbour {

class GameController;

// The dialogs of the town's facts, asked of the controller: the diamond popup for diamonds
// added, the diamond-shortage message, and the build list closed once a building is built. It
// sits beside the controller and listens from its start.
class DialogRequests : public engine::Behaviour {
public:
    GameController* gameController = nullptr;

    void Start() override;
};

}  // namespace harbour
