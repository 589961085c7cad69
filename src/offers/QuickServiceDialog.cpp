/*
 * Writes the reward text when the offer opens and, on acceptance, starts the boost through the
 * game controller and hides itself. SetGameController must come before GetReward, which
 * dereferences both stored pointers.
 */
#include "offers/QuickServiceDialog.h"

#include <string>

#include "config/AdverstItem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "offers/QuickServeController.h"
#include "world/GameController.h"

namespace harbour {

void QuickServiceDialog::SetGameController(GameController* controller, const AdverstItem* item) {
    gameController = controller;
    adverstItem = item;
}

void QuickServiceDialog::Open() {
    // What the player gets: the boost always lasts the countdown's time, whatever ContinueTime says.
    const auto minutes = static_cast<uint64_t>(QuickServeController::kSeconds / 60.0);
    // The count is passed twice, once to choose singular or plural and once to fill {0}: 120 s
    // gives 2 minutes.
    rewardDescribe->text = engine::NTrFormat("Every shop at top speed for {0} minute",
                                             "Every shop at top speed for {0} minutes", minutes, minutes);
}

void QuickServiceDialog::GetReward() {
    gameController->QuickService(static_cast<float>(adverstItem->ContinueTime));
    gameObject()->SetActive(false);
}

}  // namespace harbour
