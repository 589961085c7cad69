#include "core/DeTime.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/Clock.h"

namespace harbour {
namespace {

struct SpanParts {
    int64_t hours;
    int64_t minutes;
    int64_t seconds;
};

SpanParts SplitSpan(double timeSpan) {
    // Far beyond any real span: clamp so the conversion to whole milliseconds is defined.
    constexpr double kLimit = 4.0e18;
    double milliseconds = std::trunc(timeSpan * 1000.0 + (timeSpan >= 0.0 ? 0.5 : -0.5));
    if (std::isnan(milliseconds)) milliseconds = 0.0;
    const auto total = static_cast<int64_t>(std::fmax(-kLimit, std::fmin(kLimit, milliseconds)));
    const int64_t wholeSeconds = total / 1000;
    return {wholeSeconds / 3600 % 24, wholeSeconds / 60 % 60, wholeSeconds % 60};
}

// At least two digits, zero-filled, with the sign in front: 5 -> "05", -5 -> "-05".
void AppendTwoDigits(std::string& text, int64_t value) {
    if (value < 0) text += '-';
    const int64_t magnitude = std::llabs(value);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
}

// "hh:mm:ss", or "mm:ss" without the hours.
std::string FormatSpan(double timeSpan, bool withHours) {
    const SpanParts parts = SplitSpan(timeSpan);
    std::string text;
    if (withHours) {
        AppendTwoDigits(text, parts.hours);
        text += ':';
    }
    AppendTwoDigits(text, parts.minutes);
    text += ':';
    AppendTwoDigits(text, parts.seconds);
    return text;
}

}  // namespace

double DeTime::GetTimeStamp() {
    return engine::Clock::Now();
}

std::tm DeTime::GetDateTime(double timeSpan) {
    // Kept within the years that std::tm can hold; a stamp that is not a number is the epoch.
    constexpr double kLimit = 1.0e16;
    const double whole =
        std::isnan(timeSpan) ? 0.0 : std::fmax(-kLimit, std::fmin(kLimit, std::floor(timeSpan)));
    const auto seconds = static_cast<std::time_t>(whole);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string DeTime::FormatTimeStamp(double timeSpan) {
    return FormatSpan(timeSpan, true);
}

std::string DeTime::FormatTimeStampNoHour(double timeSpan) {
    return FormatSpan(timeSpan, false);
}

}  // namespace harbour
