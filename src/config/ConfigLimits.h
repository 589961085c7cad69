#pragma once

#include <cstdint>

namespace harbour {

// The largest values that the configuration may set and that a save file may hold. A save
// beyond them cannot come from any valid configuration, so it is damaged; one within them but
// beyond the current configuration is clamped to it.
struct ConfigLimits {
    // Highest shop or advertising level (`max_level`).
    static constexpr int32_t kMaxLevel = 100'000;
    // Longest hiring, salary and task table: bounds salesman counts, salary levels and the task
    // level.
    static constexpr int32_t kMaxTableEntries = 10'000;
    // Most decimal digits of a coin amount (mantissa digits, and the size of its exponent) that
    // the save file reads and writes; a decimal text of the configuration may not have more.
    // A frame still affords the arithmetic and the display of such a coin; the game's saves
    // fit a coin that play took past it back within it (GameStatusCheck::FitCoin).
    static constexpr int32_t kMaxDecimalDigits = 10'000;
    // Most extra shoppers one "More shoppers" grant brings (`MoreShopper.Max`): the town holds
    // them all at once.
    static constexpr int32_t kMaxExtraShoppers = 1'000;
};

}  // namespace harbour
