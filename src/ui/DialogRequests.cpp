#include "ui/DialogRequests.h"

#include "engine/GameObject.h"
#include "world/Dialog.h"
#include "world/GameController.h"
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
}

}  // namespace harbour
