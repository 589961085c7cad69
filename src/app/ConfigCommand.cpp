#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "config/ConfigError.h"
#include "config/ConfigReader.h"
#include "config/SaveLimits.h"

namespace harbour::app {

namespace {

constexpr const char* kUsage = "harbour config check [FILE]";

void PrintIssue(const ConfigIssue& issue) {
    std::printf("%s: %s\n", issue.isError() ? "error" : "warning", issue.ToString().c_str());
}

std::string Count(size_t count, const char* one) {
    return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

// The warnings for tables smaller than the shipped configuration's; none when that is the file
// checked or cannot be read.
std::vector<ConfigIssue> AgainstShipped(const std::filesystem::path& path, const GameConfig& config) {
    try {
        const std::filesystem::path shipped = DefaultConfigFile();
        std::error_code error;
        if (std::filesystem::equivalent(path, shipped, error)) return {};
        return SaveLimitWarnings(config, ConfigReader::ReadFile(shipped));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void AddConfigCommand(CLI::App& app, int& exitCode) {
    CLI::App* config = app.add_subcommand("config", "Work with configuration files");
    config->require_subcommand(1);
    CLI::App* check = config->add_subcommand(
        "check",
        "Validate a configuration file and name every problem by its JSON path (exit 1 when invalid)");
    static std::string file;
    check->add_option("FILE", file,
                      "The configuration file (default: Config/GameConfig.json in the assets folder)");
    check->allow_extras();
    check->callback([check, &exitCode] {
        if (!check->remaining().empty()) {
            ReportUsageError("harbour config check",
                             "unexpected argument \"" + check->remaining().front() + "\"", kUsage, exitCode);
            return;
        }
        const std::filesystem::path path = file.empty() ? DefaultConfigFile() : std::filesystem::path(file);
        std::vector<ConfigIssue> warnings;
        try {
            const GameConfig config = ConfigReader::ReadFile(path, &warnings);
            for (ConfigIssue& issue : AgainstShipped(path, config)) warnings.push_back(std::move(issue));
        } catch (const ConfigError& error) {
            size_t errors = 0;
            for (const ConfigIssue& issue : error.issues()) {
                PrintIssue(issue);
                errors += issue.isError() ? 1 : 0;
            }
            std::printf("%s: invalid, %s, %s\n", path.string().c_str(), Count(errors, "error").c_str(),
                        Count(error.issues().size() - errors, "warning").c_str());
            exitCode = 1;
            return;
        }
        for (const ConfigIssue& issue : warnings) PrintIssue(issue);
        std::printf("%s: valid, %s\n", path.string().c_str(), Count(warnings.size(), "warning").c_str());
        exitCode = 0;
    });
}

}  // namespace harbour::app
