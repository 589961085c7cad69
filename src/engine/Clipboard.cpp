/*
 * Routes clipboard text through the installed backend's functions, falling back to a string held
 * in the process.
 */
#include "engine/Clipboard.h"

#include <utility>

namespace harbour::engine {

namespace {

Clipboard::Backend& Installed() {
    static Clipboard::Backend backend;
    return backend;
}

std::string& Kept() {
    static std::string text;
    return text;
}

}  // namespace

void Clipboard::SetBackend(Backend backend) {
    Installed() = std::move(backend);
}

std::string Clipboard::GetText() {
    // An empty std::function tests false, so the default backend reads the kept text instead of
    // throwing.
    return Installed().get ? Installed().get() : Kept();
}

void Clipboard::SetText(const std::string& text) {
    if (Installed().set) {
        Installed().set(text);
    } else {
        Kept() = text;
    }
}

}  // namespace harbour::engine
