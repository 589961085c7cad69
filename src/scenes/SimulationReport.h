#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "numbers/BigDecimal.h"
#include "scenes/TownSimulation.h"

namespace harbour {

// The balance chart of one or several simulated runs, as one self-contained SVG file (no scripts,
// fonts or links): a panel per run with coins, earned (sales) and capacity per minute on a log
// scale, the minutes a building was built marked on the time axis, the minutes a task was
// finished ticked below it.
class SimulationReport {
public:
    struct Run {
        uint64_t seed = 0;
        std::vector<SimulationMinute> minutes;
    };

    static void Write(std::ostream& out, const std::vector<Run>& runs);
};

}  // namespace harbour
