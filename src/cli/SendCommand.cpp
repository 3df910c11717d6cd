#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/NumberedMessages.h"
#include "app/Transfer.h"
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ConfigurationRead.h"
#include "cli/DiffOutput.h"
#include "cli/FleetRun.h"
#include "cli/ImportChecks.h"
#include "cli/SendVerification.h"
#include "cmdline/PrinterTarget.h"
#include "cmdline/TerminalText.h"

namespace corvane::cli {

namespace {

// The Import flow on the file and the checks a command line adds; false when nothing may go.
// `stopped` receives what the checks refused.
bool ImportForSending(CliSession& session, CliOperator& person, const SharedOptions& options,
                      const std::string& file, std::string* stopped = nullptr) {
    return session.Import(file) && ImportedFileMayGoOn(session, person, options, stopped);
}

// The Import flow on the file, then Send with every imported row ticked; with `verify` the
// printer is read back and what did not take is printed in the form diff prints.
int SendTo(const SharedOptions& options, const std::string& file, const PrinterTarget& target, bool verify) {
    CliOperator person(options.yes, options.json);
    CliSession session(person, options);
    if (!ImportForSending(session, person, options, file)) return person.ExitCode();
    ApplyTarget(session.Connection(), target);
    const std::optional<TransferRequest> request = session.PrepareSend();
    if (!request) return person.ExitCode();
    const std::vector<ItemValue> sent = SentItems(session);
    session.Finish(*request, Transfer(*request, session.Port()));
    if (person.Failed() || !verify) return person.ExitCode();
    CliOperator reader(true, options.json);
    reader.SetEcho(false);
    const std::optional<std::vector<ItemDifference>> unconfirmed = VerifySent(reader, options, target, sent);
    if (!unconfirmed) {
        ReportStop(reader, options.json);
        PrintNote(options.json, "sent, but the printer could not be read back to verify it");
        return EXIT_FAILED;
    }
    const std::string text = options.json ? DifferenceJson(*unconfirmed) : DifferenceLines(*unconfirmed);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (unconfirmed->empty()) return EXIT_DONE;
    PrintNote(options.json,
              std::to_string(unconfirmed->size()) +
                  " sent item(s) did not take: the printer answers otherwise (sent, then received)");
    return EXIT_FAILED;
}

// "TARGET<TAB>differs<TAB>COUNT<TAB>NAME, NAME…"; in JSON the count and the differences.
FleetLine DiffersLine(const std::string& target, const std::vector<ItemDifference>& unconfirmed) {
    std::string names;
    for (const ItemDifference& difference : unconfirmed)
        names += (names.empty() ? "" : ", ") + difference.name;
    return {target,
            "differs",
            {std::to_string(unconfirmed.size()), names},
            {{"count", unconfirmed.size()}, {"differences", DifferenceArray(unconfirmed)}}};
}

// What every printer's line says when the preparation stopped: what the checks refused, the
// numbered error, or for a declined question that nothing was confirmed. A question answered
// Yes on the way is no failure report.
ShownMessage PreparationStop(const CliOperator& preparer, const std::string& refused) {
    if (!refused.empty()) return {0, "not sent: " + refused, {}, MessageAnswer::Ok};
    const auto& messages = preparer.Messages();
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        if (!IsQuestion(*message)) return *message;
        if (!Proceeds(message->answer))
            return {0, "not sent: not confirmed (give --yes to answer Yes)", {}, message->answer};
    }
    return {0, "not sent: the file was refused", {}, MessageAnswer::Ok};
}

// The import, the checks and the question run once; then every printer gets the same frame
// on a port of its own, `jobs` at a time. The lines come out in the order the printers were
// named, each as soon as it and those before it are done. When the preparation stopped,
// every printer's line says why.
int SendToAll(const SharedOptions& options, const std::string& file,
              const std::vector<PrinterTarget>& targets, int jobs, bool verify) {
    CliOperator preparer(options.yes, options.json);
    CliSession session(preparer, options);
    std::optional<TransferRequest> prepared;
    std::string refused;
    if (ImportForSending(session, preparer, options, file, &refused)) {
        ApplyTarget(session.Connection(), targets.front());
        prepared = session.PrepareSend();
    }
    std::vector<TransferRequest> requests;
    if (prepared) {
        for (const PrinterTarget& target : targets) {
            ConnectionChoice connection = session.Connection();
            ApplyTarget(connection, target);
            TransferRequest& request = requests.emplace_back(*prepared);
            request.connection = connection.Current();
            request.closeType = connection.PortTypeToClose();
        }
    }
    const std::vector<ItemValue> sent = prepared ? SentItems(session) : std::vector<ItemValue>{};
    const ShownMessage preparationStop = PreparationStop(preparer, refused);
    const UiLanguage language = session.Language();
    CupsQueueDiversion diversion;
    const bool failed = RunFleet(targets.size(), jobs, !options.json, [&](size_t i) -> FleetOutcome {
        const PrinterTarget& target = targets[i];
        if (!prepared)
            return {FormatFleetLine(FailedLine(target.label, preparationStop), options.json), true};
        CliOperator person(options.yes);
        person.SetEcho(false);
        PrinterPort port(std::string{DEFAULT_DEVICE_ROOT}, &diversion);
        port.SetReachabilityProbe(!options.noProbe);
        const TransferResult result = Transfer(requests[i], port);
        if (result.error != 0) ShowErrorCode(person, language, result.error, result.reason);
        if (const ShownMessage* stop = StopOf(person))
            return {FormatFleetLine(FailedLine(target.label, *stop), options.json), true};
        if (verify) {
            CliOperator reader(true);
            reader.SetEcho(false);
            const std::optional<std::vector<ItemDifference>> unconfirmed =
                VerifySent(reader, options, target, sent);
            if (!unconfirmed) {
                const ShownMessage* stop = StopOf(reader);
                const ShownMessage unread{0, "sent, but not read back", {}, MessageAnswer::Ok};
                return {FormatFleetLine(FailedLine(target.label, stop ? *stop : unread), options.json), true};
            }
            if (!unconfirmed->empty())
                return {FormatFleetLine(DiffersLine(target.label, *unconfirmed), options.json), true};
        }
        return {FormatFleetLine({target.label, "ok", {}, {}}, options.json), false};
    });
    return failed ? EXIT_FAILED : EXIT_DONE;
}

}  // namespace

