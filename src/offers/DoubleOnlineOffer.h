#pragma once

#include "offers/DoubleOnlineDialog.h"
#include "offers/Offer.h"

namespace harbour {

// Double online income, opened from the HUD at any time; it also keeps the HUD's multiplier
// shown while a period runs (one from an earlier run of the app included).
class DoubleOnlineOffer final : public OfferOf<DoubleOnlineDialog, Offer> {
public:
    explicit DoubleOnlineOffer(DoubleOnlineDialog& dialog);

    void Start(GameController& controller) override;
    // Hides the multiplier once the period has run out.
    void Update(float now, engine::Event<RewardType>& announce) override;
    // The day's claim count may go back to 0 first.
    void Open() override;
    // One claim, counted from today's claims before it.
    void Grant(float now) override;
    // Until the day's last claim is made.
    bool Grantable() const override;

private:
    GameController* controller_ = nullptr;
};

}  // namespace harbour
