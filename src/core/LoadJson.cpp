/*
 * Fetches the configuration text through the engine's resources and parses it, keeping a missing
 * resource (an empty optional) apart from an unusable one (an exception).
 */
#include "core/LoadJson.h"

#include <vector>

#include "config/ConfigIssue.h"
#include "config/ConfigReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace harbour {

std::optional<std::string> LoadJson::LoadJsonFromFile(std::string_view fileName) {
    return engine::Resources::LoadText(fileName);
}

std::optional<GameConfig> LoadJson::GetGameConfig(std::string_view fileName) {
    const std::optional<std::string> text = LoadJsonFromFile(fileName);
    if (!text) return std::nullopt;
    std::vector<ConfigIssue> warnings;
    // If this throws, the loop below is skipped, so warnings collected up to then are not logged
    // here.
    GameConfig config = ConfigReader::Read(*text, &warnings);
    for (const ConfigIssue& warning : warnings) {
        engine::Log::Warning("configuration {}: {}", fileName, warning.ToString());
    }
    return config;
}

}  // namespace harbour
