/*
 * Produces repeatable pseudo-random numbers from 128 bits of state. Seed fills the state, NextUInt
 * advances it, and the integer and float helpers draw from NextUInt, so every draw shifts the
 * results that follow.
 */
#include "engine/Random.h"

#include <algorithm>

namespace harbour::engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie between 1 and 31, as a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // The mixing is one-to-one and x differs between the calls, so a and b cannot both be zero; an
    // all-zero state would yield zeros forever.
    const std::uint64_t a = SplitMix(x);
    const std::uint64_t b = SplitMix(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    seeded_ = true;
}

std::uint32_t Random::NextUInt() {
    // Without a seed the sequence equals that of Seed(0).
    if (!seeded_) Seed(0);
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

// min can come up and max cannot, in either order: Range(5, 2) has low 3 and span 3, giving 3, 4
// or 5. Equal bounds use no draw.
int Random::Range(int min, int max) {
    if (min == max) return min;
    // Work in 64 bits: the span of two ints can exceed an int.
    const std::int64_t low = min < max ? min : static_cast<std::int64_t>(max) + 1;
    const std::uint64_t span = min < max ? static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min)
                                         : static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    // Multiply-shift over 32 bits and reject the biased low part (Lemire's method).
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    // The threshold is below span, so the costly modulo can wait for this test. For span 6 it is
    // 4, and low parts 0 to 3 are drawn again.
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint64_t threshold = (std::uint64_t{1} << 32) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(low + static_cast<std::int64_t>(product >> 32));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    const float v = value();
    // Returns the bound itself, as min + (max - min) may round to a neighbour.
    if (v == 1) return max;
    // Rounding must not carry the result past either bound.
    const float result = min + (max - min) * v;
    return min <= max ? std::clamp(result, min, max) : std::clamp(result, max, min);
}

}  // namespace harbour::engine
