/*
 * Computes a particle burst directly from the system's current time, keeping no state per particle
 * between frames. A look is first chosen from keywords in a name; it then decides the motion, size
 * and colour of the particles. Randomness comes from a hash of the particle's index, so a particle
 * keeps its direction and speed from frame to frame instead of jittering.
 */
#include "render/ParticleLook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Visual.h"

namespace harbour::render {

namespace {

// A fixed pseudo-random number in [0, 1) for particle `index`, stream `salt`.
float Hash(int index, int salt) {
    std::uint32_t x =
        static_cast<std::uint32_t>(index) * 0x9E3779B1u + static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(x >> 8) / 16777216.0f;
}

}  // namespace

// The first matching test wins, so a name with both "gold" and "wake" gives Coin.
ParticleLook ParticleLook::ForName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&lower](std::string_view word) { return lower.find(word) != std::string::npos; };
    if (has("coin") || has("gold")) return {Kind::Coin};
    if (has("diamond") || has("gem")) return {Kind::Diamond};
    if (has("wake")) return {Kind::Wake};
    if (has("mooring") || has("moor")) return {Kind::Mooring};
    if (has("quick") || has("speed")) return {Kind::Quick};
    return {Kind::Plain};
}

// A visual's mesh name with the prefix takes precedence over the object's name: "particle/gem" is
// looked up as "gem".
ParticleLook ParticleLook::Of(const engine::ParticleSystem& system) {
    constexpr std::string_view kPrefix = "particle/";
    const engine::Visual* visual = system.GetComponent<engine::Visual>();
    if (visual != nullptr && visual->mesh.starts_with(kPrefix))
        return ForName(std::string_view(visual->mesh).substr(kPrefix.size()));
    return ForName(system.gameObject()->name());
}

// Appends to the list without clearing it, so several systems can share one.
void CollectParticles(const engine::ParticleSystem& system, const ParticleLook& look,
                      std::vector<Particle>& out) {
    using Kind = ParticleLook::Kind;
    // Written as a negated comparison so that a NaN lifetime is rejected too; this also keeps the
    // divisions below away from zero.
    if (!system.isPlaying() || system.burstCount <= 0 || !(system.startLifetime > 0.0f)) return;
    const float duration = std::max(system.duration, 0.0f);
    const float time = system.time();
    const bool flat = look.kind == Kind::Wake || look.kind == Kind::Mooring;
    const float gravity =
        look.kind == Kind::Coin || look.kind == Kind::Diamond ? system.startSpeed * 1.6f : 0.0f;
    for (int i = 0; i < system.burstCount; ++i) {
        // Births are spread evenly over the duration: 4 particles in 2 seconds appear at 0, 0.5, 1
        // and 1.5. When looping, at time 0.25 the last one has age -1.25, which wraps to 0.75.
        const float born = duration * static_cast<float>(i) / static_cast<float>(system.burstCount);
        float age = time - born;
        // A looping run wraps its time at the duration, so particles of the previous lap live on.
        if (age < 0.0f && system.loop) age += duration;
        if (age < 0.0f || age >= system.startLifetime) continue;
        const float life = age / system.startLifetime;
        // Each property uses its own salt, so angle, spread, speed and colour vary independently.
        const float angle = Hash(i, 1) * 6.2831853f;
        const float spread = 0.35f + 0.65f * Hash(i, 2);
        const float speed = system.startSpeed * (0.6f + 0.4f * Hash(i, 3));
        // Flat looks move outwards in the horizontal plane. The others rise, tilted roughly 19 to
        // 45 degrees from vertical, since the sideways part is 0.35 to 1 against an upward 1.
        const engine::Vector3 direction =
            glm::normalize(flat ? engine::Vector3(std::cos(angle), 0.0f, std::sin(angle))
                                : engine::Vector3(std::cos(angle) * spread, 1.0f, std::sin(angle) * spread));
        Particle& particle = out.emplace_back();
        particle.offset = direction * speed * age - engine::Vector3(0.0f, 0.5f * gravity * age * age, 0.0f);
        // Over its life a flat particle grows from 0.6 to 1.8 times the start size, while the
        // others shrink to 0.7.
        particle.size = system.startSize * (flat ? 0.6f + 1.2f * life : 1.0f - 0.3f * life);
        engine::Color color = system.startColor;
        switch (look.kind) {
            case Kind::Coin:
                color = {1.0f, 0.82f, 0.18f, 1.0f};
                break;
            case Kind::Diamond:
                color = {0.45f, 0.88f, 1.0f, 1.0f};
                break;
            case Kind::Wake:
                color = {1.0f, 1.0f, 1.0f, 0.75f};
                break;
            case Kind::Mooring:
                color = {0.85f, 0.95f, 1.0f, 0.8f};
                break;
            case Kind::Quick:
                color = Hash(i, 4) < 0.5f ? engine::Color(0.55f, 1.0f, 0.35f, 1.0f)
                                          : engine::Color(1.0f, 0.75f, 0.2f, 1.0f);
                break;
            case Kind::Plain:
                break;
        }
        // The square keeps particles visible for longer: at half their life, 75 percent of the
        // alpha remains.
        color.a *= 1.0f - life * life;  // fades out toward the end of its life
        particle.color = color;
    }
}

}  // namespace harbour::render
