/*
 * Shows the current task and hands out its reward. While the dialog is shown, task updates redraw
 * it through RenderData and a click on the reward arrives as an event that runs GetReward.
 * RenderData also sets taskData, which Collectable and GetReward use, so it has to run before
 * them; OnEnable sees to that.
 */
#include "ui/TaskDialog.h"

#include <string>

#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "tasks/TaskData.h"
#include "ui/Dialog.h"
#include "world/GameController.h"

namespace harbour {

void TaskDialog::OnEnable() {
    update_ = gameController->TaskUpdateEvent.Subscribe([this] { RenderData(); });
    reward_ = gameController->ClickTaskRewardEvent.Subscribe([this] { GetReward(); });
    RenderData();
}

void TaskDialog::OnDisable() {
    update_.Reset();
    reward_.Reset();
}

bool TaskDialog::HasTask() const {
    // A task level past the end of the chain has no config, which is how a finished chain is
    // recognised.
    return gameController->gameConfig->GetCurrentTaskConfig(GameMgr::Instance().taskLevel()) != nullptr;
}

void TaskDialog::RenderData() {
    // Fetched again on every redraw, so the pointer follows the controller's current record.
    taskData = &gameController->taskdata();
    taskTitleText->text = engine::TrConfig(taskData->title());
    taskDescribeText->text = engine::TrConfig(taskData->describe());
    taskProgressSlide->SetValue(taskData->GetProporty());
    taskProgressText->text = taskData->GetProportyText();
    // Reward type 0 is coins and any other is diamonds, so exactly one of the two reward marks is
    // on.
    const bool diamonds = taskData->rewardType() != 0;
    diamondReward->SetActive(diamonds);
    coinReward->SetActive(!diamonds);
    // A coin reward reads like every other coin amount; diamonds are counted whole.
    rewardValueText->text =
        diamonds ? taskData->rewardValue().ToString() : NumberUnit::NumUnitString(taskData->rewardValue(), 2);
    const bool collectable = Collectable();
    rewardBtn->SetActive(collectable);
    notRewardBtn->SetActive(!collectable);
}

bool TaskDialog::Collectable() const {
    // Once the chain is finished the record keeps the last task, whose reward has been paid.
    return taskData->ValueIsComplate() && HasTask();
}

void TaskDialog::GetReward() {
    // Tested again here because the click comes as an event, whatever the button showed: a
    // repeated one pays nothing unless the task now current is also complete.
    if (!Collectable()) return;
    gameController->GetTaskReward(taskData->rewardType(), taskData->rewardValue());
    RenderData();
}

void TaskDialog::Close() {
    gameController->CloseDialog(Dialog::TaskDialog);
}

}  // namespace harbour
