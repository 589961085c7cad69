/*
 * Draws a number of extra shoppers when the offer opens, shows it, and passes that same number to
 * the game controller on a grant.
 */
#include "offers/MorePeopleDialog.h"

#include <algorithm>
#include <string>

#include "config/AdverstItem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "world/GameController.h"

namespace harbour {

void MorePeopleDialog::SetGameController(GameController* controller, const AdverstItem* item) {
    gameController = controller;
    adverstItem = item;
}

void MorePeopleDialog::Open() {
    // Kept for GetReward, because drawing again there could give another number than the one
    // shown.
    count = adverstItem->value();
    // TRANSLATORS: {0} is a number of shoppers the train brings besides the usual ones
    rewardDescribe->text = engine::NTrFormat("+{0} extra customer", "+{0} extra customers",
                                             static_cast<uint64_t>(std::max(count, 0)), count);
}

void MorePeopleDialog::GetReward() {
    gameController->MoreShopper(count);
    gameObject()->SetActive(false);
}

}  // namespace harbour
