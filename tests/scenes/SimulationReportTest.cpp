#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "scenes/SimulationReport.h"

namespace harbour {
namespace {

TEST(SimulationReportTest, MarksBuildingsAndTasksAndSkipsAmountsItCannotPlot) {
    SimulationReport::Run run;
    run.seed = 7;
    for (int64_t minute = 1; minute <= 4; ++minute) {
        SimulationMinute row;
        row.minute = minute;
        row.coins = BigDecimal(100.0 * static_cast<double>(minute));
        // No sales in the second minute: nothing to draw on a log scale.
        row.earned = minute == 2 ? BigDecimal() : BigDecimal(50.0);
        row.capacity = BigDecimal(80.0);
        row.buildingsBuilt = minute < 3 ? 1 : 2;
        row.taskLevel = minute < 2 ? 0 : (minute < 4 ? 1 : 3);
        run.minutes.push_back(row);
    }
    std::ostringstream out;
    SimulationReport::Write(out, {run});
    const std::string svg = out.str();
    EXPECT_NE(svg.find(">seed 7</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>building 2 at minute 3</title>"), std::string::npos);
    EXPECT_EQ(svg.find("<title>building 1"), std::string::npos);
    EXPECT_NE(svg.find("<title>task 1 finished by minute 2</title>"), std::string::npos);
    EXPECT_NE(svg.find("<title>task 3 finished by minute 4</title>"), std::string::npos);
    // The earned line has three points, the other two four.
    const size_t earned = svg.find("<title>earned per minute</title>");
    ASSERT_NE(earned, std::string::npos);
    const size_t points = svg.rfind("points=\"", earned);
    const std::string line = svg.substr(points, earned - points);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 3);
}

}  // namespace
}  // namespace harbour
