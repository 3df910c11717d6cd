/*
 * Reads configurations from printers or settings files into sessions. ReceiveConfiguration
 * prepares a request, transfers it and finishes it in the same session, or, with --model auto,
 * passes the answer to SessionOfAnswer, which finds the model and reads the same bytes into a
 * second session. ReadSide chooses between printer and file and reduces either to items and a
 * model. Failures travel as empty results, with the reason recorded in the operator.
 */
#include "cli/ConfigurationRead.h"

#include "app/ModelDetection.h"
#include "app/NumberedMessages.h"
#include "app/Transfer.h"
#include "base/TextHelpers.h"
#include "cli/ImportChecks.h"
#include "port/PortWait.h"
#include "port/TargetUri.h"

namespace corvane::cli {

namespace {

// Each model is its number, a space and its name, with ", " between models.
std::string ModelList(const std::vector<PrinterModel>& models) {
    std::string text;
    for (const PrinterModel model : models)
        text += (text.empty() ? "" : ", ") + std::to_string(model) + " " + ModelName(model);
    return text;
}

// The model whose items the answer names; the person is told when none or several do.
std::optional<PrinterModel> ModelOfAnswer(CliOperator& person, const SharedOptions& options,
                                          const std::string& answer, int32_t scope) {
    // Models without a place in the Japanese list are dropped before counting, so two matches may
    // become one and settle the choice.
    std::vector<PrinterModel> matching = ModelsMatchingListing(answer, scope);
    if (options.japanese) {
        std::erase_if(matching,
                      [](PrinterModel model) { return !ListPositionOfModel(model, UiLanguage::Japanese); });
    }
    if (matching.size() == 1) return matching.front();
    // Shown as a message, so that a line of many printers says it too.
    const std::string text =
        matching.empty()
            ? std::string(
                  "--model auto: the printer's items are those of no model; give --model (corvane-cli "
                  "models lists them)")
            : "--model auto: the printer's items fit several models: " + ModelList(matching) +
                  "; give --model";
    // An Ok box marks the operator failed, which lets ReportStop find this message later.
    person.ShowMessageBox({0, text, {MessageIcon::Error, MessageButtons::Ok}, {}});
    return std::nullopt;
}

}  // namespace

// Prints nothing unless the operator has failed and holds a message. Callers that muted the
// operator use this to show the one message that matters.
void ReportStop(const CliOperator& reader, bool json) {
    if (!reader.Failed() || reader.Messages().empty()) return;
    ReportStop(reader.Messages().back(), json);
}

void ReportStop(const ShownMessage& stop, bool json) {
    // A numbered message's "code : N" line runs on into its text.
    std::string text;
    // "code : 30\r\nOpen port error." becomes "code : 30 Open port error.", and a reason follows
    // after ": ".
    for (const std::string& line : SplitText(stop.text, "\r\n")) text += (text.empty() ? "" : " ") + line;
    PrintNote(json, stop.reason.empty() ? text : text + ": " + stop.reason);
}

// Works on a copy, so the caller's options still say auto. The number as text makes AutoModel
// false for the copy, which a session needs.
SharedOptions WithModel(const SharedOptions& options, PrinterModel model) {
    SharedOptions chosen = options;
    chosen.model = std::to_string(model);
    return chosen;
}

void NoteAutoModel(bool json, PrinterModel model) {
    PrintNote(json, "--model auto: model " + std::to_string(model) + ", " + ModelName(model));
}

void AddFoundModel(FleetLine& line, PrinterModel model) {
    line.fields.push_back(ShortName(ModelName(model)));
    line.details["model"] = model;
    line.details["modelName"] = ModelName(model);
}

// The session keeps a reference to the operator, so `person` must outlive the returned pointer.
std::unique_ptr<CliSession> SessionToReceive(CliOperator& person, const SharedOptions& options,
                                             const PrinterTarget& target, int32_t scope) {
    auto session = std::make_unique<CliSession>(person, options);
    ApplyTarget(session->Connection(), target);
    session->OnSelchangeScope(scope);
    return session;
}

std::unique_ptr<CliSession> SessionOfAnswer(CliOperator& person, const SharedOptions& options,
                                            const PrinterTarget& target, int32_t scope,
                                            const TransferResult& result) {
    // Checked first: after a failed transfer the received bytes are not used to look for a model.
    if (result.error != 0) {
        ShowErrorCode(person, options.Language(), result.error, result.reason);
        return nullptr;
    }
    std::optional<PrinterModel> model;
    if (AutoModel(options)) {
        // A listing the read did not end at its end marker (the answer limit, the printer
        // closing) names no model: read as any model, the transfer's own reason says why.
        const bool cutShort = scope != SCOPE_INFORMATION && LastFiveBytes(result.received) == EndMark::None;
        if (cutShort) {
            const std::unique_ptr<CliSession> any =
                SessionToReceive(person, WithModel(options, 0), target, scope);
            const std::optional<TransferRequest> own = any->PrepareReceive();
            // Finish is run here for its report on the incomplete answer. Should it accept the
            // answer, matching goes on as usual.
            if (!own || !any->Finish(*own, result)) return nullptr;
        }
        model = ModelOfAnswer(person, options, result.received, scope);
        if (!model) return nullptr;
    }
    std::unique_ptr<CliSession> session =
        SessionToReceive(person, model ? WithModel(options, *model) : options, target, scope);
    // Its own preparation sets the model the answer is read as.
    const std::optional<TransferRequest> own = session->PrepareReceive();
    // Finish may succeed although an error was shown, hence the look at Failed. The flag is never
    // reset, so an operator that failed earlier gets nothing here even for a good answer.
    if (!own || !session->Finish(*own, result) || person.Failed()) return nullptr;
    return session;
}

// With --model auto the first session, made for model 0, serves only to build the request; its
// pages never receive the answer.
std::unique_ptr<CliSession> ReceiveConfiguration(CliOperator& person, const SharedOptions& options,
                                                 const PrinterTarget& target, int32_t scope,
                                                 CancelToken* cancel) {
    // The request is the same for every model: with --model auto, the answer names the model.
    std::unique_ptr<CliSession> session =
        SessionToReceive(person, AutoModel(options) ? WithModel(options, 0) : options, target, scope);
    const std::optional<TransferRequest> request = session->PrepareReceive();
    // No request means the preparation stopped, and no transfer is started.
    if (!request) return nullptr;
    const TransferResult result = Transfer(*request, cancel);
    if (AutoModel(options)) return SessionOfAnswer(person, options, target, scope, result);
    if (!session->Finish(*request, result) || person.Failed()) return nullptr;
    return session;
}

// With a fixed --model this still reads the whole configuration, and gives the model of the
// session that took it.
std::optional<PrinterModel> PrinterModelOf(CliOperator& reader, const SharedOptions& options,
                                           const PrinterTarget& target, CancelToken* cancel) {
    const std::unique_ptr<CliSession> session =
        ReceiveConfiguration(reader, options, target, SCOPE_ALL, cancel);
    if (!session) return std::nullopt;
    return session->ListModel();
}

// A side with a target scheme is a printer; anything else is a file path or "-". An unusable
// target throws UsageError instead of giving an empty result.
std::optional<ReadConfiguration> ReadSide(const SharedOptions& options, const std::string& side) {
    if (HasTargetScheme(side)) {
        // Its question, answered Yes, is no news; what stops it is.
        CliOperator person(true, options.json);
        // Muted messages are still recorded, so ReportStop can print the last one if the read
        // fails.
        person.SetEcho(false);
        std::unique_ptr<CliSession> session =
            ReceiveConfiguration(person, options, Use(UriTarget(side)), SCOPE_ALL);
        if (!session) {
            ReportStop(person, options.json);
            return std::nullopt;
        }
        std::optional<std::vector<ItemValue>> items = NormalisedItems(*session);
        if (!items) return std::nullopt;
        return ReadConfiguration{std::move(*items), session->ListModel()};
    }
    CliOperator person(options.yes, options.json);
    CliSession session(person, options);
    // Done whether or not --advanced was given, and before the import.
    session.UnlockAdvanced();
    // The import must succeed before ImportedFileMayGoOn is asked about it.
    if (!session.Import(side) || !ImportedFileMayGoOn(session, person, options)) return std::nullopt;
    std::optional<std::vector<ItemValue>> items = NormalisedItems(session);
    if (!items) return std::nullopt;
    return ReadConfiguration{std::move(*items), session.ListModel()};
}

}  // namespace corvane::cli
