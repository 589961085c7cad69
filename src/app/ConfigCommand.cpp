/*
 * Checks configuration files and prints each problem found, then a summary line per file.
 * CheckConfig gathers the issues of one configuration from the reader, the teach-script check and
 * a comparison with the shipped file, and passes them to a FileReport, which prints and counts
 * them. Without a FILE argument the town layout is loaded as well and compared with the
 * configuration. The exit code is 0 only when no report holds an error.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "config/ConfigError.h"
#include "config/ConfigReader.h"
#include "config/ConfigSchema.h"
#include "config/SaveLimits.h"
#include "engine/Resources.h"
#include "scenes/TownLayout.h"
#include "tutorial/TeachScriptCheck.h"

namespace harbour::app {

namespace {

constexpr const char* kUsage = "harbour config check [FILE] [--assets-dir DIR] [--verbose]";

// The problems found in one file, and its summary line.
class FileReport {
public:
    explicit FileReport(std::filesystem::path file) : file_(std::move(file)) {}

    // Prints the issue at once and counts it, so every Add for a file has to come before its
    // Summary.
    void Add(const ConfigIssue& issue) {
        std::printf("%s: %s: %s\n", issue.isError() ? "error" : "warning", file_.string().c_str(),
                    issue.ToString().c_str());
        (issue.isError() ? errors_ : warnings_) += 1;
    }
    // "FILE: valid, 2 warnings" or "FILE: invalid, 1 error, 0 warnings"; false when invalid.
    bool Summary() const {
        // Only errors make a file invalid; with warnings alone Summary returns true and the exit
        // code stays 0.
        if (errors_ > 0) {
            std::printf("%s: invalid, %s, %s\n", file_.string().c_str(), Count(errors_, "error").c_str(),
                        Count(warnings_, "warning").c_str());
        } else {
            std::printf("%s: valid, %s\n", file_.string().c_str(), Count(warnings_, "warning").c_str());
        }
        return errors_ == 0;
    }

private:
    static std::string Count(size_t count, const char* one) {
        return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
    }

    std::filesystem::path file_;
    size_t errors_ = 0;
    size_t warnings_ = 0;
};

// The warnings for tables smaller than the shipped configuration's; none when that is the file
// checked or cannot be read.
std::vector<ConfigIssue> AgainstShipped(const std::filesystem::path& path, const GameConfig& config) {
    try {
        const std::filesystem::path shipped = DefaultConfigFile();
        std::error_code error;
        // Compares the files themselves and not the spelling of the paths, so a relative path or a
        // link to the shipped file also counts as that file. With the error_code a failed
        // comparison gives false and does not throw.
        if (std::filesystem::equivalent(path, shipped, error)) return {};
        return SaveLimitWarnings(config, ConfigReader::ReadFile(shipped));
    } catch (const std::exception&) {
        // A shipped file that cannot be read must not change the verdict on the file being
        // checked, so the comparison is dropped.
        return {};
    }
}

// Returns the configuration only when it could be read. If ReadFile throws, the issues come from
// the error, and the later checks are skipped because they need a complete configuration.
std::optional<GameConfig> CheckConfig(const std::filesystem::path& path, FileReport& report) {
    std::vector<ConfigIssue> warnings;
    try {
        GameConfig config = ConfigReader::ReadFile(path, &warnings);
        for (const ConfigIssue& issue : warnings) report.Add(issue);
        for (const ConfigIssue& issue : TeachScriptCheck::Check(config.NewPlayerTeach)) report.Add(issue);
        for (const ConfigIssue& issue : AgainstShipped(path, config)) report.Add(issue);
        return config;
    } catch (const ConfigError& error) {
        for (const ConfigIssue& issue : error.issues()) report.Add(issue);
        return std::nullopt;
    }
}

}  // namespace

void AddConfigCommand(CLI::App& app, int& exitCode) {
    CLI::App* config = app.add_subcommand("config", "Work with configuration files");
    // Makes "harbour config" without a subcommand an error in the parser.
    config->require_subcommand(1);
    CLI::App* check =
        config->add_subcommand("check",
                               "Validate the configuration and the town layout of the assets folder, or the "
                               "configuration FILE alone, "
                               "and name every problem by its file and JSON path (exit 1 when invalid)");
    // Static because the parser fills them through references after this function has returned.
    static std::string file;
    static bool verbose = false;
    check->add_option("FILE", file, "A configuration file to check alone");
    check->add_flag("--verbose", verbose,
                    "Also name the keys that the file format keeps and the game does not read");
    check->allow_extras();
    check->callback([check, &exitCode] {
        if (!check->remaining().empty()) {
            ReportUsageError("harbour config check",
                             "unexpected argument \"" + check->remaining().front() + "\"", kUsage, exitCode);
            return;
        }
        if (verbose) {
            for (std::string_view key : ConfigSchema::kUnread)
                std::printf("note: %.*s: kept for the file format; the game does not read it\n",
                            static_cast<int>(key.size()), key.data());
        }
        // A FILE is judged alone: the town layout is not loaded and has no part in the exit code.
        if (!file.empty()) {
            FileReport report(file);
            CheckConfig(file, report);
            exitCode = report.Summary() ? 0 : 1;
            return;
        }
        FileReport configReport(DefaultConfigFile());
        const std::optional<GameConfig> gameConfig = CheckConfig(DefaultConfigFile(), configReport);
        const std::filesystem::path layoutFile = engine::Resources::AssetsRoot() / TownLayout::kResourcePath;
        FileReport layoutReport(layoutFile);
        try {
            const TownLayout layout = TownLayout::Load();
            // The layout is loaded even when the configuration is invalid, so problems in both
            // show in one run; only the comparison of the two needs a configuration.
            if (gameConfig) {
                // These issues count against the configuration's report, which is why its Summary
                // is called only after the layout was loaded.
                for (const ConfigIssue& issue : layout.CheckWith(*gameConfig)) configReport.Add(issue);
            }
        } catch (const TownLayoutError& error) {
            // The exception carries a single path and message, so a layout that fails to load adds
            // one error.
            layoutReport.Add({ConfigIssue::Severity::Error, error.path(), error.message()});
        }
        // Stored first so that the configuration's summary prints before the layout's, and so that
        // && cannot skip either of them.
        const bool configValid = configReport.Summary();
        exitCode = layoutReport.Summary() && configValid ? 0 : 1;
    });
}

}  // namespace harbour::app
