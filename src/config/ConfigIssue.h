#pragma once

#include <string>

namespace harbour {

// One problem of a configuration, named by its JSON path (ShopConfig.MiscShop.employee_price[2]);
// the path is empty for a problem of the whole text, such as a syntax error.
struct ConfigIssue {
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    std::string path;
    std::string message;

    bool isError() const { return severity == Severity::Error; }
    // "path: message", or the message alone without a path.
    std::string ToString() const { return path.empty() ? message : path + ": " + message; }
};

}  // namespace harbour
