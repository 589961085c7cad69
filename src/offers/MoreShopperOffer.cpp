/*
 * Times the more-shoppers offer by its configuration record and leaves showing the amount and
 * paying it to the dialog. Start has to run before the first update, since both timing methods
 * read the record it stores.
 */
#include "offers/MoreShopperOffer.h"

#include "config/GameConfig.h"
#include "offers/MorePeopleDialog.h"
#include "world/GameController.h"

namespace harbour {

MoreShopperOffer::MoreShopperOffer(MorePeopleDialog& dialog)
    : TimedOffer(RewardType::MoreShopper), dialog_(dialog) {}

OfferDialog* MoreShopperOffer::dialog() const {
    return &dialog_;
}

void MoreShopperOffer::Start(GameController& controller) {
    item_ = &controller.gameConfig->Adversting.MoreShopper;
    dialog_.SetGameController(&controller, item_);
}

void MoreShopperOffer::Open() {
    Show();
    dialog_.Open();
}

bool MoreShopperOffer::CanAppear(float now) const {
    (void)now;  // the record reads engine time itself
    return item_->noDoublecanAppear();
}

void MoreShopperOffer::GetReward() {
    dialog_.GetReward();
}

float MoreShopperOffer::NextShowTime(float now) const {
    // Granted at 300 with a drawn wait of 120, the re-arm time is 420.
    return now + static_cast<float>(item_->appearTime());
}

}  // namespace harbour
