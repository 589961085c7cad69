#include "ui/UIController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "numbers/NumberUnit.h"
#include "world/GameController.h"

namespace harbour {

void UIController::Start() {
    UpdateCoin();
    UpdateDiamond();
    Listen(gameController->UpdateCoinEvent, [this] { UpdateCoin(); });
    Listen(gameController->UpdateDiamondEvent, [this] { UpdateDiamond(); });
    Listen(gameController->TaskFinishEvent, [this] { UpdateTaskState(); });
    Listen(gameController->QuickServiceEvent, [this] { ShowQuickServe(); });
    Listen(gameController->StopQuickServiceEvent, [this] { HideQuickServe(); });
    Listen(gameController->EntryNewPlayerTeachEvent, [this] { HideIcons(); });
    Listen(gameController->ExitNewPlayerTeachEvent, [this] { ShowIcons(); });
    isGeneralManageText->text = kWorking;
    UpdateTaskState();
}

void UIController::UpdateCoin() {
    Coin->text = NumberUnit::NumUnitString(gameController->coin(), 2);
    ProfitMinuete->text = NumberUnit::NumUnitString(gameController->GetAllShopProfitMinunte(), 2) + "/min";
}

void UIController::UpdateDiamond() {
    diamondText->text = std::to_string(gameController->diamond());
}

void UIController::UpdateTaskState() {
    taskStateText->text = gameController->taskdata().ValueIsComplate() ? kTaskCompleted : kTaskUnfinished;
}

void UIController::ShowQuickServe() {
    quickServeObj->SetActive(true);
}

void UIController::HideQuickServe() {
    quickServeObj->SetActive(false);
}

void UIController::HideIcons() {
    UIIcons->SetActive(false);
}

void UIController::ShowIcons() {
    UIIcons->SetActive(true);
}

}  // namespace harbour
