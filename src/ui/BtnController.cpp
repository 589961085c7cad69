/*
 * Wires two HUD buttons at start, so that each click asks the game controller for its dialog with
 * argument 0.
 */
#include "ui/BtnController.h"

#include "engine/Button.h"
#include "ui/Dialog.h"
#include "world/GameController.h"

namespace harbour {

void BtnController::Start() {
    Listen(buildBtn->onClick, [this] { gameController->OpenDialog(Dialog::BuildListDialog, 0); });
    Listen(taskBtn->onClick, [this] { gameController->OpenDialog(Dialog::TaskDialog, 0); });
}

}  // namespace harbour
