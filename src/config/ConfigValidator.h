#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigIssue.h"

namespace harbour {

// Checks a parsed configuration document against the schema of GameConfig and the rules that
// its readers rely on. Unknown keys are ignored.
class ConfigValidator {
public:
    // Every problem, in document order: errors where the game cannot work, and warnings where
    // it can but probably not as meant (a building name that names no building, a decimal text
    // that the number type reads by dropping characters, a key of ShopConfig that is no
    // building).
    static std::vector<ConfigIssue> Validate(const nlohmann::json& root);

    // How BigDecimal::Parse reads a decimal text: not at all; as written (an optional "-",
    // digits with at most one ".", and "," "_" "'" or blanks between digits as grouping); or
    // only by dropping other characters ("1e5" reads as 15) or as 0 (a blank text).
    enum class DecimalReading { Invalid, AsWritten, Dropping };
    static DecimalReading ReadDecimal(std::string_view text);

    // " (did you mean \"max_level\"?)" for the name in `known` nearest to `name`, when one is near
    // enough to be a slip of the keyboard; empty otherwise.
    static std::string Nearest(std::string_view name, std::span<const std::string_view> known);
};

}  // namespace harbour
