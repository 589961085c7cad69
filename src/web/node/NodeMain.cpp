// `harbour` under node: the headless subcommands of the desktop executable (simulate, save,
// config, balance, num), built for WebAssembly. It measures the web build's speed and checks
// that it computes what the desktop build computes.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Harbour Town's headless tools, built for the web and run under node."};
    app.require_subcommand(1);
    int exitCode = 0;
    harbour::app::AddNumCommand(app, exitCode);
    harbour::app::AddConfigCommand(app, exitCode);
    harbour::app::AddBalanceCommand(app, exitCode);
    harbour::app::AddSaveCommand(app, exitCode);
    harbour::app::AddSimulateCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "harbour: %s\n", error.what());
        return 1;
    }
    return exitCode;
}
