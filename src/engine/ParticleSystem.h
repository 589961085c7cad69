#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace harbour::engine {

// A burst of particles as state for the front end to draw: it emits for `duration` seconds of
// scaled time and its last particles live `startLifetime` seconds longer. A looping system
// plays until stopped; a single run stops by itself at duration + startLifetime and then
// raises onStopped. Showing the object plays it from the start when playOnAwake is set;
// hiding it clears it (without onStopped).
class ParticleSystem : public Behaviour {
public:
    float duration = 1.0f;
    float startLifetime = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    // What the front end draws: particles per run, their speed, size, colour and sprite.
    int burstCount = 20;
    float startSpeed = 5.0f;
    float startSize = 0.5f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Sprite> sprite;

    // Raised when a run ends by itself or by Stop().
    Event<> onStopped;

    bool isPlaying() const { return playing_; }
    // Seconds since the run began (wrapping at duration while looping).
    float time() const { return time_; }

    // Starts a run from the beginning unless one is in progress.
    void Play();
    // Ends a run in progress at once and raises onStopped.
    void Stop();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace harbour::engine
