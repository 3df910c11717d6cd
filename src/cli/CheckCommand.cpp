#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"

namespace corvane::cli {

void AddCheckCommand(CLI::App& app, SharedOptions& options, CommandResult& result) {
    CLI::App* command = app.add_subcommand(
        "check",
        "Import a settings file, check the ticked items and export them again (to -o OUT or stdout)");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Settings file to import")->required();
    command->callback([&options, &result, file] {
        CliOperator person(options.yes);
        CliSession session(person, options);
        const bool written = !session.Import(*file) || ExportTicked(session, person, options.output);
        result.exitCode = written ? person.ExitCode() : 1;
    });
}

}  // namespace corvane::cli
