/*
 * Writes simulated runs as an SVG chart, straight to a stream from top to bottom. Write puts down
 * the header, styles and legend, then computes one pair of axes from all the runs, then stacks the
 * panels: a summary when there are several runs, then one panel a run. Values are placed by their
 * base-ten logarithm, and a value that has none is left out. Later elements paint over earlier
 * ones, so within a panel the grid comes first and the curves last.
 */
#include "scenes/SimulationReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "numbers/DecimalLog.h"
#include "numbers/NumberUnit.h"

namespace harbour {

namespace {

constexpr double kWidth = 1000.0;
constexpr double kPanelHeight = 340.0;
constexpr double kLeft = 70.0;
constexpr double kRight = 20.0;
constexpr double kTop = 64.0;
constexpr double kBottom = 50.0;
// The plot is what the margins leave of a panel: 1000 - 70 - 20 = 910 wide and 340 - 64 - 50 = 226
// high.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kPanelHeight - kTop - kBottom;
// Building labels closer than this share no row; rows stack upward above the plot.
constexpr double kLabelGap = 16.0;
constexpr int kLabelRows = 3;

// Okabe and Ito's colours, which readers with any colour vision tell apart; capacity is dashed
// too, so that it shows where earnings run along it.
struct Series {
    // An empty `dashes` means a solid line. `value` points to a member, so that one loop can read
    // any of the columns from a row.
    const char* name;
    const char* colour;
    const char* dashes;
    BigDecimal SimulationMinute::*value;
};

constexpr std::array<Series, 3> kSeries{{
    {"coins", "#0072b2", "", &SimulationMinute::coins},
    {"earned per minute", "#d55e00", "", &SimulationMinute::earned},
    {"capacity per minute", "#009e73", "7 4", &SimulationMinute::capacity},
}};

// One decimal is enough for a coordinate and keeps the file small. A text too long for the buffer
// is cut, not written past its end.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "90 min" below two hours, else "5 h".
std::string MinuteLabel(int64_t minute) {
    // Only whole hours from two up are written as hours: 120 gives "2 h", but 150 gives "150 min".
    return minute < 120 || minute % 60 != 0 ? std::to_string(minute) + " min"
                                            : std::to_string(minute / 60) + " h";
}

// A tick step of minutes that gives about eight ticks.
int64_t MinuteStep(int64_t minutes) {
    // Takes the first step that fits at most eight times, in whole division: 60 minutes skip 5 (12
    // ticks) and take 10 (6 ticks); 1440 minutes take 180 (8 ticks).
    for (const int64_t step : {1, 2, 5, 10, 15, 30, 60, 120, 180, 300, 600, 1200})
        if (minutes / step <= 8) return step;
    return 2400;
}

// The axes every panel shares: minutes 1 to `minutes`, powers of ten from `low` to `high`.
struct Axes {
    int64_t minutes = 1;
    double low = 0.0;
    double high = 1.0;

    // Looks at every series of every run, so that all panels get the same scale and can be
    // compared by eye.
    explicit Axes(const std::vector<SimulationReport::Run>& runs) {
        bool any = false;
        for (const SimulationReport::Run& run : runs) {
            minutes = std::max(minutes, static_cast<int64_t>(run.minutes.size()));
            for (const SimulationMinute& row : run.minutes) {
                for (const Series& series : kSeries) {
                    if (const auto log = DecimalLog10(row.*series.value)) {
                        low = any ? std::min(low, *log) : *log;
                        high = any ? std::max(high, *log) : *log;
                        any = true;
                    }
                }
            }
        }
        // Widens the range to whole decades, at least one apart, so that Y never divides by zero:
        // logs from 2.3 to 5.1 give 2 to 6. Without any value the range is 0 to 1.
        low = std::floor(low);
        high = std::max(std::ceil(high), low + 1.0);
    }

