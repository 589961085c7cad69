#pragma once

#include <ctime>
#include <string>

namespace harbour {

// Wall-clock time stamps (seconds since 1970-01-01 00:00:00 UTC, fraction included) and the
// clock texts of countdowns.
class DeTime {
public:
    // The current stamp, from engine::Clock.
    static double GetTimeStamp();

    // The local calendar time of a stamp, to the whole second (the fraction is dropped toward
    // the past), with the time-zone offset in force at that moment. tm_isdst tells whether
    // daylight saving applies. A stamp that is not a number gives the epoch.
    static std::tm GetDateTime(double timeSpan);

    // A span as "hh:mm:ss": hours modulo 24, minutes and seconds modulo 60, after rounding to
    // whole milliseconds (half away from zero). A negative span prints each non-zero part
    // with its own "-": -3725 s is "-01:-02:-05". A span that is not a number prints as zero.
    static std::string FormatTimeStamp(double timeSpan);

    // The same without the hours: "mm:ss"; 3725 s is "02:05".
    static std::string FormatTimeStampNoHour(double timeSpan);
};

}  // namespace harbour
