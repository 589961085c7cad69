#pragma once

#include "offers/Offer.h"

namespace harbour {

struct AdverstItem;
class MorePeopleDialog;

// More shoppers, announced past the MoreShopper record's FirstTime and again a drawn interval
// after each grant.
class MoreShopperOffer final : public TimedOffer {
public:
    explicit MoreShopperOffer(MorePeopleDialog& dialog);

    OfferDialog* dialog() const override;
    void Start(GameController& controller) override;
    void Open() override;

protected:
    bool CanAppear(float now) const override;
    void GetReward() override;
    float NextShowTime(float now) const override;

private:
    MorePeopleDialog& dialog_;
    const AdverstItem* item_ = nullptr;
};

}  // namespace harbour
