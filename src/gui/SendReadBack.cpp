/*
 * Checks a finished Send by receiving the items again in a separate Session, then words the result
 * as a message request. ReadBackSend does the port work with an operator that answers by itself,
 * and ReadBackBox only builds text from the outcome. The optional list carries the verdict between
 * them: absent means the reading failed, empty means every item was confirmed, and entries are the
 * items that differ.
 */
#include "gui/SendReadBack.h"

#include "app/ReadBack.h"

using namespace corvane;

namespace {

// The read-back's own person: it changes nothing, so its question is answered Yes; what stops
// it is kept for the window's box. Never touches a widget, so it may answer on the worker.
class ReadBackOperator : public Operator {
public:
    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
        // Questions return from inside the switch, so only Ok boxes reach the line that keeps the
        // text. A later one replaces an earlier one, and a reason is joined on as "text: reason".
        switch (request.style.buttons) {
            case MessageButtons::Ok: break;
            case MessageButtons::OkCancel: return MessageAnswer::Ok;
            case MessageButtons::YesNo: return MessageAnswer::Yes;
        }
        m_stop = request.reason.empty() ? request.text : request.text + ": " + request.reason;
        return MessageAnswer::Ok;
    }
    // No file is the same answer a cancelled dialog gives.
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }
    const std::string& Stop() const { return m_stop; }

private:
    std::string m_stop;
};

std::string Count(size_t count) { return std::to_string(count); }

}  // namespace

bool CanReadBack(const ConnectionSettings& connection) { return connection.portType != PORT_PRT; }

ReadBackOutcome ReadBackSend(const SentConfiguration& sent, CancelToken* cancel) {
    ReadBackOperator person;
    // The operator is declared before the session that is given it, so it is destroyed after it.
    Session reader(person, sent.languageNumber, sent.applicationFolder);
    reader.Connection().Current() = sent.connection;
    reader.OnSelchangeModel(sent.modelPosition);
    // Chosen after the model, so the port of the Send has the last word on where the reading goes.
    reader.Connection().ChooseTarget(sent.connection.portType, sent.connection.portName,
                                     sent.connection.portNumber);
    ReadBackOutcome outcome;
    outcome.unconfirmed = ReadBackSent(reader, sent.items, cancel);
    // Has to follow the reading, which is what fills it. It may hold text even when a list came
    // back; the box shows it only when there is none.
    outcome.stop = person.Stop();
    return outcome;
}

MessageBoxRequest ReadBackBox(const ReadBackOutcome& outcome, size_t sentCount, UiLanguage language) {
    const bool japanese = language == UiLanguage::Japanese;
    // Must be tested first, as the list is dereferenced below.
    if (!outcome.unconfirmed) {
        return {0,
                japanese ? "送信しましたが、確認のためにプリンターから読み戻せませんでした。"
                         : "Sent, but the printer could not be read back to verify it.",
                {MessageIcon::Error, MessageButtons::Ok},
                outcome.stop};
    }
    const std::vector<ItemDifference>& unconfirmed = *outcome.unconfirmed;
    if (unconfirmed.empty()) {
        return {0,
                japanese ? "送信した " + Count(sentCount) + " 項目はすべてプリンターに反映されました。"
                         : "All " + Count(sentCount) +
                               " sent items took: the printer answers with the values sent.",
                {MessageIcon::Information, MessageButtons::Ok},
                {}};
    }
    // With 40 sent and 2 differing, the English text starts "2 of 40 sent items"; the Japanese one
    // names the total first.
    return {
        0,
        japanese
            ? "送信した " + Count(sentCount) + " 項目のうち " + Count(unconfirmed.size()) +
                  " 項目が反映されていません（詳細：項目、送信値、受信値）。"
            : Count(unconfirmed.size()) + " of " + Count(sentCount) +
                  " sent items did not take: the printer answers otherwise (details: item, sent, received).",
        {MessageIcon::Warning, MessageButtons::Ok},
        DifferenceListing(unconfirmed)};
}
