/*
 * Sets the particle system beside it to one unlooped run per showing and passes its stop on as
 * ParticleStopedEvent.
 */
#include "view/ParticlePlayFinish.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace harbour {

void ParticlePlayFinish::Awake() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) return;
    particles->loop = false;
    particles->playOnAwake = true;
    Listen(particles->onStopped, [this] { ParticleStopedEvent.Invoke(this); });
}

}  // namespace harbour