    // Minute 1 falls on the left edge (70) and the last minute on the right one (980). A chart of
    // a single minute puts it on the left instead of dividing by zero.
    double X(double minute) const {
        return kLeft + kPlotWidth * (minutes > 1 ? (minute - 1.0) / static_cast<double>(minutes - 1) : 0.0);
    }
    // SVG counts y downward, hence the 1 minus: `low` lands at top + 290, the axis line, and
    // `high` at top + 64.
    double Y(double top, double log) const {
        return top + kTop + kPlotHeight * (1.0 - (log - low) / (high - low));
    }
};

void WriteFrame(std::ostream& out, const Axes& axes, double top, const std::string& title) {
    const double axis = top + kTop + kPlotHeight;
    out << "<text x=\"" << kLeft << "\" y=\"" << Number(top + 20.0) << "\" class=\"title\">" << title
        << "</text>\n";
    // Powers of ten, at most about eight lines.
    const double decadeStep = std::max(1.0, std::ceil((axes.high - axes.low) / 8.0));
    // Both the start and the step are whole numbers, so the sum gathers no rounding error. A range
    // of 20 decades has a step of 3.
    for (double decade = axes.low; decade <= axes.high; decade += decadeStep) {
        const std::string y = Number(axes.Y(top, decade));
        out << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << y << "\" y2=\"" << y
            << "\" class=\"grid\"/>\n";
        // The exponent is unsigned, so a negative decade is raised to 0 before the cast; its label
        // is then made from the decade itself and `power` goes unused.
        const BigDecimal power =
            BigDecimal::Power(BigDecimal(10), static_cast<uint32_t>(std::max(decade, 0.0)));
        const std::string label = decade < 0.0 ? "1e" + Number(decade) : NumberUnit::NumUnitString(power, 0);
        out << "<text x=\"" << kLeft - 6.0 << "\" y=\"" << Number(axes.Y(top, decade) + 4.0)
            << "\" class=\"axis\" text-anchor=\"end\">" << label << "</text>\n";
    }
    const int64_t step = MinuteStep(axes.minutes);
    for (int64_t minute = step; minute <= axes.minutes; minute += step) {
        out << "<text x=\"" << Number(axes.X(static_cast<double>(minute))) << "\" y=\"" << Number(axis + 16.0)
            << "\" class=\"axis\" text-anchor=\"middle\">" << MinuteLabel(minute) << "</text>\n";
    }
    out << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << Number(axis) << "\" y2=\""
        << Number(axis) << "\" class=\"frame\"/>\n";
}

// The title inside the polyline is what a viewer shows when the pointer rests on the line.
void WriteLine(std::ostream& out, const Series& series, const std::string& points, const std::string& title) {
    out << "<polyline class=\"line\" stroke=\"" << series.colour << "\"";
    if (*series.dashes != '\0') out << " stroke-dasharray=\"" << series.dashes << "\"";
    out << " points=\"" << points << "\"><title>" << title << "</title></polyline>\n";
}

void WritePanel(std::ostream& out, const SimulationReport::Run& run, const Axes& axes, double top) {
    WriteFrame(out, axes, top, "seed " + std::to_string(run.seed));
    const double axis = top + kTop + kPlotHeight;
    // Buildings: a dashed line up the plot, labelled with the town's building count on the first
    // row above the plot with room for it, and named in its title.
    std::array<double, kLabelRows> rowEnds;
    // Every row starts with its last label far to the left, so the first label fits on the lowest
    // row.
    rowEnds.fill(-1e9);
    // The first minute sets the starting counts, so whatever it already holds gets no mark; only
    // later rises do.
    int32_t buildings = run.minutes.empty() ? 0 : run.minutes.front().buildingsBuilt;
    int32_t tasks = run.minutes.empty() ? 0 : run.minutes.front().taskLevel;
    for (const SimulationMinute& row : run.minutes) {
        const double x = axes.X(static_cast<double>(row.minute));
        const std::string at = Number(x);
        if (row.buildingsBuilt > buildings) {
            std::string names;
            for (const std::string& name : row.built) names += (names.empty() ? "" : ", ") + name;
            if (names.empty()) names = "building " + std::to_string(row.buildingsBuilt);
            out << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"" << Number(top + kTop) << "\" y2=\""
                << Number(axis) << "\" class=\"building\"><title>" << names << " built at minute "
                << row.minute << " (building " << row.buildingsBuilt << ")</title></line>\n";
            // Each row remembers the x of its last label. Labels at 100, 105 and 110 take rows 0,
            // 1 and 2; one at 112 finds no row with 16 to spare and goes on the row whose last
            // label is farthest left, row 0.
            const auto free = std::find_if(rowEnds.begin(), rowEnds.end(),
                                           [x](double end) { return x - end >= kLabelGap; });
            const auto labelRow =
                free != rowEnds.end() ? free : std::min_element(rowEnds.begin(), rowEnds.end());
            *labelRow = x;
            // Row 0 is written at top + 60 and row 2 at top + 38, which stays below the panel's
            // title at top + 20.
            const double y = top + kTop - 4.0 - 11.0 * static_cast<double>(labelRow - rowEnds.begin());
            out << "<text x=\"" << at << "\" y=\"" << Number(y)
                << "\" class=\"mark\" text-anchor=\"middle\"><title>" << names << "</title>"
                << row.buildingsBuilt << "</text>\n";
        }
        // The triangle starts 22 below the axis, under the minute labels at 16.
        if (row.taskLevel > tasks) {
            out << "<path d=\"M" << at << ' ' << Number(axis + 22.0)
                << " l-4 8 h8 z\" class=\"task\"><title>task " << row.taskLevel << " finished by minute "
                << row.minute << "</title></path>\n";
        }
        // Keeps the highest count so far, so a count that dips and recovers is not marked twice.
        buildings = std::max(buildings, row.buildingsBuilt);
        tasks = std::max(tasks, row.taskLevel);
    }
    for (const Series& series : kSeries) {
        std::string points;
        for (const SimulationMinute& row : run.minutes) {
            // A minute without a logarithm adds no point, and the line runs straight from the
            // point before it to the one after.
            if (const auto log = DecimalLog10(row.*series.value))
                points +=
                    Number(axes.X(static_cast<double>(row.minute))) + ',' + Number(axes.Y(top, *log)) + ' ';
        }
        WriteLine(out, series, points, series.name);
    }
}

// Every seed at once: for each minute the middle of the seeds' values (the median, on the log
// scale) as a line, and the band from the lowest to the highest.
void WriteSummary(std::ostream& out, const std::vector<SimulationReport::Run>& runs, const Axes& axes,
                  double top) {
    WriteFrame(out, axes, top,
               "all " + std::to_string(runs.size()) +
                   " seeds: the middle of the seeds, shaded from the lowest to the highest");
    for (const Series& series : kSeries) {
        std::string middle;
        std::string upper;
        std::string lower;
        for (int64_t minute = 1; minute <= axes.minutes; ++minute) {
            std::vector<double> logs;
            for (const SimulationReport::Run& run : runs) {
                // Runs may differ in length; a shorter one drops out here, and the later minutes
                // are taken from the seeds that remain. Row `minute - 1` is taken to be that
                // minute.
                if (minute > static_cast<int64_t>(run.minutes.size())) continue;
                if (const auto log = DecimalLog10(run.minutes[static_cast<size_t>(minute - 1)].*series.value))
                    logs.push_back(*log);
            }
            if (logs.empty()) continue;
            std::sort(logs.begin(), logs.end());
            const size_t half = logs.size() / 2;
            // With an even count the two middle logs are averaged, which is the geometric mean of
            // the values: logs 2, 3, 5, 6 give 4, so 1,000 and 100,000 give 10,000.
            const double median = logs.size() % 2 == 1 ? logs[half] : (logs[half - 1] + logs[half]) / 2.0;
            const std::string x = Number(axes.X(static_cast<double>(minute))) + ',';
            middle += x + Number(axes.Y(top, median)) + ' ';
            upper += x + Number(axes.Y(top, logs.back())) + ' ';
            // Points are put in front, so the lower edge runs from right to left. Joined after the
            // upper edge it closes the band into one ring; in the same direction the outline would
            // cross itself.
            lower = x + Number(axes.Y(top, logs.front())) + ' ' + lower;
        }
        out << "<polygon class=\"spread\" fill=\"" << series.colour << "\" points=\"" << upper << lower
            << "\"><title>" << series.name << ", lowest to highest seed</title></polygon>\n";
        WriteLine(out, series, middle, std::string(series.name) + ", middle of the seeds");
    }
}

}  // namespace

void SimulationReport::Write(std::ostream& out, const std::vector<Run>& runs) {
    const double legend = 30.0;
    const bool summary = runs.size() > 1;
    // Three runs make four panels, 30 + 4 * 340 = 1390 high. No runs still reserve the height of
    // one panel, though only the legend is drawn.
    const size_t panels = std::max<size_t>(runs.size() + (summary ? 1 : 0), 1);
    const double height = legend + kPanelHeight * static_cast<double>(panels);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << kWidth << ' ' << height << "\">\n"
        << "<style>text{font-family:sans-serif;font-size:12px;fill:#333}.title{font-size:15px;font-weight:"
           "bold}"
           ".axis{fill:#666}.grid{stroke:#e4e4e4}.frame{stroke:#999}.line{fill:none;stroke-width:1.8}"
           ".spread{opacity:0.18}.building{stroke:#777;stroke-dasharray:2 3}.mark{fill:#555;font-size:10px}"
           ".task{fill:#cc79a7}"
           "</style>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    // Entries are placed by fixed widths, so a longer series name or a further series needs these
    // steps changed: the series start at 70, 240 and 410, the building mark at 580, the task mark
    // at 920.
    double at = kLeft;
    for (const Series& series : kSeries) {
        out << "<line x1=\"" << at << "\" x2=\"" << at + 22.0
            << "\" y1=\"12\" y2=\"12\" class=\"line\" stroke=\"" << series.colour << "\""
            << (*series.dashes != '\0' ? std::string(" stroke-dasharray=\"") + series.dashes + "\"" : "")
            << "/><text x=\"" << at + 28.0 << "\" y=\"16\">" << series.name << "</text>\n";
        at += 170.0;
    }
    out << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"6\" y2=\"20\" class=\"building\"/><text x=\""
        << at + 8.0 << "\" y=\"16\">building built (the town's count; hover for its name)</text>\n";
    at += 340.0;
    out << "<path d=\"M" << at << " 8 l-4 8 h8 z\" class=\"task\"/><text x=\"" << at + 10.0
        << "\" y=\"16\">task finished</text>\n";
    const Axes axes(runs);
    double top = legend;
    if (summary) {
        WriteSummary(out, runs, axes, top);
        top += kPanelHeight;
    }
    for (const Run& run : runs) {
        WritePanel(out, run, axes, top);
        top += kPanelHeight;
    }
    out << "</svg>\n";
}

}  // namespace harbour
