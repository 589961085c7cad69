/*
 * Builds the exception's text from the errors alone.
 */
#include "config/ConfigError.h"

#include <utility>

namespace harbour {

namespace {

std::string ErrorLines(const std::vector<ConfigIssue>& issues) {
    std::string text = "invalid configuration";
    for (const ConfigIssue& issue : issues) {
        if (issue.isError()) text += "\n" + issue.ToString();
    }
    return text;
}

}  // namespace

// The base is initialized before the member, so the text is made before the list is moved away.
ConfigError::ConfigError(std::vector<ConfigIssue> issues)
    : std::runtime_error(ErrorLines(issues)), _issues(std::move(issues)) {}

}  // namespace harbour
