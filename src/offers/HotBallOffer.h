#pragma once

#include "offers/Offer.h"
#include "offers/VipShopperDialog.h"

namespace harbour {

struct TakeOutCoatConfig;

// The VIP balloon, announced from its VIP record's start_time and again the wait of the payout
// type just granted after each grant.
class HotBallOffer final : public OfferOf<VipShopperDialog, TimedOffer> {
public:
    explicit HotBallOffer(VipShopperDialog& dialog);

    // The balloon's VIP record; null when the stored level has none (the balloon never comes).
    const TakeOutCoatConfig* hotBallConfig = nullptr;

    void Start(GameController& controller) override;
    void Open() override;

protected:
    bool CanAppear(float now) const override;
    void GetReward() override;
    float NextShowTime(float now) const override;
};

}  // namespace harbour
