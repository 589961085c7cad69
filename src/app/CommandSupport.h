#pragma once

#include <filesystem>
#include <string_view>

namespace harbour::app {

// Config/GameConfig.json under the assets folder (engine::Resources::AssetsRoot).
std::filesystem::path DefaultConfigFile();

// Writes "<command>: <problem>" and the command's usage line to stderr and sets exit code 2.
void ReportUsageError(std::string_view command, std::string_view problem, std::string_view usage,
                      int& exitCode);

}  // namespace harbour::app
