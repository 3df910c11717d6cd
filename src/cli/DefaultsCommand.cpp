#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"

namespace corvane::cli {

void AddDefaultsCommand(CLI::App& app, SharedOptions& options, CommandResult& result) {
    CLI::App* command = app.add_subcommand(
        "defaults",
        "Print the start-up preset a first run writes at exit for the model (to -o OUT or stdout)");
    command->callback([&options, &result] {
        CliOperator person(options.yes);
        CliSession session(person, options);
        const std::string& bytes = session.ComposePreset();
        const bool written = WriteOutput(options.output, bytes);
        result.exitCode = written ? person.ExitCode() : 1;
    });
}

}  // namespace corvane::cli
