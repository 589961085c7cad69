#pragma once

#include "engine/Behaviour.h"

namespace harbour {

class GameController;

// Makes the town busy from its first second, on a fresh start and on every load, where the
// boat stream alone would leave the harbour empty until its first boat came in: when the town
// starts outside the tutorial, a boat lies moored at the first free berth and lands its
// shoppers at once, and a second one sets off from the last spawner. The spawners keep their
// own timing from then on. While the tutorial runs, its script moves the boats.
class TownWarmUp : public engine::Behaviour {
public:
    GameController* gameController = nullptr;

    void Start() override;
};

}  // namespace harbour
