/*
 * Tests frame scheduling and frame statistics on made-up times, so the results do not depend on
 * the machine's speed. Next() takes the current time and a background flag and returns when the
 * following frame may start.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacer.h"
#include "app/FrameTimes.h"

namespace harbour::app {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

TEST(FramePacerTest, FramesStartOneRefreshApartWithoutVsyncAndLateFramesAreNotCaughtUp) {
    const Clock::time_point start{};
    FramePacer pacer(50, false, start);
    // 50 Hz gives 20 ms steps counted from the start, not from the time each frame ended: 20, then
    // 40.
    EXPECT_NEAR(Ms(pacer.Next(start + 3ms, false) - start), 20.0, 0.01);
    EXPECT_NEAR(Ms(pacer.Next(start + 25ms, false) - start), 40.0, 0.01);
    // A frame that ends past its successor's start: the next starts now, then the rhythm resumes.
    EXPECT_NEAR(Ms(pacer.Next(start + 95ms, false) - start), 95.0, 0.01);
    // Counted from the late frame: 95 + 20 = 115.
    EXPECT_NEAR(Ms(pacer.Next(start + 96ms, false) - start), 115.0, 0.01);
}

TEST(FramePacerTest, RatesByDisplayAndBackground) {
    struct Case {
        int refresh;
        bool vsync;
        bool background;
        double periodMs;
    };
    // A refresh rate of 0 falls back to 60 Hz. With vsync a 60 Hz display is paced at 63, slightly
    // faster than it refreshes, and in the background both modes drop to 10 frames a second.
    for (const Case& c :
         {Case{0, false, false, 1000.0 / 60.0}, Case{144, false, false, 1000.0 / 144.0},
          Case{60, true, false, 1000.0 / 63.0}, Case{60, false, true, 100.0}, Case{60, true, true, 100.0}}) {
        const Clock::time_point start{};
        FramePacer pacer(c.refresh, c.vsync, start);
        EXPECT_NEAR(Ms(pacer.Next(start, c.background) - start), c.periodMs, 0.01)
            << c.refresh << " Hz, vsync " << c.vsync << ", background " << c.background;
    }
    EXPECT_EQ(FramePacer(-5, false, {}).refreshRate(), 60);
}

TEST(FrameTimesTest, MedianAndNinetyNinthPercentileOfTheFrames) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0.0);
    // Frames of 1 to 100 ms total 5.05 s, so 100 / 5.05 gives the 19.8 fps below, and the 50th and
    // 99th values are the percentiles.
    for (int i = 1; i <= 100; ++i) times.Add(i / 1000.0, 0.0005, 0.001);
    EXPECT_DOUBLE_EQ(times.Percentile(0.5), 0.050);
    EXPECT_DOUBLE_EQ(times.Percentile(0.99), 0.099);
    EXPECT_DOUBLE_EQ(times.Percentile(1.0), 0.100);
    EXPECT_EQ(
        times.Report(),
        "frames: 100  fps: 19.8  median: 50.000 ms  99th percentile: 99.000 ms  update: 0.500 ms/frame  "
        "draw: 1.000 ms/frame");
}

}  // namespace
}  // namespace harbour::app
