#include <cstdio>

#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/PageJson.h"

namespace corvane::cli {

void AddShowCommand(CLI::App& app, SharedOptions& options, CommandResult& result) {
    CLI::App* command = app.add_subcommand("show", "Import a settings file and print the pages as JSON");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Settings file to import")->required();
    command->callback([&options, &result, file] {
        CliOperator person(options.yes);
        CliSession session(person, options);
        // The pages are printed also when the import stops early: they show what it left.
        session.Import(*file);
        const std::string json = PagesJson(session, person.Messages()) + "\n";
        const bool written = WriteOutput(options.output, json);
        result.exitCode = written ? person.ExitCode() : 1;
    });
}

}  // namespace corvane::cli
