#pragma once

#include <vector>

#include "config/ConfigIssue.h"
#include "config/GameConfig.h"

namespace harbour {

// A warning for a configuration whose tables are smaller than `reference`'s (the shipped one):
// a lower max_level, fewer hires or salary levels, a shorter task chain. A save made with the
// reference may hold more; it plays within this configuration and keeps what it held.
std::vector<ConfigIssue> SaveLimitWarnings(const GameConfig& config, const GameConfig& reference);

}  // namespace harbour
