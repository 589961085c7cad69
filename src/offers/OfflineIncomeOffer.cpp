/*
 * Offers the offline income at scene start, where one stored stamp decides both whether the dialog
 * opens by itself and how long an absence it pays for. Start comes first, as OpensAtStart reads
 * the record it stores.
 */
#include "offers/OfflineIncomeOffer.h"

#include "config/GameConfig.h"
#include "core/GameMgr.h"
#include "world/GameController.h"

namespace harbour {

OfflineIncomeOffer::OfflineIncomeOffer(OutlineDialog& dialog) : OfferOf(RewardType::Double_OutLine, dialog) {}

void OfflineIncomeOffer::Start(GameController& controller) {
    item_ = &controller.gameConfig->Adversting.DoubleOutline;
    dialog_.SetGameController(&controller, item_);
}

bool OfflineIncomeOffer::OpensAtStart() const {
    return item_->doubleOutlinecanAppear(GameMgr::Instance().quickAppTime());
}

void OfflineIncomeOffer::Open() {
    Show();
    dialog_.Open(GameMgr::Instance().quickAppTime());
}

void OfflineIncomeOffer::Grant(float now) {
    (void)now;  // offered once a scene start
    dialog_.GetVedioReward();
}

}  // namespace harbour
