#pragma once
// Every corvane-cli command registers itself on the application through one of these.

#include "cli/CommandLine.h"

namespace corvane::cli {

// The exit code a command's callback leaves for main.
struct CommandResult {
    int exitCode = 0;
};

// Adds the command with the options it takes; answers it.
using CommandSetup = Command* (*)(Command& app, SharedOptions& options, CommandResult& result);

Command* AddModelsCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddPortsCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddDefaultsCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddShowCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddCheckCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddParseCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddParseInformationCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddSendCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddReceiveCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddItemsCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddSetCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddDiffCommand(Command& app, SharedOptions& options, CommandResult& result);
Command* AddDiscoverCommand(Command& app, SharedOptions& options, CommandResult& result);

// Builds the whole command line of corvane-cli; main and the tests share it.
int RunCli(int argc, char** argv);

}  // namespace corvane::cli
