#pragma once

#include <CLI/CLI.hpp>

namespace harbour::app {

// Each subcommand adds itself to the command line; the callback it installs runs the job
// and sets the process exit code through the reference it was given.
void AddPlayCommand(CLI::App& app, int& exitCode);
void AddNumCommand(CLI::App& app, int& exitCode);
void AddConfigCommand(CLI::App& app, int& exitCode);
void AddBalanceCommand(CLI::App& app, int& exitCode);
void AddSaveCommand(CLI::App& app, int& exitCode);
void AddSimulateCommand(CLI::App& app, int& exitCode);
void AddIconCommand(CLI::App& app, int& exitCode);
void AddStatsCommand(CLI::App& app, int& exitCode);

}  // namespace harbour::app
