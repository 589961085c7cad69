/*
 * Ties the quick-service dialog to the timed-offer cycle. Start stores the config record and hands
 * it to the dialog; CanAppear and NextShowTime read that record, so Start has to run first.
 */
#include "offers/QuickServiceOffer.h"

#include "config/GameConfig.h"
#include "offers/QuickServiceDialog.h"
#include "world/GameController.h"

namespace harbour {

QuickServiceOffer::QuickServiceOffer(QuickServiceDialog& dialog)
    : TimedOffer(RewardType::QuickService), dialog_(dialog) {}

OfferDialog* QuickServiceOffer::dialog() const {
    return &dialog_;
}

void QuickServiceOffer::Start(GameController& controller) {
    item_ = &controller.gameConfig->Adversting.QuickService;
    dialog_.SetGameController(&controller, item_);
}

void QuickServiceOffer::Open() {
    Show();
    dialog_.Open();
}

bool QuickServiceOffer::CanAppear(float now) const {
    (void)now;  // the record reads engine time itself
    return item_->noDoublecanAppear();
}

void QuickServiceOffer::GetReward() {
    dialog_.GetReward();
}

float QuickServiceOffer::NextShowTime(float now) const {
    // With now = 500 and a drawn interval of 60, the next announcement is due at 500 + 120 + 60 =
    // 680.
    return now + kQuickServiceSeconds + static_cast<float>(item_->appearTime());
}

}  // namespace harbour
