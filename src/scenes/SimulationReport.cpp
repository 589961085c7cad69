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
constexpr double kPanelHeight = 320.0;
constexpr double kLeft = 70.0;
constexpr double kRight = 20.0;
constexpr double kTop = 40.0;
constexpr double kBottom = 50.0;

struct Series {
    const char* name;
    const char* colour;
    BigDecimal SimulationMinute::*value;
};

constexpr std::array<Series, 3> kSeries{{
    {"coins", "#2f6fb0", &SimulationMinute::coins},
    {"earned per minute", "#2e9a4a", &SimulationMinute::earned},
    {"capacity per minute", "#e07b1a", &SimulationMinute::capacity},
}};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "90 min" below two hours, else "5 h".
std::string MinuteLabel(int64_t minute) {
    return minute < 120 || minute % 60 != 0 ? std::to_string(minute) + " min"
                                            : std::to_string(minute / 60) + " h";
}

// A tick step of minutes that gives about eight ticks.
int64_t MinuteStep(int64_t minutes) {
    for (const int64_t step : {1, 2, 5, 10, 15, 30, 60, 120, 180, 300, 600, 1200})
        if (minutes / step <= 8) return step;
    return 2400;
}

void WritePanel(std::ostream& out, const SimulationReport::Run& run, double top) {
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kPanelHeight - kTop - kBottom;
    const auto minutes = static_cast<int64_t>(run.minutes.size());
    double low = 0.0;
    double high = 1.0;
    bool any = false;
    for (const SimulationMinute& row : run.minutes) {
        for (const Series& series : kSeries) {
            if (const auto log = DecimalLog10(row.*series.value)) {
                low = any ? std::min(low, *log) : *log;
                high = any ? std::max(high, *log) : *log;
                any = true;
            }
        }
    }
    low = std::floor(low);
    high = std::max(std::ceil(high), low + 1.0);
    const auto x = [&](double minute) {
        return kLeft + plotWidth * (minutes > 1 ? (minute - 1.0) / static_cast<double>(minutes - 1) : 0.0);
    };
    const auto y = [&](double log) { return top + kTop + plotHeight * (1.0 - (log - low) / (high - low)); };
    const double axis = top + kTop + plotHeight;

    out << "<text x=\"" << kLeft << "\" y=\"" << Number(top + 24.0) << "\" class=\"title\">seed " << run.seed
        << "</text>\n";
    // Powers of ten, at most about eight lines.
    const double decadeStep = std::max(1.0, std::ceil((high - low) / 8.0));
    for (double decade = low; decade <= high; decade += decadeStep) {
        out << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << Number(y(decade))
            << "\" y2=\"" << Number(y(decade)) << "\" class=\"grid\"/>\n";
        const BigDecimal power =
            BigDecimal::Power(BigDecimal(10), static_cast<uint32_t>(std::max(decade, 0.0)));
        const std::string label = decade < 0.0 ? "1e" + Number(decade) : NumberUnit::NumUnitString(power, 0);
        out << "<text x=\"" << kLeft - 6.0 << "\" y=\"" << Number(y(decade) + 4.0)
            << "\" class=\"axis\" text-anchor=\"end\">" << label << "</text>\n";
    }
    const int64_t step = MinuteStep(minutes);
    for (int64_t minute = step; minute <= minutes; minute += step) {
        out << "<text x=\"" << Number(x(static_cast<double>(minute))) << "\" y=\"" << Number(axis + 16.0)
            << "\" class=\"axis\" text-anchor=\"middle\">" << MinuteLabel(minute) << "</text>\n";
    }
    out << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << Number(axis) << "\" y2=\""
        << Number(axis) << "\" class=\"frame\"/>\n";

    // Buildings: a dashed line up the plot, numbered by the town's building count.
    int32_t buildings = run.minutes.empty() ? 0 : run.minutes.front().buildingsBuilt;
    int32_t tasks = run.minutes.empty() ? 0 : run.minutes.front().taskLevel;
    for (const SimulationMinute& row : run.minutes) {
        const std::string at = Number(x(static_cast<double>(row.minute)));
        if (row.buildingsBuilt > buildings) {
            out << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"" << Number(top + kTop) << "\" y2=\""
                << Number(axis) << "\" class=\"building\"><title>building " << row.buildingsBuilt
                << " at minute " << row.minute << "</title></line>\n";
            out << "<text x=\"" << at << "\" y=\"" << Number(top + kTop - 4.0)
                << "\" class=\"mark\" text-anchor=\"middle\">" << row.buildingsBuilt << "</text>\n";
        }
        if (row.taskLevel > tasks) {
            out << "<path d=\"M" << at << ' ' << Number(axis + 22.0)
                << " l-4 8 h8 z\" class=\"task\"><title>task " << row.taskLevel << " finished by minute "
                << row.minute << "</title></path>\n";
        }
        buildings = std::max(buildings, row.buildingsBuilt);
        tasks = std::max(tasks, row.taskLevel);
    }

    for (const Series& series : kSeries) {
        out << "<polyline class=\"line\" stroke=\"" << series.colour << "\" points=\"";
        for (const SimulationMinute& row : run.minutes) {
            if (const auto log = DecimalLog10(row.*series.value))
                out << Number(x(static_cast<double>(row.minute))) << ',' << Number(y(*log)) << ' ';
        }
        out << "\"><title>" << series.name << "</title></polyline>\n";
    }
}

}  // namespace

void SimulationReport::Write(std::ostream& out, const std::vector<Run>& runs) {
    const double legend = 30.0;
    const double height = legend + kPanelHeight * static_cast<double>(std::max<size_t>(runs.size(), 1));
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << kWidth << ' ' << height << "\">\n"
        << "<style>text{font-family:sans-serif;font-size:12px;fill:#333}.title{font-size:15px;font-weight:"
           "bold}"
           ".axis{fill:#666}.grid{stroke:#e4e4e4}.frame{stroke:#999}.line{fill:none;stroke-width:1.5}"
           ".building{stroke:#777;stroke-dasharray:3 3}.mark{fill:#555;font-size:10px}.task{fill:#8a4fc0}"
           "</style>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    double at = kLeft;
    for (const Series& series : kSeries) {
        out << "<rect x=\"" << at << "\" y=\"10\" width=\"14\" height=\"4\" fill=\"" << series.colour
            << "\"/>"
            << "<text x=\"" << at + 20.0 << "\" y=\"16\">" << series.name << "</text>\n";
        at += 170.0;
    }
    out << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"6\" y2=\"20\" class=\"building\"/><text x=\""
        << at + 8.0 << "\" y=\"16\">building built (the town's count)</text>\n";
    at += 230.0;
    out << "<path d=\"M" << at << " 8 l-4 8 h8 z\" class=\"task\"/><text x=\"" << at + 10.0
        << "\" y=\"16\">task finished</text>\n";
    for (size_t i = 0; i < runs.size(); ++i)
        WritePanel(out, runs[i], legend + kPanelHeight * static_cast<double>(i));
    out << "</svg>\n";
}

}  // namespace harbour
