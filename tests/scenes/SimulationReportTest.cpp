#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
        if (minute == 3) row.built = {"MiscShop"};
        row.taskLevel = minute < 2 ? 0 : (minute < 4 ? 1 : 3);
        run.minutes.push_back(row);
    }
    std::ostringstream out;
    SimulationReport::Write(out, {run});
    const std::string svg = out.str();
    EXPECT_NE(svg.find(">seed 7</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>MiscShop built at minute 3 (building 2)</title>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("(building 1)"), std::string::npos);
    // One run: no summary panel.
    EXPECT_EQ(svg.find("all 1 seeds"), std::string::npos);
    EXPECT_NE(svg.find("<title>task 1 finished by minute 2</title>"), std::string::npos);
    EXPECT_NE(svg.find("<title>task 3 finished by minute 4</title>"), std::string::npos);
    // The earned line has three points, the other two four.
    const size_t earned = svg.find("<title>earned per minute</title>");
    ASSERT_NE(earned, std::string::npos);
    const size_t points = svg.rfind("points=\"", earned);
    const std::string line = svg.substr(points, earned - points);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 3);
}

TEST(SimulationReportTest, SeveralSeedsShareTheAxesAndAreSummedUp) {
    // Seed 1 runs in the thousands, seed 2 in the millions, and builds three buildings in the
    // minutes 2 to 4 of 200, whose labels would overlap on one row.
    std::vector<SimulationReport::Run> runs(2);
    runs[0].seed = 1;
    runs[1].seed = 2;
    for (int64_t minute = 1; minute <= 200; ++minute) {
        SimulationMinute row;
        row.minute = minute;
        row.coins = row.earned = row.capacity = BigDecimal(1000.0 + static_cast<double>(minute));
        runs[0].minutes.push_back(row);
        row.coins = row.earned = row.capacity = BigDecimal(2e6);
        row.buildingsBuilt = static_cast<int32_t>(std::clamp<int64_t>(minute, 1, 4));
        if (minute > 1 && minute <= 4) row.built = {"Shop" + std::to_string(minute)};
        runs[1].minutes.push_back(row);
    }
    std::ostringstream out;
    SimulationReport::Write(out, runs);
    const std::string svg = out.str();
    const size_t first = svg.find(">seed 1</text>");
    const size_t second = svg.find(">seed 2</text>");
    const size_t summary = svg.find(">all 2 seeds: ");
    ASSERT_NE(summary, std::string::npos);
    ASSERT_LT(summary, first);
    ASSERT_LT(first, second);
    // The same powers of ten on every panel, from the lowest value of all to the highest.
    const auto labels = [&svg](size_t from, size_t to) {
        std::vector<std::string> found;
        const std::regex label(R"x(text-anchor="end">([^<]+)</text>)x");
        const std::string part = svg.substr(from, to - from);
        for (auto it = std::sregex_iterator(part.begin(), part.end(), label); it != std::sregex_iterator();
             ++it)
            found.push_back((*it)[1]);
        return found;
    };
    EXPECT_EQ(labels(first, second), labels(second, svg.size()));
    EXPECT_EQ(labels(summary, first), labels(first, second));
    EXPECT_EQ(labels(first, second).front(), "1K");
    EXPECT_EQ(labels(first, second).back(), "10M");
    // The summary: a band and a middle line for each of the three amounts.
    const std::string summed = svg.substr(summary, first - summary);
    size_t bands = 0;
    for (size_t at = summed.find("<polygon class=\"spread\""); at != std::string::npos;
         at = summed.find("<polygon class=\"spread\"", at + 1))
        ++bands;
    EXPECT_EQ(bands, 3u);
    EXPECT_NE(summed.find("<title>coins, middle of the seeds</title>"), std::string::npos);
    // Seed 2's buildings, each named, their labels on three different rows.
    std::set<std::string> rows;
    const std::regex mark(R"x(y="([0-9.]+)" class="mark" text-anchor="middle"><title>(Shop[0-9])</title>)x");
    const std::string part = svg.substr(second);
    for (auto it = std::sregex_iterator(part.begin(), part.end(), mark); it != std::sregex_iterator(); ++it)
        rows.insert((*it)[1]);
    EXPECT_EQ(rows.size(), 3u) << part;
}

}  // namespace
}  // namespace harbour
