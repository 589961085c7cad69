#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/GameConfig.h"

namespace harbour {

// Reads the configuration text resource.
class LoadJson {
public:
    LoadJson() = delete;

    // The text of the resource at `fileName` ("Config/GameConfig"); none when there is none.
    static std::optional<std::string> LoadJsonFromFile(std::string_view fileName);
    // The configuration read from that resource; none when there is no resource. A text that is
    // not a valid configuration throws ConfigError naming every problem by its JSON path. Warnings
    // go to the log.
    static std::optional<GameConfig> GetGameConfig(std::string_view fileName);
};

}  // namespace harbour
