/*
 * Prints the statistics saved in a data folder, as an aligned table or as JSON, once the parser
 * has filled the options and calls back.
 */
#include <cstdio>
#include <string>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "core/Statistics.h"
#include "engine/DataFolder.h"

namespace harbour::app {

void AddStatsCommand(CLI::App& app, int& exitCode) {
    CLI::App* stats = app.add_subcommand(
        "stats",
        "Print the town's statistics (statistics.json in the data folder): coins earned, play time, "
        "sales, boats, offers, buildings, tasks and the day the town was founded");
    // Static because the parser writes them after this function has returned.
    static std::string dataDir;
    static bool json = false;
    stats->add_option("--data-dir", dataDir, "The data folder (default: the game's)");
    stats->add_flag("--json", json, "Print the file's JSON (exact amounts) instead of the table");
    // Lets stray arguments through the parser, so that the callback can refuse them with its own
    // usage text.
    stats->allow_extras();
    stats->callback([stats, &exitCode] {
        if (!stats->remaining().empty()) {
            ReportUsageError("harbour stats", "unexpected argument \"" + stats->remaining().front() + "\"",
                             "harbour stats [--data-dir DIR] [--json]", exitCode);
            return;
        }
        try {
            const Statistics statistics = Statistics::Load(dataDir.empty() ? engine::DataFolder::Resolve()
                                                                           : std::filesystem::path(dataDir));
            if (json) {
                std::fputs(statistics.ToJson().c_str(), stdout);
            } else {
                // Captions are padded to 26 characters to line the values up; a longer one pushes
                // its value right.
                for (const auto& [caption, value] : statistics.Rows())
                    std::printf("%-26s %s\n", caption.c_str(), value.c_str());
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "harbour stats: %s\n", e.what());
            // Set only on failure; a successful run leaves the caller's value.
            exitCode = 1;
        }
    });
}

}  // namespace harbour::app
