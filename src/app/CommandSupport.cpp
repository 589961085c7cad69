/*
 * Helpers for the subcommands: the default configuration path, a check for number options and the
 * report of a usage error.
 */
#include "app/CommandSupport.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "engine/Resources.h"

namespace harbour::app {

std::filesystem::path DefaultConfigFile() {
    return engine::Resources::AssetsRoot() / "Config" / "GameConfig.json";
}

// The bound is written through a stream, so 0.5 reads as "0.5" and not as the "0.500000" of
// std::to_string.
CLI::Validator NumberFrom(double least, bool above) {
    std::ostringstream bound;
    bound << least;
    const std::string expected =
        "a number " + (above ? "above " + bound.str() : "of " + bound.str() + " or more");
    return CLI::Validator(
        [least, above, expected](std::string& text) -> std::string {
            double number = 0.0;
            // Infinity and NaN can be read as a double, so isfinite refuses them. An empty string
            // returned from the validator means the text is accepted.
            const bool read = CLI::detail::lexical_cast(text, number) && std::isfinite(number);
            if (read && (above ? number > least : number >= least)) return {};
            return "expected " + expected + ", not \"" + text + "\"";
        },
        expected);
}

void ReportUsageError(std::string_view command, std::string_view problem, std::string_view usage,
                      int& exitCode) {
    std::fprintf(stderr, "%.*s: %.*s\nusage: %.*s\n", static_cast<int>(command.size()), command.data(),
                 static_cast<int>(problem.size()), problem.data(), static_cast<int>(usage.size()),
                 usage.data());
    exitCode = 2;
}

}  // namespace harbour::app
