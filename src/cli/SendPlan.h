#pragma once
// What send makes ready before anything leaves: the file imported for a model, the checks a
// command line adds, the question and the frame. Made once for a model and used for every
// printer of it; with --model auto a run of many printers makes one for each model it meets.

#include <map>
#include <memory>
#include <mutex>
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

// The settings file of a send, read once: standard input or a pipe cannot be read again, and
// printers of several models need it imported for each.
struct SettingsToSend {
    std::string path;   // as the messages name it
    std::string lines;  // as ReadSettingsFile read them
};

// FILE ("-" standard input) read; nothing when it cannot be (`person` was shown why).
std::optional<SettingsToSend> ReadSettingsToSend(CliOperator& person, const SharedOptions& options,
                                                 const std::string& file);

struct SendPlan {
    std::unique_ptr<CliOperator> preparer;  // was asked the questions and shown the messages
    std::unique_ptr<CliSession> session;
    std::optional<TransferRequest> request;  // nothing when nothing may go
    // Why nothing goes: what the checks refused, the numbered error, or that a question was
    // declined.
    ShownMessage stop;

    // The request with the connection of `target`.
    TransferRequest RequestFor(const PrinterTarget& target) const;
};

// The Import of the file for the model of `options` (a model, not auto), the checks, and
// Send's preparation with `target`'s connection. A plan for many printers is given the run's `answers`: what a plan made before
// was asked is answered again, and the refusals are those of the model, not of the run.
std::unique_ptr<SendPlan> PlanSend(const SharedOptions& options, const SettingsToSend& file,
                                   const PrinterTarget& target, AnswerBook* answers = nullptr);

// The plans of one run of many printers, one for each model, safe to ask from the fleet's
// threads. A question is put to the person once a run, however many models there are.
class SendPlans {
public:
    SendPlans(const SharedOptions& options, const SettingsToSend& file) : m_options(options), m_file(file) {}

    // The plan of `model`: made the first time, with `target`, its questions and notes put to
    // the person in the fleet's foreground.
    const SendPlan& For(PrinterModel model, const PrinterTarget& target, const FleetForeground& foreground);

private:
    const SharedOptions& m_options;
    const SettingsToSend& m_file;
    std::mutex m_making;
    AnswerBook m_answers;
    std::map<PrinterModel, std::unique_ptr<SendPlan>> m_plans;
};

}  // namespace corvane::cli
