/*
 * Closes an offer's dialog by making its object inactive.
 */
#include "offers/OfferDialog.h"

#include "engine/GameObject.h"

namespace harbour {

void OfferDialog::Cancel() {
    gameObject()->SetActive(false);
}

}  // namespace harbour
