#include "cli/SiteInventory.h"

#include "base/TextEncoding.h"
#include "cli/ConfigurationRead.h"
#include "cli/FleetRun.h"
#include "cli/InformationFields.h"
#include "protocol/WireConstants.h"

namespace corvane::cli {

namespace {

FleetOutcome InventoryOne(const SharedOptions& options, const PrinterTarget& target, CancelToken& cancel) {
    CliOperator person(options.yes, options.json);
    person.SetEcho(false);
    // The counters name no model: --model auto reads it from the printer's configuration first.
    std::optional<PrinterModel> model;
    if (AutoModel(options)) {
        model = PrinterModelOf(person, options, target, &cancel);
        if (!model)
            return FailedOutcome(target.label, StopOr(person, "the model was not read"), options.json);
    }
    const std::unique_ptr<CliSession> session = ReceiveConfiguration(
        person, model ? WithModel(options, *model) : options, target, SCOPE_INFORMATION, &cancel);
    if (!session)
        return FailedOutcome(target.label, StopOr(person, "nothing usable was received"), options.json);
    FleetLine line{target.label, "ok", {}, nlohmann::ordered_json::object()};
    for (size_t i = 0; i < std::size(INFORMATION_FIELDS); ++i) {
        const std::string value = Latin1ToUtf8(session->Information().Values()[i]);
        line.fields.push_back(value);
        line.details[INFORMATION_FIELDS[i].key] = value;
    }
    if (model) AddFoundModel(line, *model);
    return {FormatFleetLine(line, options.json), false};
}

}  // namespace

int TakeInventory(const SharedOptions& options, const std::vector<PrinterTarget>& targets, int jobs) {
    return RunFleet(
               targets.size(), {jobs, !options.json},
               [&](size_t i, const FleetContext& run) {
                   return InventoryOne(options, targets[i], run.cancel);
               },
               [&](size_t i) { return InterruptedLine(targets[i].label, options.json); })
        .ExitCode();
}

}  // namespace corvane::cli
