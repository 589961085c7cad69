/*
 * Callers can use the result without a null test: a failed lookup yields a newly made sprite on
 * each call.
 */
#include "ui/SpriteLoader.h"

#include <string>

#include "engine/Resources.h"

namespace harbour {

std::shared_ptr<const engine::Sprite> SpriteLoader::Load(std::string_view path) {
    if (auto sprite = engine::Resources::LoadSprite(path)) return sprite;
    auto placeholder = std::make_shared<engine::Sprite>();
    placeholder->path = std::string(path);
    return placeholder;
}

}  // namespace harbour
