#pragma once

#include <gmpxx.h>

#include <cstdint>

namespace harbour {

// 10^k, from a table for k below 512 and, up to kLargestKept, from the few larger powers this
// thread asked for last (a long coin meets the same exponent gaps sale after sale). Null past
// kLargestKept: such powers are too large to keep, and the caller makes its own. The power
// stays valid until this thread asks for other large ones.
const mpz_class* KeptPowerOfTen(uint64_t k);

inline constexpr uint64_t kLargestKept = 65536;

}  // namespace harbour
