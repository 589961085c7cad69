#pragma once

#include <cstdint>

namespace harbour::engine {

// The one random generator of the game (xoshiro128**, seeded through splitmix64), so that a
// seed gives the same numbers on every platform and run. Starts from seed 0 until Seed.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // A whole number in [min, max): max excluded, min when the two are equal. When min > max
    // the range is mirrored: a number in (max, min], still never max.
    static int Range(int min, int max);
    // A real number between min and max, both included (in either order).
    static float Range(float min, float max);
    // A real number in [0, 1], both included.
    static float value();

    static std::uint32_t NextUInt();

private:
    static inline std::uint32_t state_[4] = {0, 0, 0, 0};
    static inline bool seeded_ = false;
};

}  // namespace harbour::engine
