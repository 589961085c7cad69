#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace harbour::engine {

// No assets folder in any of the places looked at; the message names each of them.
class AssetsNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text and sprites by path. Generated ones are registered at start-up; text that was not
// registered is read from the assets folder. Paths are relative, with "/" separators; a
// path that is absolute or contains ".." is refused.
class Resources {
public:
    static void RegisterText(std::string path, std::string text);
    static void RegisterSprite(std::shared_ptr<const Sprite> sprite);
    // Forgets everything registered (the assets root stays).
    static void Clear();

    // The registered text, else the file "<assets>/<path>", else the same with ".json" or
    // ".txt" appended; nothing when none exists or the path is refused (logged).
    static std::optional<std::string> LoadText(std::string_view path);
    // The registered sprite, or nullptr.
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);

    // The assets folder, the first of these that is a folder: the one set here (the command
    // line's --assets-dir), $HARBOUR_ASSETS_DIR, the folder beside the executable (a build
    // tree, or an installed tree moved as a whole: "<executable's folder>/../share/harbour-town"),
    // the installed folder compiled in from the install prefix. Throws AssetsNotFoundError
    // naming every place tried when none is a folder.
    static std::filesystem::path AssetsRoot();
    // An empty path returns to the search.
    static void SetAssetsRoot(std::filesystem::path root);
    // The running executable's folder, or an empty path when it cannot be told.
    static std::filesystem::path ExecutableFolder();
};

}  // namespace harbour::engine
