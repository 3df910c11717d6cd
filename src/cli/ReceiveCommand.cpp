#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "base/TextEncoding.h"
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/PageJson.h"
#include "cli/PrinterTarget.h"

namespace corvane::cli {

namespace {

const std::map<std::string, int32_t> SCOPES = {{"standard", SCOPE_STANDARD},
                                               {"advanced", SCOPE_ADVANCED},
                                               {"all", SCOPE_ALL},
                                               {"information", SCOPE_INFORMATION}};

constexpr const char* INFORMATION_LABELS[] = {"Serial Number", "Print Counter", "Service Counter",
                                              "Cut Counter"};

}  // namespace

void AddReceiveCommand(CLI::App& app, SharedOptions& options, CommandResult& result) {
    CLI::App* command = app.add_subcommand(
        "receive",
        "Receive the printer's configuration (exported to -o OUT or stdout, or --json) or its information");
    auto scopeName = std::make_shared<std::string>();
    auto targets = std::make_shared<TargetOptions>();
    command->add_option("--scope", *scopeName, "What to receive")
        ->required()
        ->check(CLI::IsMember(SCOPES))
        ->type_name("standard|advanced|all|information");
    AddTargetOptions(command, *targets, false);
    command->callback([&options, &result, scopeName, targets] {
        const int32_t scope = SCOPES.at(*scopeName);
        const std::vector<PrinterTarget> resolved = ResolveTargets(*targets);
        if (resolved.size() != 1) throw UsageError("receive talks to one printer");
        CliOperator person(options.yes);
        CliSession session(person, options);
        ApplyTarget(session.Connection(), resolved.front());
        session.OnSelchangeScope(scope);
        session.OnReceive();
        bool written = true;
        if (scope == SCOPE_INFORMATION) {
            if (!person.Failed()) {
                std::string lines;
                for (size_t i = 0; i < std::size(INFORMATION_LABELS); ++i) {
                    lines += std::string(INFORMATION_LABELS[i]) + ": " +
                             Latin1ToUtf8(session.Information().Values()[i]) + "\n";
                }
                written = WriteOutput(options.output, lines);
            }
        } else if (options.json) {
            written = WriteOutput(options.output, PagesJson(session, person.Messages()) + "\n");
        } else if (!person.Failed()) {
            // The received items are ticked: the Export flow writes them as a settings file.
            written = ExportTicked(session, person, options.output);
        }
        result.exitCode = written ? person.ExitCode() : 1;
    });
}

}  // namespace corvane::cli
