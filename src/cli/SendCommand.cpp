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
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ConfigurationRead.h"
#include "cli/DiffOutput.h"
#include "cli/FleetRun.h"
#include "cli/SendPlan.h"
#include "cli/SendVerification.h"

namespace corvane::cli {

namespace {

// --model auto: the model the printer's configuration names, said on stderr; nothing when it
// names none or several, and then nothing is sent (why is said).
std::optional<PrinterModel> ModelToSendFor(const SharedOptions& options, const PrinterTarget& target) {
    CliOperator reader(true, options.json);
    reader.SetEcho(false);
    const std::optional<PrinterModel> model = PrinterModelOf(reader, options, target);
    if (!model) {
        ReportStop(reader, options.json);
        PrintNote(options.json, "nothing was sent");
        return std::nullopt;
    }
    NoteAutoModel(options.json, *model);
    return model;
}

// The Import flow on the file, then Send with every imported row ticked; with `verify` the
// printer is read back and what did not take is printed in the form diff prints.
int SendTo(const SharedOptions& options, const std::string& file, const PrinterTarget& target, bool verify) {
    CliOperator reader(options.yes, options.json);
    const std::optional<SettingsToSend> settings = ReadSettingsToSend(reader, options, file);
    if (!settings) return EXIT_FAILED;
    SharedOptions chosen = options;
    if (AutoModel(options)) {
        const std::optional<PrinterModel> model = ModelToSendFor(options, target);
        if (!model) return EXIT_FAILED;
        chosen = WithModel(options, *model);
    }
    const std::unique_ptr<SendPlan> plan = PlanSend(chosen, *settings, target);
    CliOperator& person = *plan->preparer;
    if (!plan->request) return person.ExitCode();
    plan->session->Finish(*plan->request, Transfer(*plan->request));
    if (person.Failed() || !verify) return person.ExitCode();
    const ReadBackOutcome outcome = ReadBackSent(*plan->session, *plan->request);
    const std::optional<std::vector<ItemDifference>>& unconfirmed = outcome.unconfirmed;
    if (!unconfirmed) {
        if (outcome.stop) ReportStop(ReadBackStop(outcome, {}), options.json);
        PrintNote(options.json, "sent, but the printer could not be read back to verify it");
        return EXIT_FAILED;
    }
    const std::string text = options.json ? DifferenceJson(*unconfirmed) : DifferenceLines(*unconfirmed);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (unconfirmed->empty()) return EXIT_DONE;
    PrintNote(options.json, std::to_string(unconfirmed->size()) +
                                (unconfirmed->size() == 1 ? " sent item" : " sent items") +
                                " did not take: the printer answers otherwise (sent, then received)");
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

// One printer of many: the plan's frame on a port of its own, then with `verify` the read-back
// as the plan's model.
FleetOutcome SendPlanned(const SharedOptions& options, const SendPlan& plan, const PrinterTarget& target,
                         bool verify, PrinterModel model, CancelToken& cancel) {
    // With --model auto the line says which model the printer was sent as.
    const auto withModel = [&](FleetLine line) {
        if (AutoModel(options)) AddFoundModel(line, model);
        return FormatFleetLine(line, options.json);
    };
    CliOperator person(options.yes);
    person.SetEcho(false);
    const TransferRequest request = plan.RequestFor(target);
    const TransferResult result = Transfer(request, &cancel);
    if (result.error != 0) ShowErrorCode(person, options.Language(), result.error, result.reason);
    if (const ShownMessage* stop = StopOf(person)) return FailedOutcome(target.label, *stop, options.json);
    if (verify) {
        const ReadBackOutcome outcome = ReadBackSent(*plan.session, request, &cancel);
        if (!outcome.unconfirmed)
            return FailedOutcome(target.label, ReadBackStop(outcome, "sent, but not read back"),
                                 options.json);
        if (!outcome.unconfirmed->empty())
            return {withModel(DiffersLine(target.label, *outcome.unconfirmed)), true};
    }
    return {withModel({target.label, "ok", {}, {}}), false};
}

// Every printer gets the frame of its model's plan, at most `jobs` at a time (0: as many as
// the system allows). With a model given the
// plan is made once, before the first printer; with --model auto each printer is asked its
// model first and a plan is made for each model as it comes up. The lines come out in the
// order the printers were named, each as soon as it and those before it are done. When a plan
// stopped, the line of every printer of its model says why.
int SendToAll(const SharedOptions& options, const std::string& file,
              const std::vector<PrinterTarget>& targets, int jobs, bool verify) {
    CliOperator reader(options.yes, options.json);
    const std::optional<SettingsToSend> settings = ReadSettingsToSend(reader, options, file);
    // A file that cannot be read is said once, and no printer is tried.
    if (!settings) return EXIT_FAILED;
    std::optional<SendPlans> plans;
    plans.emplace(options, *settings);
    const std::optional<PrinterModel> given =
        AutoModel(options) ? std::nullopt : std::optional<PrinterModel>(Use(RequireModel(options)));
    // As before any printer is reached: the questions come before the status line. With the
    // model given, every printer takes this plan without asking for it under the plans' lock.
    const SendPlan* givenPlan =
        plans && given
            ? &plans->For(*given, targets.front(), [](const std::function<void()>& talk) { talk(); })
            : nullptr;
    const FleetWork work = [&](size_t i, const FleetContext& run) {
        const PrinterTarget& target = targets[i];
        if (!plans)
            return FailedOutcome(target.label, StopOr(reader, "not sent: the file was not read"),
                                 options.json);
        std::optional<PrinterModel> model = given;
        if (!model) {
            CliOperator detector(true);
            detector.SetEcho(false);
            model = PrinterModelOf(detector, options, target, &run.cancel);
            if (!model)
                return FailedOutcome(target.label, StopOr(detector, "not sent: the model was not read"),
                                     options.json);
        }
        const SendPlan& plan = givenPlan != nullptr ? *givenPlan : plans->For(*model, target, run.foreground);
        if (!plan.request) return FailedOutcome(target.label, plan.stop, options.json);
        return SendPlanned(options, plan, target, verify, *model, run.cancel);
    };
    return RunFleet(targets.size(), {jobs, !options.json}, work,
                    [&](size_t i) { return InterruptedLine(targets[i].label, options.json); })
        .ExitCode();
}

}  // namespace

Command* AddSendCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command =
        &app.AddCommand("send", "Import a settings file and send every item it sets to the printer(s)");
    auto file = std::make_shared<std::string>();
    auto targets = std::make_shared<TargetOptions>();
    command->AddOption("FILE", *file, "Settings file to import; - reads standard input").Required();
    AddTargetUris(*command, *targets, true);
    AddTargetOptions(*command, *targets, true);
    auto verify = std::make_shared<bool>(false);
    command->AddFlag("--verify", *verify,
                     "Read the printer back after the send and report every sent item it does not confirm "
                     "(exit 1 when any)");
    AddSharedOptions(*command, options,
                     OPTION_MODEL | OPTION_AUTO_MODEL | OPTION_JAPANESE | OPTION_ADVANCED | OPTION_YES |
                         OPTION_JSON | OPTION_SKIP_UNAVAILABLE | OPTION_NO_PROBE | OPTION_ANSWER_TIME);
    command->OnParsed([&options, &result, file, targets, verify] {
        if (*file == "-" && targets->targetsFile == "-")
            throw UsageError("FILE and --targets cannot both be standard input (-)");
        if (!AutoModel(options)) Use(RequireModel(options));
        const std::vector<PrinterTarget> resolved = Use(ResolveTargets(*targets));
        if (AutoModel(options)) RequireAnsweringPorts(resolved, "--model auto");
        if (*verify) RequireAnsweringPorts(resolved, "--verify");
        if (resolved.size() > 1 || !targets->targetsFile.empty()) {
            result.exitCode = SendToAll(options, *file, resolved, targets->jobs, *verify);
            return;
        }
        result.exitCode = SendTo(options, *file, resolved.front(), *verify);
    });
    return command;
}

}  // namespace corvane::cli
