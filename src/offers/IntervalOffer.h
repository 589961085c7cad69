#pragma once

#include "config/AdverstItem.h"
#include "config/AdverstingTable.h"
#include "config/GameConfig.h"
#include "offers/Offer.h"
#include "world/GameController.h"

namespace harbour {

// A timed offer of the configuration's Adversting table: announced past its record's FirstTime
// and again `afterGrant` seconds plus a drawn interval after each grant. `Dialog` takes the
// record, draws what it offers when opened and pays it.
template <class Dialog>
class IntervalOffer final : public OfferOf<Dialog, TimedOffer> {
public:
    IntervalOffer(RewardType type, Dialog& dialog, AdverstItem AdverstingTable::*record,
                  float afterGrant = 0.0f)
        : OfferOf<Dialog, TimedOffer>(type, dialog), record_(record), afterGrant_(afterGrant) {}

    void Start(GameController& controller) override {
        item_ = &(controller.gameConfig->Adversting.*record_);
        this->dialog_.SetGameController(&controller, item_);
    }
    void Open() override {
        this->Show();
        this->dialog_.Open();
    }

protected:
    bool CanAppear(float now) const override {
        (void)now;  // the record reads engine time itself
        return item_->noDoublecanAppear();
    }
    void GetReward() override { this->dialog_.GetReward(); }
    float NextShowTime(float now) const override {
        return now + afterGrant_ + static_cast<float>(item_->appearTime());
    }

private:
    AdverstItem AdverstingTable::*record_;
    float afterGrant_;
    const AdverstItem* item_ = nullptr;
};

}  // namespace harbour
