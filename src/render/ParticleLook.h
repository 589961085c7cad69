#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace harbour::engine {
class ParticleSystem;
}

namespace harbour::render {

// How a burst looks, chosen by a name: the particle system's object name, or the suffix of a
// "particle/<kind>" mesh on the same object. Coins are gold discs that fall back, diamonds
// blue gems, wake and mooring foam that spreads flat, quick service green sparks; other
// names use the system's own start colour.
struct ParticleLook {
    enum class Kind { Coin, Diamond, Wake, Mooring, Quick, Plain };

    Kind kind = Kind::Plain;

    static ParticleLook ForName(std::string_view name);
    static ParticleLook Of(const engine::ParticleSystem& system);
};

// One live particle of a run, in the system's own space (before its transform's scale).
struct Particle {
    engine::Vector3 offset;
    float size = 0.0f;
    engine::Color color{1.0f};
};

// Appends the live particles of `system` at its current time. They are emitted evenly over
// the run's duration, each along its own fixed direction, so the same time always shows the
// same picture.
void CollectParticles(const engine::ParticleSystem& system, const ParticleLook& look,
                      std::vector<Particle>& out);

}  // namespace harbour::render
