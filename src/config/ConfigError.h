#pragma once

#include <stdexcept>
#include <vector>

#include "config/ConfigIssue.h"

namespace harbour {

// A configuration that cannot be used. Carries every problem found, warnings included;
// what() lists the errors, one per line.
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(std::vector<ConfigIssue> issues);

    const std::vector<ConfigIssue>& issues() const { return _issues; }

private:
    std::vector<ConfigIssue> _issues;
};

}  // namespace harbour
