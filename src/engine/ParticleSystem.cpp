/*
 * Runs the clock of a burst and ends the run when its time is up.
 */
#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/Time.h"

namespace harbour::engine {

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::Stop() {
    if (!playing_) return;
    // Cleared before the event, so a listener that calls Play starts a new run.
    playing_ = false;
    time_ = 0.0f;
    onStopped.Invoke();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    time_ = 0.0f;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (loop) {
        // Keeps the overshoot: with duration 2, a time of 2.5 becomes 0.5. The first test avoids
        // fmod by zero.
        if (duration > 0.0f && time_ >= duration) time_ = std::fmod(time_, duration);
        return;
    }
    if (time_ >= duration + startLifetime) Stop();
}

}  // namespace harbour::engine
