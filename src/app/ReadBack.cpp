/*
 * Confirms a Send by receiving the items again and comparing them with what went out.
 * PrepareReadBack builds a second Session on the send's connection and has it prepare the receive.
 * Once Transfer has run that request, FinishReadBack lets the same second session parse the answer
 * and compares its items with those saved in the plan. The sending session is only read, and only
 * while preparing. ReadBackMessage turns the outcome into one box.
 */
#include "app/ReadBack.h"

#include <string>
#include <utility>

namespace corvane {

namespace {

// The read-back's own person: it changes nothing, so its question is answered Yes; the
// message that stops it is kept for the outcome.
class ReadBackOperator : public Operator {
public:
    // A box with only an OK button is a message, not a question, so it leaves the switch and is
    // kept; a later one replaces an earlier one.
    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
        switch (request.style.buttons) {
            case MessageButtons::Ok: break;
            case MessageButtons::OkCancel: return MessageAnswer::Ok;
            case MessageButtons::YesNo: return MessageAnswer::Yes;
        }
        m_stop = request;
        return MessageAnswer::Ok;
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }
    const std::optional<MessageBoxRequest>& Stop() const { return m_stop; }

private:
    std::optional<MessageBoxRequest> m_stop;
};

MessageBoxRequest Report(ReportKind kind, UiLanguage language, size_t sent, size_t unconfirmed,
                         std::string reason) {
    const ReportDefinition& report = FindReport(kind);
    // "%1" the sent count, "%2" the count not confirmed.
    return {0, FillIn(ReportText(report, language), {std::to_string(sent), std::to_string(unconfirmed)}),
            report.style, std::move(reason)};
}

}  // namespace

class ReadBackReader {
public:
    explicit ReadBackReader(const Session& sender)
        : session(person, sender.LanguageNumber(), sender.ApplicationFolder()) {}

    // Declared before session, which is built on it and must be destroyed first. The plan holds
    // the reader by pointer, so moving a plan leaves both objects in place.
    ReadBackOperator person;
    Session session;
};

// Defaulted here and not in the header, because unique_ptr can delete a ReadBackReader only where
// that type is complete.
ReadBackPlan::ReadBackPlan() = default;
ReadBackPlan::ReadBackPlan(ReadBackPlan&&) noexcept = default;
ReadBackPlan& ReadBackPlan::operator=(ReadBackPlan&&) noexcept = default;
ReadBackPlan::~ReadBackPlan() = default;

std::optional<ReadBackPlan> PrepareReadBack(const Session& session, const TransferRequest& sent) {
    if (!CanAnswer(sent.connection.portType)) return std::nullopt;
    ReadBackPlan plan;
    plan.sent = SentItems(session);
    if (plan.sent.empty()) return std::nullopt;
    plan.reader = std::make_unique<ReadBackReader>(session);
    Session& reader = plan.reader->session;
    reader.Connection().Current() = sent.connection;
    reader.OnSelchangeModel(session.ModelPosition());
    reader.Connection().ChooseTarget(sent.connection.portType, sent.connection.portName,
                                     sent.connection.portNumber);
    // Must precede PrepareReceive, which copies the probe into the request.
    reader.SetReachabilityProbe(sent.probe);
    reader.OnSelchangeScope(ScopeHolding(plan.sent));
    std::optional<TransferRequest> request = reader.PrepareReceive();
    if (!request) return std::nullopt;
    // PrepareReceive filled these from the reader's own connection; the send's values replace
    // them.
    request->limits = sent.limits;
    request->roots = sent.roots;
    plan.request = std::move(*request);
    return plan;
}

ReadBackOutcome FinishReadBack(ReadBackPlan& plan, const TransferResult& result) {
    ReadBackOutcome outcome;
    outcome.sentCount = plan.sent.size();
    Session& reader = plan.reader->session;
    if (reader.Finish(plan.request, result)) {
        if (const std::optional<std::vector<ItemValue>> received = NormalisedItems(reader))
            outcome.unconfirmed = UnconfirmedItems(plan.sent, *received);
    }
    // Can still be empty: a cancelled receive sets the status line and shows no box.
    if (!outcome.unconfirmed) outcome.stop = plan.reader->person.Stop();
    return outcome;
}

ReadBackOutcome ReadBackSent(const Session& session, const TransferRequest& sent, CancelToken* cancel) {
    std::optional<ReadBackPlan> plan = PrepareReadBack(session, sent);
    // The empty list means nothing is unconfirmed; a missing list would be reported as a failed
    // read.
    if (!plan) return {0, std::vector<ItemDifference>{}, std::nullopt};
    return FinishReadBack(*plan, Transfer(plan->request, cancel));
}

std::string StopText(const MessageBoxRequest& stop) {
    return stop.reason.empty() ? stop.text : stop.text + ": " + stop.reason;
}

MessageBoxRequest ReadBackMessage(const ReadBackOutcome& outcome, UiLanguage language) {
    if (!outcome.unconfirmed)
        return Report(ReportKind::ReadBackFailed, language, outcome.sentCount, 0,
                      outcome.stop ? StopText(*outcome.stop) : std::string());
    const std::vector<ItemDifference>& unconfirmed = *outcome.unconfirmed;
    // One sent item has its own wording. With 5 sent and 2 unconfirmed, ReadBackSomeDiffer gets
    // "5" for %1 and "2" for %2.
    const bool one = outcome.sentCount == 1;
    if (unconfirmed.empty())
        return Report(one ? ReportKind::ReadBackOneTook : ReportKind::ReadBackAllTook, language,
                      outcome.sentCount, 0, {});
    return Report(one ? ReportKind::ReadBackOneDiffers : ReportKind::ReadBackSomeDiffer, language,
                  outcome.sentCount, unconfirmed.size(), DifferenceListing(unconfirmed));
}

}  // namespace corvane
