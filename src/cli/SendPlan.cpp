/*
 * Turns the text of a settings file into a transfer request for one printer model. The text is
 * read once, then PlanSend imports it into a session of its own, runs the checks, applies a
 * target's connection and prepares the send. The plan that results holds either a request or the
 * reason there is none. SendPlans keeps one plan per model behind a lock, and RequestFor adapts a
 * finished plan to each further printer.
 */
#include "cli/SendPlan.h"

#include "app/NumberedMessages.h"
#include "cli/ConfigurationRead.h"
#include "cli/ImportChecks.h"

namespace corvane::cli {

namespace {

// What every printer's line says when the preparation stopped: what the checks refused, the
// numbered error, or for a declined question that nothing was confirmed. A question answered
// Yes on the way is no failure report.
ShownMessage PreparationStop(const CliOperator& preparer, const std::string& refused) {
    if (!refused.empty()) return {0, "not sent: " + refused, {}, MessageAnswer::Ok};
    const auto& messages = preparer.Messages();
    // Newest first, passing over questions answered Yes: an error followed by such a question
    // still reports the error.
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        if (!IsQuestion(*message)) return *message;
        if (!Proceeds(message->answer))
            return {0, "not sent: not confirmed (give --yes to answer Yes)", {}, message->answer};
    }
    return {0, "not sent: the file was refused", {}, MessageAnswer::Ok};
}

}  // namespace

std::optional<SettingsToSend> ReadSettingsToSend(CliOperator& person, const SharedOptions& options,
                                                 const std::string& file) {
    const std::string path = InputPath(file);
    std::optional<std::string> lines = ReadSettingsFile(person, options.Language(), path);
    if (!lines) return std::nullopt;
    return SettingsToSend{path, std::move(*lines)};
}

// Dereferences `request` unchecked, so callers test it first, as SendToAll does.
TransferRequest SendPlan::RequestFor(const PrinterTarget& target) const {
    return RequestForTarget(*request, session->Connection(), target);
}

std::unique_ptr<SendPlan> PlanSend(const SharedOptions& options, const SettingsToSend& file,
                                   const PrinterTarget& target, AnswerBook* answers) {
    auto plan = std::make_unique<SendPlan>();
    plan->preparer = std::make_unique<CliOperator>(options.yes, options.json);
    plan->preparer->ShareAnswers(answers);
    plan->session = std::make_unique<CliSession>(*plan->preparer, options);
    std::string refused;
    // Without an answer book `refused` stays empty, and the stop is then taken from the messages.
    if (plan->session->ImportSettings(file.path, file.lines) &&
        ImportedFileMayGoOn(*plan->session, *plan->preparer, options, answers ? &refused : nullptr)) {
        ApplyTarget(plan->session->Connection(), target);
        plan->request = plan->session->PrepareSend();
    }
    if (!plan->request) plan->stop = PreparationStop(*plan->preparer, refused);
    return plan;
}

const SendPlan& SendPlans::For(PrinterModel model, const PrinterTarget& target,
                               const FleetForeground& foreground) {
    const std::lock_guard<std::mutex> lock(m_making);
    // A stopped plan is kept too, so its model is not prepared or asked about again.
    std::unique_ptr<SendPlan>& plan = m_plans[model];
    if (!plan) foreground([&] { plan = PlanSend(WithModel(m_options, model), m_file, target, &m_answers); });
    return *plan;
}

}  // namespace corvane::cli
