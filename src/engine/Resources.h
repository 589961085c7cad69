#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace harbour::engine {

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

    // The assets folder: the one set here, else $HARBOUR_ASSETS_DIR, else
    // "<executable's folder>/../../assets", else "./assets" (the first that exists). An empty
    // path returns to the search.
    static std::filesystem::path AssetsRoot();
    static void SetAssetsRoot(std::filesystem::path root);
};

}  // namespace harbour::engine
