#pragma once
// Every corvane-cli command registers itself on the application through one of these.

#include "cli/CommandLine.h"

namespace corvane::cli {

// The exit code a command's callback leaves for main.
struct CommandResult {
    int exitCode = 0;
};

// Adds the command with the options it takes; answers it.
using CommandSetup = CLI::App* (*)(CLI::App& app, SharedOptions& options, CommandResult& result);

CLI::App* AddModelsCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddPortsCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddDefaultsCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddShowCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddCheckCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddParseCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddParseInformationCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddSendCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddReceiveCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddItemsCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddSetCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddDiffCommand(CLI::App& app, SharedOptions& options, CommandResult& result);
CLI::App* AddDiscoverCommand(CLI::App& app, SharedOptions& options, CommandResult& result);

// Builds the whole command line of corvane-cli; main and the tests share it.
int RunCli(int argc, char** argv);

}  // namespace corvane::cli
