#include "ui/BtnController.h"

#include "engine/Button.h"
#include "world/GameController.h"

namespace harbour {

void BtnController::Start() {
    build_ = buildBtn->onClick.Add([this] { gameController->OpenDialog(Dialog::BuildListDialog, 0); });
    task_ = taskBtn->onClick.Add([this] { gameController->OpenDialog(Dialog::TaskDialog, 0); });
}

void BtnController::OnDestroy() {
    if (buildBtn != nullptr) buildBtn->onClick.Remove(build_);
    if (taskBtn != nullptr) taskBtn->onClick.Remove(task_);
}

}  // namespace harbour
