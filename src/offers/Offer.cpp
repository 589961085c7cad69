/*
 * Holds what offers share: showing the dialog, and the timed ones' cycle of waiting, announcing
 * and re-arming.
 */
#include "offers/Offer.h"

#include "engine/GameObject.h"
#include "offers/OfferDialog.h"

namespace harbour {

void Offer::Update(float now, engine::Event<RewardType>& announce) {
    (void)now;  // announced by no timer
    (void)announce;
}

bool Offer::IsOpen() const {
    return dialog()->gameObject()->activeSelf();
}

void Offer::Show() const {
    dialog()->gameObject()->SetActive(true);
}

void TimedOffer::Update(float now, engine::Event<RewardType>& announce) {
    // The comparison is strict: at exactly nextShowTime the offer still waits.
    if (isShow || !(now > nextShowTime) || !CanAppear(now)) return;
    announce.Invoke(type());
    isShow = true;
}

void TimedOffer::Grant(float now) {
    // Pays first, because NextShowTime may depend on what was paid.
    GetReward();
    isShow = false;
    nextShowTime = NextShowTime(now);
}

}  // namespace harbour
