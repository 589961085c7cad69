#include <cstdio>
#include <exception>

#include "app/Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Harbour Town: an idle tycoon game of a small harbour town.\n"
                 "Without a subcommand, starts the game (same as 'harbour play')."};
    app.require_subcommand(0, 1);
    int exitCode = 0;
    harbour::app::AddPlayCommand(app, exitCode);
    harbour::app::AddNumCommand(app, exitCode);
    harbour::app::AddConfigCommand(app, exitCode);
    harbour::app::AddBalanceCommand(app, exitCode);
    harbour::app::AddSaveCommand(app, exitCode);
    harbour::app::AddSimulateCommand(app, exitCode);

    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) {
            CLI::App* play = app.get_subcommand("play");
            play->parse(std::vector<std::string>{});
        }
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "harbour: %s\n", e.what());
        return 1;
    }
    return exitCode;
}
