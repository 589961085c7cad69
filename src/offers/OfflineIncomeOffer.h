#pragma once

#include "offers/Offer.h"

namespace harbour {

struct AdverstItem;
class OutlineDialog;

// The offline income: it opens by itself once the scene has started, when the app was away
// longer than the DoubleOutline record's FirstTime.
class OfflineIncomeOffer final : public Offer {
public:
    explicit OfflineIncomeOffer(OutlineDialog& dialog);

    OfferDialog* dialog() const override;
    void Start(GameController& controller) override;
    bool OpensAtStart() const override;
    void Open() override;
    void Grant(float now) override;

private:
    OutlineDialog& dialog_;
    const AdverstItem* item_ = nullptr;
};

}  // namespace harbour
