#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string_view>

namespace harbour::app {

// Config/GameConfig.json under the assets folder (engine::Resources::AssetsRoot).
std::filesystem::path DefaultConfigFile();

// Accepts a number of `least` or more (above `least` when `above`), and says so in words.
CLI::Validator NumberFrom(double least, bool above = false);

// Writes "<command>: <problem>" and the command's usage line to stderr and sets exit code 2.
void ReportUsageError(std::string_view command, std::string_view problem, std::string_view usage,
                      int& exitCode);

}  // namespace harbour::app
