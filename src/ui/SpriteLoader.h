#pragma once

#include <memory>
#include <string_view>

#include "engine/Sprite.h"

namespace harbour {

// Sprites of the dialogs by resource path.
class SpriteLoader {
public:
    // The registered sprite, or a sprite without pixels that names the path, which the
    // renderer draws as a placeholder.
    static std::shared_ptr<const engine::Sprite> Load(std::string_view path);
};

}  // namespace harbour
