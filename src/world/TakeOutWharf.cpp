/*
 * Opening the wharf switches its spawner on and passes it the game controller.
 */
#include "world/TakeOutWharf.h"

#include "engine/GameObject.h"
#include "world/BoatSpawner.h"

namespace harbour {

void TakeOutWharf::Open(GameController* gameController) {
    takeOutBoatSpawner->gameObject()->SetActive(true);
    takeOutBoatSpawner->gameController = gameController;
}

}  // namespace harbour
