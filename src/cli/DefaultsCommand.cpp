
/*
 * Registers "defaults", which composes the preset from a newly built session of the chosen model
 * and writes it out; no settings file is imported and no printer is read.
 */
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"

namespace corvane::cli {

Command* AddDefaultsCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand(
        "defaults",
        "Print the start-up preset a first run writes at exit for the model (to -o FILE or stdout)");
    AddSharedOptions(*command, options, OPTION_MODEL | OPTION_JAPANESE | OPTION_OUTPUT);
    command->OnParsed([&options, &result] {
        CliOperator person(false);
        CliSession session(person, options);
        // The preset never holds a credential.
        const bool written = WriteOutput(options, session.ComposePreset());
        // A failed write decides the exit code whatever the operator recorded.
        result.exitCode = written ? person.ExitCode() : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
