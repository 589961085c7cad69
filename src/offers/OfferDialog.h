#pragma once

#include "engine/Behaviour.h"

namespace harbour {

// The dialog of an offer. It owns what its close control, Escape and the router's close do:
// its Cancel.
class OfferDialog : public engine::Behaviour {
public:
    // Hides the dialog; an offer that settles something when closed does that first.
    virtual void Cancel();
};

}  // namespace harbour
