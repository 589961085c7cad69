#include "offers/QuickServiceDialog.h"

#include <string>

#include "config/AdverstItem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "world/GameController.h"

namespace harbour {

void QuickServiceDialog::SetGameController(GameController* controller, const AdverstItem* item) {
    gameController = controller;
    adverstItem = item;
}

void QuickServiceDialog::Open() {
    rewardDescribe->text = engine::TrFormat("Quick Service {0} minute", adverstItem->ContinueTime / 60);
}

void QuickServiceDialog::GetReward() {
    gameController->QuickService(static_cast<float>(adverstItem->ContinueTime));
    gameObject()->SetActive(false);
}

void QuickServiceDialog::Cancel() {
    gameObject()->SetActive(false);
}

}  // namespace harbour
