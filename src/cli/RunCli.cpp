#include <cstdio>
#include <string>

#include "cli/Commands.h"

namespace corvane::cli {

namespace {
// clang-format off
constexpr CommandSetup COMMANDS[] = {
    AddModelsCommand,
    AddPortsCommand,
    AddDefaultsCommand,
    AddShowCommand,
    AddCheckCommand,
    AddParseCommand,
    AddParseInformationCommand,
    AddSendCommand,
    AddReceiveCommand,
};
// clang-format on
}  // namespace

int RunCli(int argc, char** argv) {
    CLI::App app{"corvane-cli: configure thermal label printers from scripts"};
    app.require_subcommand(1);
    app.fallthrough();
    SharedOptions options;
    CommandResult result;
    AddSharedOptions(app, options);
    for (CommandSetup setup : COMMANDS) setup(app, options, result);
    // Every command sees a valid model: a bad one is a usage error before anything runs.
    app.parse_complete_callback([&options] { RequireModel(options); });
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::Error& error) {
        std::string message = error.what();
        for (char& c : message) {
            if (c == '\n') c = ' ';
        }
        std::fprintf(stderr, "corvane-cli: %s\n", message.c_str());
        return EXIT_USAGE;
    }
    return result.exitCode;
}

}  // namespace corvane::cli
