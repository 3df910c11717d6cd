
/*
 * Registers "check", whose callback runs Import, ImportedFileMayGoOn and ExportTicked in turn on
 * one session and one operator. A step that stops leaves its failure in the operator, which
 * supplies the exit code.
 */
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ImportChecks.h"

namespace corvane::cli {

Command* AddCheckCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand(
        "check", "Import a settings file, check the items and export them again (to -o FILE or stdout)");
    // Shared with the callback, which runs after this function has returned, so the parser's
    // target must outlive it.
    auto file = std::make_shared<std::string>();
    command->AddOption("FILE", *file, "Settings file to import; - reads standard input").Required();
    AddSharedOptions(*command, options,
                     OPTION_MODEL | OPTION_JAPANESE | OPTION_ADVANCED | OPTION_YES | OPTION_OUTPUT |
                         OPTION_SKIP_UNAVAILABLE);
    command->OnParsed([&options, &result, file] {
        CliOperator person(options.yes);
        CliSession session(person, options);
        bool written = true;
        if (session.Import(*file) && ImportedFileMayGoOn(session, person, options))
            written = ExportTicked(session, person, options);
        result.exitCode = written ? person.ExitCode() : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
