#include "view/ParticlePlayFinish.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace harbour {

void ParticlePlayFinish::Awake() {
    particleSystem_ = GetComponent<engine::ParticleSystem>();
    if (particleSystem_ == nullptr) return;
    particleSystem_->loop = false;
    particleSystem_->playOnAwake = true;
    stopped_ = particleSystem_->onStopped.Add([this] { ParticleStopedEvent.Invoke(this); });
}

void ParticlePlayFinish::OnDestroy() {
    if (particleSystem_ != nullptr) particleSystem_->onStopped.Remove(stopped_);
}

}  // namespace harbour
