#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace harbour {

// The JSON text of a data file (configuration, layout) parsed, with its faults in short words.
class JsonText {
public:
    // Throws std::runtime_error "invalid JSON at line L, column C: ..." for a syntax error, or
    // "invalid JSON: ..." for a number past the range of a double such as 1e999.
    static nlohmann::json Parse(std::string_view text);
};

}  // namespace harbour
