#pragma once
// A configuration read from a printer or a settings file into a session of its own, as
// Receive and Import read them; with --model auto the printer's answer names the model.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ItemComparison.h"
#include "app/Transfer.h"
#include "cli/CliOperator.h"
#include "cli/CliSession.h"
#include "cli/CommandLine.h"
#include "cli/FleetRun.h"

namespace corvane::cli {

constexpr const char* AUTO_MODEL = "auto";

inline bool AutoModel(const SharedOptions& options) { return options.model == AUTO_MODEL; }

// What stopped a failed reader, on stderr: the last message it was shown, with its reason.
void ReportStop(const CliOperator& reader, bool json);
void ReportStop(const ShownMessage& stop, bool json);

// The options with --model set to `model`.
SharedOptions WithModel(const SharedOptions& options, PrinterModel model);

// On stderr, the model --model auto found.
void NoteAutoModel(bool json, PrinterModel model);

// A fleet line of a printer whose model --model auto found says which: its short name
// ("LP-500Z") as the last field, and "model" and "modelName" in JSON.
void AddFoundModel(FleetLine& line, PrinterModel model);

// A session of --model (not auto) with `target` and `scope` chosen, as the window stands before
// Receive.
std::unique_ptr<CliSession> SessionToReceive(CliOperator& person, const SharedOptions& options,
                                             const PrinterTarget& target, int32_t scope);

// The answer of a receive of `scope` from `target`, read into a new session of --model or, with
// --model auto, of the one model whose items it names exactly. Nothing when the transfer failed
// or no model, or more than one, matched; the person was told why.
std::unique_ptr<CliSession> SessionOfAnswer(CliOperator& person, const SharedOptions& options,
                                            const PrinterTarget& target, int32_t scope,
                                            const TransferResult& result);

// Receives `scope` from the printer into a new session of --model or, with --model auto, of
// the one model whose items the answer names exactly. Nothing when the receive failed or no
// model, or more than one, matched; the person was told why. `cancel`, when given, ends the
// transfer early.
std::unique_ptr<CliSession> ReceiveConfiguration(CliOperator& person, const SharedOptions& options,
                                                 const PrinterTarget& target, int32_t scope,
                                                 CancelToken* cancel = nullptr);

// --model auto's model of a printer: the one whose items its whole configuration (scope ALL)
// names exactly. Nothing when it could not be read or no model, or more than one, matched
// (`reader` was told why).
std::optional<PrinterModel> PrinterModelOf(CliOperator& reader, const SharedOptions& options,
                                           const PrinterTarget& target, CancelToken* cancel = nullptr);

// A printer (a target URI) or a settings file ("-" standard input), read in the normal form of
// Export: the items, and the model they were read as. Nothing when it could not be read (the
// messages went to stderr). Reading a printer changes nothing, so its question is answered
// Yes; an Import's question about a faulty line is answered by --yes.
struct ReadConfiguration {
    std::vector<ItemValue> items;
    PrinterModel model = 0;
};
std::optional<ReadConfiguration> ReadSide(const SharedOptions& options, const std::string& side);

}  // namespace corvane::cli
