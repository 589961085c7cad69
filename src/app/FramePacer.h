#pragma once

#include <chrono>

namespace harbour::app {

// When the next frame of the window may start. With vertical sync the swap already waits for
// the display, and the pacer only caps a driver that claims sync but does not wait (a little
// above the refresh rate, so the two never fight); without it, frames start one refresh apart.
// In the background (window hidden or minimised) the town runs at kBackgroundRate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kBackgroundRate = 10;
    // The rate assumed when the display does not say.
    static constexpr int kDefaultRefreshRate = 60;

    // `refreshRate` in Hz; 0 or less means unknown.
    FramePacer(int refreshRate, bool vsync, Clock::time_point start);

    // The start of the next frame, for a frame that has just ended at `now`: one period after
    // the last start, or `now` when the frame ran late (a slow frame is not caught up with a burst).
    Clock::time_point Next(Clock::time_point now, bool background);

    int refreshRate() const { return refreshRate_; }
    bool vsync() const { return vsync_; }

private:
    int refreshRate_;
    bool vsync_;
    Clock::time_point next_;
};

}  // namespace harbour::app
