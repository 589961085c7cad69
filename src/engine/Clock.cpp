/*
 * Reads the time through one replaceable function, which starts out as the system clock.
 */
#include "engine/Clock.h"

#include <chrono>
#include <utility>

namespace harbour::engine {
namespace {

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Clock::Source& CurrentSource() {
    static Clock::Source source = SystemNow;
    return source;
}

}  // namespace

double Clock::Now() {
    return CurrentSource()();
}

void Clock::SetSource(Source source) {
    // An empty source becomes the system clock, because calling an empty std::function in Now
    // would throw.
    CurrentSource() = source ? std::move(source) : Source(SystemNow);
}

void Clock::Reset() {
    CurrentSource() = SystemNow;
}

}  // namespace harbour::engine
