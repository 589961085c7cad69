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
    // count or level, a level, count or coin past ConfigLimits). A time stamp that is not
    // finite, negative or far ahead of `now` (the wall clock) becomes now, with a log line.
    // With a configuration, then lowers the levels, hires, salary levels and task position that
    // exceed only its tables (it may have changed since the save) for play, logging each one,
    // and returns them as saved: a record that is zero but for those fields (see RaiseToHeld).
    static GameStatus Check(GameStatus& status, const GameConfig* config, double now);

    // Raises the fields that Check lowered for play back to the saved values `held`, so that a
    // configuration with smaller tables never cuts a save for good.
    static void RaiseToHeld(GameStatus& status, const GameStatus& held);

    // Throws GameStatusRangeError when the coin has more digits than the save file holds.
    static void CheckCoin(const BigDecimal& coin);
    // Brings a coin that play took past what the save file holds back within CheckCoin's
    // limits: trailing digits past them are cut toward zero, and a coin too large for them
    // becomes the largest they hold. Returns whether it changed the coin.
    static bool FitCoin(BigDecimal& coin);
};

}  // namespace harbour
