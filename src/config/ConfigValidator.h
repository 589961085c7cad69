#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "config/ConfigIssue.h"

namespace harbour {

// Checks a parsed configuration document against the schema of GameConfig and the rules that
// its readers rely on. Unknown keys are ignored.
class ConfigValidator {
public:
    // Every problem, in document order: errors, and warnings for building names that name no
    // building (a shop's non-empty requirement, the targetShop of a task kind that names one).
    static std::vector<ConfigIssue> Validate(const nlohmann::json& root);

    // A decimal text is an optional "-", then digits with at most one "." among them (at least
    // one digit; ".5" and "5." are allowed). No blanks, signs "+", grouping or exponents.
    static bool IsDecimalText(std::string_view text);
};

}  // namespace harbour
