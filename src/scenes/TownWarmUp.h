#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace harbour {

class GameController;

// Makes the town busy from its first second, on a fresh start and on every load, and again
// when the tutorial lets go of the game, where the boat stream alone would leave the harbour
// empty until its next boat came in: a boat lies moored at the first free berth and lands its
// shoppers at once, and a second one sets off from the last spawner. The spawners keep their
// own timing. While the tutorial holds the game, its script moves the boats; the boats it held
// (moored without landing anyone, or kept from leaving) go on when it lets go.
class TownWarmUp : public engine::Behaviour {
public:
    GameController* gameController = nullptr;

    void Start() override;

    void WarmUp();

private:
    void ReleaseHeldBoats();
};

}  // namespace harbour
