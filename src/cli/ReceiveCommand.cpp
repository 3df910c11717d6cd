/*
 * Receives a printer's configuration or its information and writes it out. The callback resolves
 * the targets first: several printers, or a targets file, go to the inventory or the site backup,
 * and a single printer is handled here with one operator object and one session. For that printer
 * the scope and the JSON option choose between information, pages and a settings file, and the
 * exit code combines the write's outcome with the operator's.
 */
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/TextEncoding.h"
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ConfigurationRead.h"
#include "cli/InformationFields.h"
#include "cli/PageJson.h"
#include "cli/SiteBackup.h"
#include "cli/SiteInventory.h"
#include "protocol/CommandWriter.h"
#include "protocol/WireConstants.h"

namespace corvane::cli {

namespace {

// The check on --scope takes its names from this map, so SCOPES.at in the callback finds any name
// that passed it. A scope added here is accepted and listed in the check without further change.
const std::map<std::string, int32_t> SCOPES = {{"standard", SCOPE_STANDARD},
                                               {"advanced", SCOPE_ADVANCED},
                                               {"all", SCOPE_ALL},
                                               {"information", SCOPE_INFORMATION}};

// In the map's order, as the help lists them.
std::vector<std::string> ScopeNames() {
    std::vector<std::string> names;
    // A std::map iterates by key, so the names come out as advanced, all, information, standard,
    // whatever order the table is written in.
    for (const auto& [name, scope] : SCOPES) names.push_back(name);
    return names;
}

std::string InformationText(const Session& session, bool json) {
    std::string lines;
    nlohmann::ordered_json object;
    for (size_t i = 0; i < std::size(INFORMATION_FIELDS); ++i) {
        // Labels and values are paired by index alone, so INFORMATION_FIELDS must keep the order
        // and at most the length of Values().
        const std::string value = Latin1ToUtf8(session.Information().Values()[i]);
        // What the printer says is shown, never obeyed by a terminal.
        lines += std::string(INFORMATION_FIELDS[i].label) + ": " + OneLine(value) + "\n";
        // JSON escapes line breaks itself, so the value goes in whole; OneLine is needed for the
        // text form only.
        object[INFORMATION_FIELDS[i].key] = value;
    }
    return json ? object.dump() + "\n" : lines;
}

// Reads the ticks of both pages without asking whether a row is enabled or the Advanced items are
// unlocked.
bool AnyRowTicked(const Session& session) {
    const SettingsPage* pages[] = {&session.Standard(), &session.Advanced()};
    for (const SettingsPage* page : pages) {
        for (int row = 0; row < page->RowCount(); ++row) {
            if (page->State(row).checked) return true;
        }
    }
    return false;
}

// The received items as a settings file: all of them, Advanced ones too, since they came
// from the printer rather than from someone's hand (the unlock guards what is sent).
bool ExportReceived(CliSession& session, CliOperator& person, const SharedOptions& options) {
    session.UnlockAdvanced();
    if (AnyRowTicked(session)) return ExportTicked(session, person, options);
    PrintNote(options.json, "the printer's answer held no item: the settings file written is empty");
    // An answer without items still yields a file, holding just the framed end line, and a note
    // instead of a failure.
    return WriteOutput(options, Frame(std::string(END_LINE)));
}

}  // namespace

Command* AddReceiveCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand(
        "receive",
        "Receive the printer's configuration (a settings file to -o FILE or stdout, or the pages "
        "with --json) or its information; from several printers, one settings file each into the folder -o DIR");
    auto scopeName = std::make_shared<std::string>();
    auto targets = std::make_shared<TargetOptions>();
    command->AddOption("--scope", *scopeName, "What to receive")
        .Required()
        .Check(OneOf(ScopeNames()))
        .TypeName("standard|advanced|all|information");
    AddTargetUris(*command, *targets, true);
    AddTargetOptions(*command, *targets, true);
    AddSharedOptions(*command, options,
                     OPTION_MODEL | OPTION_AUTO_MODEL | OPTION_JAPANESE | OPTION_YES | OPTION_JSON |
                         OPTION_OUTPUT | OPTION_NO_PROBE | OPTION_ANSWER_TIME);
    command->OnParsed([&options, &result, scopeName, targets] {
        const int32_t scope = SCOPES.at(*scopeName);
        const std::vector<PrinterTarget> resolved = Use(ResolveTargets(*targets));
        // A targets file takes this path even when it names a single printer, so the form of the
        // output does not change with the number of its entries.
        if (resolved.size() > 1 || !targets->targetsFile.empty()) {
            if (scope == SCOPE_INFORMATION) {
                // The inventory's lines go to standard output, as a fleet's always do.
                if (!options.ToStdout())
                    throw UsageError(
                        "the information of several printers is printed, one line a printer: "
                        "leave out -o (or redirect standard output)");
                result.exitCode = TakeInventory(options, resolved, targets->jobs);
                return;
            }
            result.exitCode = BackUpSite(options, resolved, scope, targets->jobs, options.output);
            return;
        }
        CliOperator person(options.yes, options.json);
        std::unique_ptr<CliSession> received;
        if (AutoModel(options)) {
            received = ReceiveConfiguration(person, options, resolved.front(), scope);
            // No session means the receive failed, so this has to be tested before ListModel() or
            // the output code uses the pointer.
            if (!received) {
                result.exitCode = EXIT_FAILED;
                return;
            }
            NoteAutoModel(options.json, received->ListModel());
        } else {
            received = SessionToReceive(person, options, resolved.front(), scope);
            // With the model given, the receive is started here; the branch above calls
            // ReceiveConfiguration for it instead.
            received->OnReceive();
        }
        CliSession& session = *received;
        // Stays true when nothing is written. After a failed receive the information and the
        // settings file are held back, while the JSON pages still go out with the run's messages;
        // the exit code is then the operator's.
        bool written = true;
        if (scope == SCOPE_INFORMATION) {
            if (!person.Failed()) written = WriteOutput(options, InformationText(session, options.json));
        } else if (options.json) {
            // The pages carry the key, pass phrase and password boxes.
            written =
                WriteOutput(options, PagesJson(session, person.Messages()) + "\n", FileAccess::OwnerOnly);
        } else if (!person.Failed()) {
            written = ExportReceived(session, person, options);
        }
        // A failed write outranks the operator's code: the result is EXIT_FAILED even when the
        // receive itself went well.
        result.exitCode = written ? person.ExitCode() : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
