#pragma once

#include <cstdint>
#include <limits>

namespace harbour {

// `value` + `amount`, held at the 32-bit limits instead of wrapping: a counter at its top stays
// there, and a save never holds a wrapped (negative) count.
inline int32_t SaturatingAdd(int32_t value, int32_t amount) {
    int32_t sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

// `value` - `amount`, held at the 32-bit limits.
inline int32_t SaturatingSubtract(int32_t value, int32_t amount) {
    int32_t difference = 0;
    if (!__builtin_sub_overflow(value, amount, &difference)) return difference;
    return amount > 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

// Adds 1 to a counter, held at its top.
inline void CountUp(int32_t& counter) {
    counter = SaturatingAdd(counter, 1);
}

}  // namespace harbour