CLI::App* AddSendCommand(CLI::App& app, SharedOptions& options, CommandResult& result) {
    CLI::App* command =
        app.add_subcommand("send", "Import a settings file and send every item it sets to the printer(s)");
    auto file = std::make_shared<std::string>();
    auto targets = std::make_shared<TargetOptions>();
    command->add_option("FILE", *file, "Settings file to import; - reads standard input")->required();
    AddTargetUris(command, *targets, true);
    AddTargetOptions(command, *targets, true);
    auto verify = std::make_shared<bool>(false);
    command->add_flag("--verify", *verify,
                      "Read the printer back after the send and report every sent item it does not confirm "
                      "(exit 1 when any)");
    AddSharedOptions(command, options,
                     OPTION_MODEL | OPTION_JAPANESE | OPTION_ADVANCED | OPTION_YES | OPTION_JSON |
                         OPTION_SKIP_UNAVAILABLE | OPTION_NO_PROBE);
    command->callback([&options, &result, file, targets, verify] {
        if (*file == "-" && targets->targetsFile == "-")
            throw UsageError("FILE and --targets cannot both be standard input (-)");
        const std::vector<PrinterTarget> resolved = ResolveTargets(*targets);
        if (*verify) RequireAnsweringPorts(resolved);
        if (resolved.size() > 1 || !targets->targetsFile.empty()) {
            result.exitCode = SendToAll(options, *file, resolved, targets->jobs, *verify);
            return;
        }
        result.exitCode = SendTo(options, *file, resolved.front(), *verify);
    });
    return command;
}

}  // namespace corvane::cli
