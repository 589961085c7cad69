#pragma once

#include <stdexcept>

#include "config/GameConfig.h"
#include "core/GameStatus.h"

namespace harbour {

// A save whose values no valid configuration can produce; the message names the field.
class GameStatusRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The checks a record read from a save file passes before it is played.
class GameStatusCheck {
public:
    // How far ahead of now a stored time stamp may lie.
    static constexpr double kFutureSeconds = 10.0 * 366 * 86400;

    // Throws GameStatusRangeError for a value that no valid configuration allows (a negative
    // count or level, a level, count or coin past ConfigLimits, a time stamp that is not finite,
    // negative or far in the future); `now` is the wall clock. With a configuration, then
    // clamps values that exceed only its tables (it may have changed since the save) and logs
    // each one.
    static void Check(GameStatus& status, const GameConfig* config, double now);

    // Throws GameStatusRangeError when the coin has more digits than the save file holds.
    static void CheckCoin(const BigDecimal& coin);
};

}  // namespace harbour
