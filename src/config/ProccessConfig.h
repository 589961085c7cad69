/*
 * Plain data for one tutorial step, whose number and flag fields start at 0 and false.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harbour {

// One tutorial step.
struct ProccessConfig {
    std::string type;
    std::string talk;
    std::vector<int32_t> fingerPos;
    int32_t face = 0;
    std::string Event;
    bool isStopGame = false;
    std::string disappearEvent;
};

}  // namespace harbour
