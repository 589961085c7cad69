#pragma once

#include "offers/Offer.h"
#include "offers/QuickServeController.h"

namespace harbour {

struct AdverstItem;
class QuickServiceDialog;

// Quick service, announced past the QuickService record's FirstTime and again a drawn interval
// after the boost it grants has run out.
class QuickServiceOffer final : public TimedOffer {
public:
    // The boost's period, which the next announcement waits out.
    static constexpr float kQuickServiceSeconds = static_cast<float>(QuickServeController::kSeconds);

    explicit QuickServiceOffer(QuickServiceDialog& dialog);

    OfferDialog* dialog() const override;
    void Start(GameController& controller) override;
    void Open() override;

protected:
    bool CanAppear(float now) const override;
    void GetReward() override;
    float NextShowTime(float now) const override;

private:
    QuickServiceDialog& dialog_;
    const AdverstItem* item_ = nullptr;
};

}  // namespace harbour
