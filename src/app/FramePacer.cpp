#include "app/FramePacer.h"

#include <algorithm>

namespace harbour::app {

namespace {

// A cap 5% above the refresh rate leaves a real vertical sync in charge.
constexpr double kVsyncHeadroom = 1.05;

}  // namespace

FramePacer::FramePacer(int refreshRate, bool vsync, Clock::time_point start)
    : refreshRate_(refreshRate > 0 ? refreshRate : kDefaultRefreshRate), vsync_(vsync), next_(start) {}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, bool background) {
    const double rate = background ? kBackgroundRate : vsync_ ? refreshRate_ * kVsyncHeadroom : refreshRate_;
    next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    next_ = std::max(next_, now);
    return next_;
}

}  // namespace harbour::app
