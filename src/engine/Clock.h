#pragma once

#include <functional>

namespace harbour::engine {

// Wall-clock time: UTC seconds since 1970-01-01 as a double. Tests and the headless
// runner replace the source; Reset() returns to the system clock.
class Clock {
public:
    using Source = std::function<double()>;

    static double Now();
    static void SetSource(Source source);
    static void Reset();
};

}  // namespace harbour::engine
