#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "config/ConfigIssue.h"
#include "config/GameConfig.h"

namespace harbour {

// Reads a configuration from its JSON text: syntax, then ConfigValidator's rules, then the
// records. Keys missing from the text leave the records' defaults; unknown keys are ignored.
class ConfigReader {
public:
    // Throws ConfigError carrying every problem when any of them is an error; otherwise appends
    // the warnings to *warnings when it is given.
    static GameConfig Read(std::string_view text, std::vector<ConfigIssue>* warnings = nullptr);
    // The same for a file; a file that cannot be read is a ConfigError as well.
    static GameConfig ReadFile(const std::filesystem::path& file,
                               std::vector<ConfigIssue>* warnings = nullptr);
};

}  // namespace harbour
