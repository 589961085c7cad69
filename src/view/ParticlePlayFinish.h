#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace harbour {

// A particle burst on the same object that plays once each time the object is shown and
// reports when it has stopped.
class ParticlePlayFinish : public engine::Behaviour {
public:
    engine::Event<ParticlePlayFinish*> ParticleStopedEvent;

    void Awake() override;
};

}  // namespace harbour
