#pragma once

#include <functional>
#include <string>

namespace harbour::engine {

// The system clipboard's text, through the front end that has one; without one (headless, tests)
// a text kept in the process.
class Clipboard {
public:
    struct Backend {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };
    // An empty backend goes back to the text kept in the process.
    static void SetBackend(Backend backend);
    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace harbour::engine
