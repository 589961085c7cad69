#include "view/ParticlePlayFinish.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace harbour {

void ParticlePlayFinish::Awake() {
    particleSystem_ = GetComponent<engine::ParticleSystem>();
    if (particleSystem_ == nullptr) return;
    particleSystem_->loop = false;
    particleSystem_->playOnAwake = true;
    Listen(particleSystem_->onStopped, [this] { ParticleStopedEvent.Invoke(this); });
}

}  // namespace harbour
