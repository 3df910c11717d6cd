#pragma once
// Every corvane-cli command registers itself on the application through one of these.

#include <CLI/CLI.hpp>

#include "cli/SharedOptions.h"

namespace corvane::cli {

// The exit code a command's callback leaves for main.
struct CommandResult {
    int exitCode = 0;
};

using CommandSetup = void (*)(CLI::App& app, SharedOptions& options, CommandResult& result);

void AddModelsCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddPortsCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddDefaultsCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddShowCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddCheckCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddParseCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddParseInformationCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddSendCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
void AddReceiveCommand(CLI::App& app, SharedOptions& options, CommandResult& result);

// Builds the whole command line of corvane-cli; main and the tests share it.
int RunCli(int argc, char** argv);

}  // namespace corvane::cli
