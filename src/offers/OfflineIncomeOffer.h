#pragma once

#include "offers/Offer.h"
#include "offers/OutlineDialog.h"

namespace harbour {

struct AdverstItem;

// The offline income: it opens by itself once the scene has started, when the app was away
// longer than the DoubleOutline record's FirstTime.
class OfflineIncomeOffer final : public OfferOf<OutlineDialog, Offer> {
public:
    explicit OfflineIncomeOffer(OutlineDialog& dialog);

    void Start(GameController& controller) override;
    bool OpensAtStart() const override;
    void Open() override;
    void Grant(float now) override;

private:
    const AdverstItem* item_ = nullptr;
};

}  // namespace harbour
