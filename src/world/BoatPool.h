#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace harbour {

class BoatController;

// The idle tourist boats, kept inactive until a spawner needs one, and the template that
// makes a new one when none is idle. Boats are recycled, never destroyed during play.
class BoatPool : public engine::Behaviour {
public:
    // Builds a boat: an object carrying a BoatController (and its path agent).
    engine::ObjectTemplate boatTemplate;
    // Idle boats; the last one is reused first.
    std::vector<BoatController*> boats;

    // An active boat at `position`: the last idle one, reset, or a new one from the template.
    // Throws std::logic_error when the template makes no boat.
    BoatController* Create(const engine::Vector3& position);
    // Makes the boat inactive and keeps it for reuse; one already idle is left as it is.
    void Reclaim(BoatController* boat);
};

}  // namespace harbour
