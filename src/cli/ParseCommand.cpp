
/*
 * Runs the listing parser over a file without a session or a printer. Each callback puts the
 * file's text into a fresh catalogue, lets the parser work on it, and hands the parser's answer
 * and the catalogue to ParseResultJson. The exit code tells only whether the output was written;
 * the parser's answer is found in the JSON.
 */
#include "cli/CliSession.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ParseJson.h"
#include "protocol/ListingParser.h"

namespace corvane::cli {

Command* AddParseCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command =
        &app.AddCommand("parse", "Run the listing parser over FILE and print the items as JSON");
    // Shared pointers, because the option values are filled in and read after this function has
    // returned; the callback's copies keep them alive.
    auto file = std::make_shared<std::string>();
    auto mode = std::make_shared<std::string>("load");
    command->AddOption("FILE", *file, "Listing or settings file; - reads standard input").Required();
    command->AddOption("--mode", *mode, "load (skips two prefix lines, selects items) or check; default load")
        .Check(OneOf({"load", "check"}));
    AddSharedOptions(*command, options, OPTION_MODEL | OPTION_JAPANESE | OPTION_JSON | OPTION_OUTPUT);
    command->OnParsed([&options, &result, file, mode] {
        ConfigCatalogue catalogue;
        catalogue.model = Use(RequireModel(options));
        catalogue.text = Use(ReadInputFile(*file, "FILE"));
        ListingParser parser;
        // OneOf admits only the two names, so whatever is not "check" is "load", the preset value
        // included.
        const int32_t answer =
            parser.ParseListing(catalogue, *mode == "check" ? PARSE_CHECK : PARSE_LOAD, options.Language());
        result.exitCode =
            WriteOutput(options, ParseResultJson(answer, catalogue) + "\n") ? EXIT_DONE : EXIT_FAILED;
    });
    return command;
}

Command* AddParseInformationCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand("parse-information",
                                       "Run the information parser over FILE and print the items as JSON");
    auto file = std::make_shared<std::string>();
    command->AddOption("FILE", *file, "Information answer; - reads standard input").Required();
    AddSharedOptions(*command, options, OPTION_JSON | OPTION_OUTPUT);
    command->OnParsed([&options, &result, file] {
        // Neither model nor language is set for an information answer, which is why this command
        // does not take those options.
        ConfigCatalogue catalogue;
        catalogue.text = Use(ReadInputFile(*file, "FILE"));
        ListingParser parser;
        const int32_t answer = parser.ParseInformation(catalogue);
        result.exitCode =
            WriteOutput(options, ParseResultJson(answer, catalogue) + "\n") ? EXIT_DONE : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
