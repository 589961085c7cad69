/*
 * Keeps registered texts and sprites in one process-wide store and falls back to files for text
 * that was not registered. A text lookup tries the store, then checks the path, finds the assets
 * folder and tries a few file endings. Sprites come from the store alone. The folder search is
 * repeated on each call unless a root was set, since its result is not stored.
 */
#include "engine/Resources.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace harbour::engine {
namespace {

struct Store {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::optional<std::filesystem::path> root;
};

Store& TheStore() {
    // Built on first use, so registration works even from another file's static initialisers.
    static Store store;
    return store;
}

bool IsSafe(std::string_view path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    // On Windows a path such as "C:x" or "\x" is not absolute but still has a root, and joining it
    // to the folder would replace part of that folder.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        // Only a whole component counts, so "a..b" passes and "a/../b" does not.
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload answers false on failure instead of throwing, and a folder is not a
    // regular file, so both end as nothing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void Resources::RegisterText(std::string path, std::string text) {
    TheStore().texts.insert_or_assign(std::move(path), std::move(text));
}

void Resources::RegisterSprite(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    std::string path = sprite->path;
    TheStore().sprites.insert_or_assign(std::move(path), std::move(sprite));
}

void Resources::Clear() {
    TheStore().texts.clear();
    TheStore().sprites.clear();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto& texts = TheStore().texts;
    // Registered texts come before the path check, so their keys may have any form.
    if (auto it = texts.find(path); it != texts.end()) return it->second;
    if (!IsSafe(path)) {
        Log::Error(
            "text resource \"{}\" refused: the path must be relative and stay inside the assets folder",
            path);
        return std::nullopt;
    }
    std::filesystem::path file;
    try {
        // A missing assets folder is logged and becomes an empty result here, so callers need not
        // catch the exception.
        file = AssetsRoot() / path;
    } catch (const AssetsNotFoundError& error) {
        Log::Error("text resource \"{}\": {}", path, error.what());
        return std::nullopt;
    }
    for (const char* extension : {"", ".json", ".txt"}) {
        auto candidate = file;
        // Appends to the file name without a separator: "data/towns" becomes "data/towns.json",
        // and "a.b" becomes "a.b.json".
        candidate += extension;
        if (auto text = ReadFile(candidate)) return text;
    }
    return std::nullopt;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    const auto& sprites = TheStore().sprites;
    auto it = sprites.find(path);
    return it == sprites.end() ? nullptr : it->second;
}

std::filesystem::path Resources::AssetsRoot() {
    // A root that was set ends the search before the environment is read.
    if (TheStore().root) return *TheStore().root;
    std::error_code error;
    std::string tried;
    auto look = [&](const std::filesystem::path& place, std::string_view what) {
        if (std::filesystem::is_directory(place, error)) return true;
        tried += fmt::format("{}{} ({})", tried.empty() ? "" : ", ", place.string(), what);
        return false;
    };
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("HARBOUR_ASSETS_DIR"); env != nullptr && *env != '\0') {
        if (look(env, "HARBOUR_ASSETS_DIR")) return env;
        Log::Warning("HARBOUR_ASSETS_DIR \"{}\" is not a folder; looking elsewhere for the assets", env);
    } else {
        tried = "HARBOUR_ASSETS_DIR (not set)";
    }
    if (const auto exe = ExecutableFolder(); !exe.empty()) {
        // Folds ".." by text alone: "/opt/bin/../share" becomes "/opt/share".
        const auto beside = (exe / HARBOUR_ASSETS_BESIDE_EXECUTABLE).lexically_normal();
        if (look(beside, "beside the executable")) return beside;
    }
    const std::filesystem::path installed(HARBOUR_INSTALLED_ASSETS_DIR);
    if (look(installed, "installed")) return installed;
    throw AssetsNotFoundError("no assets folder found; tried --assets-dir (not given), " + tried);
}

std::filesystem::path Resources::ExecutableFolder() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read, the error gives an empty path and the
    // caller skips this place.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

void Resources::SetAssetsRoot(std::filesystem::path root) {
    if (root.empty()) {
        TheStore().root.reset();
    } else {
        TheStore().root = std::move(root);
    }
}

}  // namespace harbour::engine
