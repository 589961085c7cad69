/*
 * Checks that spans in seconds turn into clock texts, that the current stamp is read through
 * engine::Clock, and that a stamp turns into local calendar time. Tables of inputs and expected
 * results drive the two conversions. The clock source and the TZ variable belong to the whole
 * process, so what a test changes there has to be put back before the next test runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/DeTime.h"
#include "engine/Clock.h"

namespace harbour {
namespace {

TEST(DeTimeTest, FormatsSpansAsClockTexts) {
    struct Case {
        double span;
        const char* withHours;
        const char* withoutHours;
    };
    // Rounding comes before the split into parts: 86399.9996 becomes 86400000 ms, a whole day that
    // is then dropped, while 86399.9994 becomes 86399999 ms and still shows 23:59:59.
    const std::vector<Case> cases = {
        {0, "00:00:00", "00:00"},
        {5, "00:00:05", "00:05"},
        {3725, "01:02:05", "02:05"},
        {90061, "01:01:01", "01:01"},  // the whole day is dropped
        {86399.9994, "23:59:59", "59:59"},
        {86399.9996, "00:00:00", "00:00"},
        {59.9996, "00:01:00", "01:00"},  // rounded to whole milliseconds first
        {59.9994, "00:00:59", "00:59"},
        {-65, "00:-01:-05", "-01:-05"},  // each non-zero part has its own sign
        {-3725, "-01:-02:-05", "-02:-05"},
        {-0.0004, "00:00:00", "00:00"},
        {-59.9996, "00:-01:00", "-01:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeTime::FormatTimeStamp(c.span), c.withHours) << c.span;
        EXPECT_EQ(DeTime::FormatTimeStampNoHour(c.span), c.withoutHours) << c.span;
    }
    // Absurd spans stay well defined.
    EXPECT_EQ(DeTime::FormatTimeStamp(1e300).size(), 8u);
    EXPECT_EQ(DeTime::FormatTimeStamp(-std::numeric_limits<double>::infinity()).front(), '-');
}

TEST(DeTimeTest, TimeStampComesFromTheWallClock) {
    engine::Clock::SetSource([] { return 1700000000.25; });
    EXPECT_EQ(DeTime::GetTimeStamp(), 1700000000.25);
    engine::Clock::Reset();
    const double now = DeTime::GetTimeStamp();
    EXPECT_GT(now, 1.6e9);
}

// Runs the test body in a fixed time zone and restores the process's own afterwards.
class DeTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef __EMSCRIPTEN__
        GTEST_SKIP() << "the web build's local time is the browser's time zone, which TZ does not set";
#endif
        // Copied into a string because setenv may invalidate the pointer from getenv; saved_ stays
        // empty when TZ was not set at all.
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
        // In a POSIX rule the sign is inverted, so CET-1 is one hour ahead of UTC; summer time
        // runs from the last Sunday of March to the last Sunday of October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(DeTimeZoneTest, DateTimeIsTheLocalCalendarTimeOfTheStamp) {
    struct Case {
        double stamp;
        int year, month, day, hour, minute, second, isDst;
    };
    // Stamp 0 is 01:00 in this zone. -0.5 rounds down to second -1, giving 00:59:59, where cutting
    // toward zero would give 01:00:00.
    const std::vector<Case> cases = {
        {0, 1970, 1, 1, 1, 0, 0, 0},
        {-0.5, 1970, 1, 1, 0, 59, 59, 0},
        {90061.75, 1970, 1, 2, 2, 1, 1, 0},
        // Summer time: the offset in force on that date, not the one of 1970.
        {1719792000, 2024, 7, 1, 2, 0, 0, 1},
        {1735689599, 2025, 1, 1, 0, 59, 59, 0},
    };
    for (const Case& c : cases) {
        const std::tm local = DeTime::GetDateTime(c.stamp);
        EXPECT_EQ(local.tm_year + 1900, c.year) << c.stamp;
        EXPECT_EQ(local.tm_mon + 1, c.month) << c.stamp;
        EXPECT_EQ(local.tm_mday, c.day) << c.stamp;
        EXPECT_EQ(local.tm_hour, c.hour) << c.stamp;
        EXPECT_EQ(local.tm_min, c.minute) << c.stamp;
        EXPECT_EQ(local.tm_sec, c.second) << c.stamp;
        EXPECT_EQ(local.tm_isdst, c.isDst) << c.stamp;
    }
}

}  // namespace
}  // namespace harbour
