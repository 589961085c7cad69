/*
 * Gives the subcommands one default configuration path and one format for usage errors.
 */
#include "app/CommandSupport.h"

#include <cstdio>

#include "engine/Resources.h"

namespace harbour::app {

std::filesystem::path DefaultConfigFile() {
    return engine::Resources::AssetsRoot() / "Config" / "GameConfig.json";
}

void ReportUsageError(std::string_view command, std::string_view problem, std::string_view usage,
                      int& exitCode) {
    // The views need not end in a null byte, so each is printed with its length.
    std::fprintf(stderr, "%.*s: %.*s\nusage: %.*s\n", static_cast<int>(command.size()), command.data(),
                 static_cast<int>(problem.size()), problem.data(), static_cast<int>(usage.size()),
                 usage.data());
    exitCode = 2;
}

}  // namespace harbour::app
