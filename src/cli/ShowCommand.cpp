
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/PageJson.h"

namespace corvane::cli {

Command* AddShowCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand("show", "Import a settings file and print the pages as JSON");
    auto file = std::make_shared<std::string>();
    command->AddOption("FILE", *file, "Settings file to import; - reads standard input").Required();
    AddSharedOptions(*command, options,
                     OPTION_MODEL | OPTION_JAPANESE | OPTION_YES | OPTION_JSON | OPTION_OUTPUT);
    command->OnParsed([&options, &result, file] {
        CliOperator person(options.yes, options.json);
        CliSession session(person, options);
        // The pages are printed also when the import stops early: they show what it left.
        session.Import(*file);
        const std::string json = PagesJson(session, person.Messages()) + "\n";
        // The pages carry the key, pass phrase and password boxes.
        const bool written = WriteOutput(options, json, FileAccess::OwnerOnly);
        result.exitCode = written ? person.ExitCode() : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
