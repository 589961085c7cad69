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
    coin_ = gameController->UpdateCoinEvent.Add([this] { UpdateCoin(); });
    diamond_ = gameController->UpdateDiamondEvent.Add([this] { UpdateDiamond(); });
    taskFinish_ = gameController->TaskFinishEvent.Add([this] { UpdateTaskState(); });
    quickService_ = gameController->QuickServiceEvent.Add([this] { ShowQuickServe(); });
    stopQuickService_ = gameController->StopQuickServiceEvent.Add([this] { HideQuickServe(); });
    entryTeach_ = gameController->EntryNewPlayerTeachEvent.Add([this] { HideIcons(); });
    exitTeach_ = gameController->ExitNewPlayerTeachEvent.Add([this] { ShowIcons(); });
    isGeneralManageText->text = kWorking;
    UpdateTaskState();
}

void UIController::OnDestroy() {
    if (gameController == nullptr) return;
    gameController->UpdateCoinEvent.Remove(coin_);
    gameController->UpdateDiamondEvent.Remove(diamond_);
    gameController->TaskFinishEvent.Remove(taskFinish_);
    gameController->QuickServiceEvent.Remove(quickService_);
    gameController->StopQuickServiceEvent.Remove(stopQuickService_);
    gameController->EntryNewPlayerTeachEvent.Remove(entryTeach_);
    gameController->ExitNewPlayerTeachEvent.Remove(exitTeach_);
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
